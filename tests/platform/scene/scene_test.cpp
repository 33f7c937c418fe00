/*
 * Checks in which order a scene calls the hooks of its components, how nodes are built, destroyed,
 * moved and kept, and how scenes replace each other. Components that write each hook into a shared
 * trace make the order visible, and others run functions given by the test inside their hooks. The
 * trace is declared before the engine in each test, because components still write to it while the
 * engine shuts down.
 */
#include "platform/scene/scene.h"

#include <gmock/gmock.h>

#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Holds the trace by reference and puts its label before each hook's name, so several components
// can share one list.
struct Tracer : Component {
    Tracer(Trace& into, std::string name) : trace(into), label(std::move(name)) {}
    void Note(const char* hook) { trace.push_back(label + " " + hook); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    Trace& trace;
    std::string label;
};

struct EarlyTracer : Tracer {
    // A lower order runs earlier; components without one of their own follow after -1.
    static constexpr int kOrder = -1;
    using Tracer::Tracer;
};

struct Script : Component {
    // Empty functions as defaults let a test set just the hooks it needs; calling an unset
    // std::function would throw.
    std::function<void()> create = [] {}, frame = [] {}, destroy = [] {};

private:
    void OnCreate() override { create(); }
    void OnFrame() override { frame(); }
    void OnDestroy() override { destroy(); }
};

TEST(Scene, HooksRunInTheirOrderWithEarlyTypesFirst) {
    Trace trace;
    {
        Engine engine;
        Instantiate(
            [&](Node& node) {
                // The later type is added first and on the parent, so neither the order of adding
                // nor the hierarchy can explain why "a" leads.
                node.Add<Tracer>(trace, "b");
                node.AddChild("child").Add<EarlyTracer>(trace, "a");
                trace.push_back("built");
            },
            "node");
        engine.RunFrame();
    }
    // Hooks wait until the build function has returned. Create and enable run as a pair for each
    // component, while the later hooks go through all components in turn. At shutdown both hear
    // the quit first, and then the parent's component ends before the child's, whatever their
    // order values.
    EXPECT_THAT(trace, ElementsAre("built", "a create", "a enable", "b create", "b enable",
                                   "a first", "b first", "a physics", "b physics", "a frame",
                                   "b frame", "a late", "b late", "a quit", "b quit", "b disable",
                                   "b destroy", "a disable", "a destroy"));
}

TEST(Scene, AnInactiveNodeIsCreatedButWaitsForItsFirstFrame) {
    Trace trace;
    Engine engine;
    Node& parent = CreateNode("parent");
    parent.SetActive(false);
    parent.AddChild("child").Add<Tracer>(trace, "a");
    engine.RunFrame();
    // The search passes over nodes that are inactive through a parent.
    EXPECT_EQ(FindNode("child"), nullptr);
    EXPECT_THAT(trace, ElementsAre("a create"));

    parent.SetActive(true);
    Time::SetScale(0);
    engine.RunFrame();
    // With time standing still there is no physics step, but the first frame and the frame hooks
    // still run.
    EXPECT_THAT(trace, ElementsAre("a create", "a enable", "a first", "a frame", "a late"));
}

TEST(Scene, ANestedBuildIsCreatedAtOnceAndCanFindItself) {
    Trace trace;
    Engine engine;
    RegisterTemplate("Manager", [&](Node& node) {
        Script& script = node.Add<Script>();
        script.create = [&] {
            EXPECT_EQ(FindComponent<Script>(), &script);
            // This runs inside a create hook, and the added component has to be created and
            // enabled before Add returns, so "added" comes after both.
            script.GetNode().Add<Tracer>(trace, "inner");
            trace.push_back("added");
        };
    });
    Build([&] {
        CreateNode("outer").Add<Tracer>(trace, "outer");
        // The instance is finished at once although the surrounding build is still open; the outer
        // node, made earlier, waits until that build ends.
        EXPECT_EQ(InstantiateByName("Manager")->name, "Manager(Clone)");
    });
    EXPECT_THAT(trace, ElementsAre("inner create", "inner enable", "added", "outer create",
                                   "outer enable"));
}

TEST(Scene, ANodeDestroyedInItsOwnHookIsGoneAtOnceAndSafeToTouch) {
    Trace trace;
    Engine engine;
    Node& parent = CreateNode("parent");
    Node& child = parent.AddChild("child");
    Script& script = child.Add<Script>();
    const Handle<Tracer> tracer = child.Add<Tracer>(trace, "a");
    // Destroys the parent while the child is already being destroyed. The call comes back round to
    // the child, whose hooks must still run only once.
    script.destroy = [&] { parent.Destroy(); };
    script.frame = [&] {
        trace.clear();
        child.Destroy();
        // The handle turns empty at once, within the same frame, while the plain reference to the
        // child stays usable below.
        EXPECT_FALSE(tracer);
        EXPECT_EQ(FindNode("parent"), nullptr);
        // A component added to a destroyed node must not run any hook, so "never" may not appear
        // in the trace.
        child.AddChild("late").Add<Tracer>(trace, "never");
        child.SetActive(false);
    };
    engine.RunFrames(2);
    EXPECT_THAT(trace, ElementsAre("a disable", "a destroy"));
}

TEST(Scene, PhysicsStepsFollowTheTimeScale) {
    struct Case {
        float scale;
        int steps;
    };
    // 600 frames are 10 seconds, so the count is 600 times the scale: at 2 there are two steps a
    // frame, at 0 none.
    for (auto c : {Case{1, 600}, {0.5f, 300}, {0, 0}, {2, 1200}}) {
        Engine engine;
        Owner owner;
        int steps = 0;
        Engine::On(Phase::Physics).Subscribe(owner, [&] {
            ++steps;
            // The scale changes how many steps run, never how long a step is.
            EXPECT_EQ(Time::Delta(), kPhysicsStepSeconds);
        });
        Time::SetScale(c.scale);
        engine.RunFrames(600);
        EXPECT_EQ(steps, c.steps) << "scale " << c.scale;
    }
}

TEST(Scene, WorldPosesFollowEveryAncestorAndSurviveANewParent) {
    Engine engine;
    Node& parent = CreateNode("parent");
    Node& child = parent.AddChild("middle").AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    const auto version = child.PoseVersion();
    parent.SetActive(false);
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(FromEuler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    // The change was made two levels up and on an inactive node, and must still show in the
    // child's version.
    EXPECT_NE(child.PoseVersion(), version);
    // One unit forward is doubled by the scale and turned onto +x by the quarter turn: 10 + 2 =
    // 12.
    EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);

    child.SetPosition({10, 4, 0});
    // The world offset (0, 4, 0) is halved by the parent's scale of 2, and the turn about y leaves
    // it as it is.
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(0, 2, 0)), 1e-5f);

    child.SetParent(nullptr, Keep::WorldPose);
    EXPECT_TRUE(child.IsActive());
    // The point is still 2 away along +x, so the node took over the rotation and scale it had
    // inherited. It is also active now, as the inactive ancestor is gone.
    EXPECT_LT(glm::distance(child.ToWorld(kForward), Vec3(12, 4, 0)), 1e-5f);
}

TEST(SceneLoader, ReportsProgressWaitsForLeaveAndSparesKeptNodes) {
    Engine engine;
    auto& loader = Engine::Get<SceneLoader>();
    loader.Register("Next", {[] { CreateNode("new"); }, {[] {}, [] {}}});
    // The kept node hangs below a parent that is not marked itself, and has to survive all the
    // same.
    const Handle<Node> old = CreateNode("old"), kept = CreateNode("top").AddChild("kept");
    kept->KeepAcrossScenes();

    const auto load = loader.LoadAsync("Next");
    // Without leave the load stops at its ready mark, and the old scene stays whole until the flag
    // is set.
    load->allowActivation = false;
    engine.RunFrame();
    EXPECT_THAT(load->progress, testing::AllOf(testing::Gt(0), testing::Lt(SceneLoad::kReady)));
    engine.RunFrames(5);
    EXPECT_EQ(load->progress, SceneLoad::kReady);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    engine.RunFrame();
    EXPECT_TRUE(load->isDone && kept && FindNode("new"));
    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace dravelin
