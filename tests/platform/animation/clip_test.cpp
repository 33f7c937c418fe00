/*
 * Checks keyframe animation, from single curves up to clips written as JSON text with comments.
 * Curves are probed directly at chosen times. For the rest, Parse builds a ClipFile from strings
 * in memory, Get picks a clip by name, and a Timeline on the figure's root writes the clip's
 * values to the nodes. Evaluate shows one moment without running a frame, while Play needs the
 * engine's frames to advance. The last test feeds in broken texts and compares the error messages.
 */
#include <gmock/gmock.h>

#include "platform/animation/clip_file.h"
#include "platform/animation/timeline.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

// The reader looks names up without a check, so an include in a test's text must name one of these
// three entries. It refers to a local map that is gone once Parse returns, so a ClipFile has to
// read its includes while it is being built.
ClipFile Parse(std::string text) {
    const std::map<std::string, std::string, std::less<>> files{
        {"main", text},
        {"poses", R"({"poses": {"wings": {"*Arm": [10, 20, 30]}}})"},
        {"broken", R"({"poses": {"p": {"Arm": [1, 2]}}})"}};
    return ClipFile("main", [&files](std::string_view name) { return files.find(name)->second; });
}

// A quaternion and its negative are the same turn, so the dot product may be 1 or -1.
void ExpectTurned(const Node& node, Vec3 angles) {
    EXPECT_NEAR(std::abs(glm::dot(node.LocalRotation(), FromEuler(angles))), 1, 1e-5) << node.name;
}

TEST(Curve, ReachesEachKeyInTheWayThatItAsks) {
    const Curve curve({{0, Vec3(0)},
                       {1, Vec3(10), Ease::Linear},
                       {2, Vec3(20), Ease::Step},
                       {3, Vec3(30), Ease::In},
                       {4, Vec3(40), Ease::Out}});
    // A key's ease shapes the way to that key, not the way from it. At 2.5 Ease::In has covered
    // 0.5 squared of the step from 20 to 30, giving 22.5; at 3.5 Ease::Out has covered 0.75,
    // giving 37.5. Times outside the keys hold the first or last value.
    for (const Vec2& point :
         {Vec2(-1, 0), {0.25, 2.5}, {1.99, 10}, {2, 20}, {2.5, 22.5}, {3.5, 37.5}, {9, 40}}) {
        EXPECT_NEAR(curve.At(point.x).x, point.y, 1e-4) << point.x;
    }
}

TEST(Curve, SmoothKeysFlowWithoutOvershootAlsoRoundALoop) {
    const Curve wave({{0.25f, Vec3(0)}, {0.5f, Vec3(10)}, {0.6f, Vec3(9.9f)}, {1, Vec3(-10)}}, 1);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(std::abs(wave.At(i / 100.0f).x), 10.001f) << i;
    EXPECT_NEAR(wave.At(0).x, -10, 1e-3);
    // Round the loop, the key at 0.25 lies between -10 at 0 and 10 at 0.5. Both sides rise by 10
    // in 0.25, so the slope through the key is 40, with no kink.
    const float slopeBefore = (wave.At(0.25f).x - wave.At(0.249f).x) * 1000;
    const float slopeAfter = (wave.At(0.251f).x - wave.At(0.25f).x) * 1000;
    EXPECT_NEAR(slopeBefore, 40, 1);
    EXPECT_NEAR(slopeAfter, 40, 1);
}

class ClipPlayback : public testing::Test {
protected:
    // Members are built in this order, so the engine exists before the first node is made.
    Engine engine;
    Node& root = CreateNode("Figure");
    Node& pelvis = root.AddChild("Pelvis");
    Node& left = pelvis.AddChild("LeftArm");
    Node& right = pelvis.AddChild("RightArm");
};

TEST_F(ClipPlayback, PosesAreIncludedLayeredAndMirroredOnTopOfTheBindPose) {
    const ClipFile file = Parse(R"({
        "include": "poses",  // for "wings"
        "poses": {"reach": {"pose": "wings", "LeftArm": [40, 0, 50], "Pelvis.position": [1, 2, 0]}},
        "clips": {
            "Wave": {"ease": "linear", "keys": [
                {"at": 0, "pose": "reach"},
                {"at": 0.5, ".scale": 3},
                {"at": 1, "pose": "~reach"},
                {"at": 2, "pose": "rest"}]},
            "Other": {"mirror": "Wave"}}})");
    pelvis.SetLocalPosition({0, 5, 0});
    // An inactive node must still be found and posed, and so must the arms below it.
    pelvis.SetActive(false);
    auto& timeline = root.Add<Timeline>(file.Get("Wave"));

    timeline.Evaluate(0);
    ExpectTurned(left, {40, 0, 50});
    // The star stands for both sides: the left arm takes the angles as written, the right one
    // takes them with y and z negated. LeftArm's own entry in "reach" replaces its share of
    // "wings", but the right arm keeps it.
    ExpectTurned(right, {10, -20, -30});
    EXPECT_EQ(pelvis.Position(), Vec3(1, 7, 0));

    timeline.Evaluate(0.5f);
    // "~reach" swaps the sides, so the left arm is heading for 10, 20, 30 and is half way there
    // from 40, 0, 50. The name before ".scale" is empty, which means the timeline's own node.
    ExpectTurned(left, {25, 10, 40});
    EXPECT_EQ(root.LocalScale(), Vec3(3));

    timeline.Evaluate(1);
    ExpectTurned(right, {40, 0, -50});
    EXPECT_EQ(pelvis.Position(), Vec3(-1, 7, 0));

    timeline.Evaluate(2);
    ExpectTurned(left, Vec3(0));
    root.Add<Timeline>(file.Get("Other")).Evaluate(0);
    ExpectTurned(right, {40, 0, -50});
}

TEST_F(ClipPlayback, RotationsGoTheLongWayRoundAndStepsStaySharp) {
    // The ClipFile is a temporary that ends with this statement, so the timeline must not depend
    // on it afterwards.
    auto& timeline = root.Add<Timeline>(Parse(R"({"clips": {"A": {"keys": [
        {"at": 0, "LeftArm": 0, "RightArm": 0},
        {"at": 0.505, "RightArm": 90, "ease": "step"},
        {"at": 1, "LeftArm": [0, 720, 0], "ease": "linear"}]}}})")
                                            .Get("A"));
    // The left arm turns twice, which a blend between its two equal end orientations would lose.
    // The step at 0.505 s falls between two frames of a sixtieth of a second, so it must be kept
    // at its exact time.
    for (const float time : {0.13f, 0.504f, 0.505f, 0.91f}) {
        timeline.Evaluate(time);
        ExpectTurned(left, {0, 720 * time, 0});
        // A single number for a rotation is the angle about x, whereas for a scale it fills the
        // three axes.
        ExpectTurned(right, {time < 0.505f ? 0 : 90, 0, 0});
    }
}

TEST_F(ClipPlayback, TimelineRunsToItsEndWithValuesAndEvents) {
    auto& timeline = root.Add<Timeline>(Parse(R"({"clips": {"A": {"keys": [
        {"at": 0, "$fov": 60, "event": "start"},
        {"at": 0.25, "event": "middle"},
        {"at": 0.5, "$fov": 20, "event": "end"}]}}})")
                                            .Get("A"));
    float fov = 0;
    std::vector<std::string> events;
    timeline.BindValue("fov", root, [&](float value) { fov = value; });
    timeline.onEvent.Subscribe(root, [&](std::string_view name) { events.emplace_back(name); });

    timeline.Play();
    // Play applies the values at time 0 at once, before a frame has run.
    EXPECT_EQ(fov, 60);
    for (int frame = 1; frame <= 30; ++frame) {
        EXPECT_TRUE(timeline.IsPlaying());
        engine.RunFrame();
    }
    EXPECT_FALSE(timeline.IsPlaying());
    EXPECT_EQ(fov, 20);

    timeline.Play();
    // Jumping past 0.25 must not raise "middle" again, nor may the second Play raise another
    // "start": events come from frames that run across them. Six frames then lead from 0.3 to 0.4,
    // where Stop holds the time.
    timeline.Evaluate(0.3f);
    engine.RunFrames(6);
    timeline.Stop();
    engine.RunFrames(30);
    EXPECT_NEAR(timeline.CurrentTime(), 0.4f, 1e-4);
    EXPECT_THAT(events, ElementsAre("start", "middle", "end"));
}

TEST(ClipFile, ABrokenOneFailsWithItsNameAndTheReason) {
    const auto keys = [](std::string list) {
        return R"({"clips": {"A": {"keys": )" + list + "}}}";
    };
    // Keys are counted from 1 in the messages, and an error inside an included file carries that
    // file's name, not the name of the one including it.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "animations/main.jsonc: "},
        {R"({"clip": {}})", "main.jsonc: unknown member \"clip\""},
        {R"({"include": "main"})", "circular include"},
        {R"({"include": "broken"})", "broken.jsonc: pose p: Arm: expected three numbers"},
        {R"({"clips": {"A": {"mirror": "B"}}})", "clip A: unknown clip \"B\""},
        {R"({"clips": {"A": {"duration": 1, "keys": [{"at": 2, "Arm": 0}]}}})", "outside the clip"},
        {keys(R"([{"at": 0}, {"at": 1, "pose": "~x"}])"), "clip A: key 2: unknown pose \"~x\""},
        {keys(R"([{"at": 0, "ease": "wobbly"}])"), "unknown ease \"wobbly\""},
        {keys(R"([{"at": 0, "Arm.colour": 1}])"), "unknown property"},
        {keys(R"([{"at": 1, "Arm": 0}, {"at": 1, "Arm": 5}])"), "Arm has keys out of order"},
        {keys(R"([{"at": 1e9, "Arm": 0}])"), "absurdly long"},
        {keys(R"([{"Arm": 0}])"), "key 1: "},
        {"{}", "main.jsonc: no clip \"A\""}};
    for (const auto& broken : cases) {
        // Parsing and Get share the lambda because the empty object parses and fails only when
        // clip A is asked for.
        EXPECT_THAT([&] { Parse(broken.first).Get("A"); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(broken.second)));
    }
}

}  // namespace
}  // namespace dravelin
