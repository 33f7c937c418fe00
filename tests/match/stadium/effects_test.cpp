/*
 * Checks the stadium's messages, glitter, fades, screen borders and pickups, mostly by building
 * small scenes and stepping the driver to chosen moments. The times matter: they fall inside a
 * fade or just after its end, so changing a duration in the effects means changing them too.
 * Handles are used where an object is expected to vanish, as they turn false with it.
 */
#include <gtest/gtest.h>

#include "framework/core/defs.h"
#include "match/rules/game.h"
#include "match/stadium/effects/confetti.h"
#include "match/stadium/effects/glitter.h"
#include "match/stadium/effects/messages.h"
#include "match/stadium/helpers/multiplier.h"
#include "match/stadium/helpers/screen_borders.h"
#include "match/stadium/helpers/switches.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"
#include "platform/physics/collider.h"
#include "platform/render/drawables/world_sprite.h"
#include "support/game_driver.h"

namespace dravelin {
namespace {

// Stands in for the real line's layout; the message needs its panel and both labels connected
// before it is used.
void BuildLine(Node& line) {
    UiRect::Of(line).SetSize({300, 40});
    auto& message = line.Add<Message>();
    message.panelReveal = &AddRect(line, "Reveal").SetSize({300, 40});
    message.labelText = &AddWidget<Text>(line, "Text");
    message.labelScore = &AddWidget<Text>(line, "Score");
}

TEST(Messages, ALineOpensAndFoldsAwayAndASubLineKeepsItAlive) {
    GameDriver driver;
    auto& list = Canvas::Create("Canvas").GetNode().Add<Messages>();
    list.messageTemplate = BuildLine;
    const Handle<Message> line = list.NewMessage(0, "SAVE", false, Defs::kNoValueInt);
    // Late enough for the line to have opened fully and to be halfway through fading out.
    driver.RunSeconds(2.75f);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->labelText->GetText(), "SAVE ");
    EXPECT_EQ(line->labelScore->GetText(), "");
    EXPECT_FLOAT_EQ(line->panelReveal->Width(), 300);
    EXPECT_NEAR(line->GetNode().Get<CanvasGroup>()->alpha, 0.5f, 0.1f);

    const Handle<Message> sub = list.NewSubMessage(*line, 1, "BONUS", 5);
    driver.RunSeconds(2);
    ASSERT_TRUE(line && sub);
    // The sub-line has brought its parent back from half faded to full, two seconds after it was
    // added.
    EXPECT_EQ(line->GetNode().Get<CanvasGroup>()->alpha, 1);
    sub->AddPoints(7);
    EXPECT_EQ(sub->labelScore->GetText(), "12");
    driver.RunSeconds(2.1f);
    EXPECT_FALSE(line || sub);
}

TEST(Glitter, FallsAcrossALargeScreenAndItsPiecesAreUsedAgain) {
    GameDriver driver({.screenSize = {2272, 1280}});
    Build([] { SprinkleScreen(CreateNode("Party")); });
    driver.RunSeconds(20);
    // After 20 seconds the count, with the inactive pieces included, is still 50, so fallen pieces
    // are used again instead of new ones being made.
    EXPECT_EQ(FindComponents<Glitter>(Search::IncludeInactive).size(), 50u);
    const auto falling = FindComponents<Glitter>();
    EXPECT_GT(falling.size(), 15u);
    EXPECT_TRUE(std::ranges::any_of(falling, [](const Glitter* piece) {
        const Vec3 position = piece->GetNode().Position();
        // Beyond half of 2272 and half of 1280, so a piece must also be found in the far quarter
        // of the screen.
        return position.x > 1136 && position.y > 640;
    }));

    FindComponent<GlitterManager>()->Reset();
    EXPECT_TRUE(FindComponents<Glitter>().empty());
}

TEST(FadeOut, WaitsThenFadesAndOutlivesItsTarget) {
    GameDriver driver;
    Owner owner;
    auto& sprite = CreateNode("Kept").Add<WorldSprite>();
    auto& doomed = CreateNode("Doomed").Add<WorldSprite>();
    owner.Start(Game::FadeOut(1, sprite));
    owner.Start(Game::FadeOut(1, doomed));
    driver.RunSeconds(1.25f);
    // The fade starts after the one second of waiting, and a quarter of a second later it is half
    // done.
    EXPECT_NEAR(sprite.tint.a, 0.5f, 0.1f);
    // Taken away in the middle of its fade: the routine has to notice that the target is gone, and
    // the other fade must still finish.
    doomed.GetNode().Destroy();
    driver.RunSeconds(0.3f);
    EXPECT_FALSE(sprite.IsEnabled());
}

TEST(ScreenBorders, ASegmentMeetsOnlyTheBorderThatItCrosses) {
    GameDriver driver;
    using Border = ScreenBorders::BorderType;
    struct Case {
        Border border;
        Vec2 end, point;
    };
    // With a margin of 10 the right border lies at 1126 and the top at 630. From (500, 300) to
    // (200, 0) both coordinates fall alike, so the bottom at 10 is met at x = 210. The last three
    // miss: one runs level with the border, one stops short of it, and one reaches x = 1126 only
    // at a height of about 1427.
    for (auto c : {Case{Border::Right, {2000, 300}, {1126, 300}},
                   {Border::Left, {-100, 300}, {10, 300}},
                   {Border::Top, {500, 900}, {500, 630}},
                   {Border::Bottom, {200, 0}, {210, 10}},
                   {Border::Top, {2000, 300}, {}},
                   {Border::Right, {1000, 300}, {}},
                   {Border::Right, {2000, 3000}, {}}}) {
        bool intersects = false;
        const Vec2 point =
            ScreenBorders(10).GetIntersection(c.border, {500, 300}, c.end, intersects);
        // A point of zero in the table stands for no crossing.
        EXPECT_EQ(intersects, c.point != Vec2(0));
        EXPECT_LT(glm::distance(point, c.point), 0.01f) << c.end.x << ", " << c.end.y;
    }
}

TEST(RandomObjectEnabler, LeavesThatManyActiveOrAllThereAre) {
    GameDriver driver;
    for (const auto& [amount, active] : {std::pair(0, 0), {3, 3}, {9, 5}}) {
        Node& group = Instantiate(
            [amount = amount](Node& node) {
                auto& enabler = node.Add<RandomObjectEnabler>();
                // Equal bounds take the chance out of the number, though not out of which targets
                // are chosen; asking for 9 of 5 gives all 5.
                enabler.minAmount = enabler.maxAmount = amount;
                for (int i = 0; i < 5; ++i)
                    enabler.targetObjects.push_back(&node.AddChild("Target"));
            },
            "Group");
        EXPECT_EQ(std::ranges::count_if(group.Children(), &Node::IsActive), active);
    }
}

TEST(Multiplier, StaysForTheSideThatHasNotCollectedIt) {
    GameDriver driver;
    Node& node = CreateNode("Multiplier");
    const auto& sphere = node.Add<SphereCollider>(1.0f);
    auto& pickup = node.Add<Multiplier>();
    pickup.multiplier = 3;
    driver.RunFrames();
    // The flag tells the sides apart. Collecting hides the pickup for one side, and showing it for
    // the other brings the node back.
    EXPECT_EQ(pickup.Collected(true), 3);
    EXPECT_FALSE(node.IsActive());
    pickup.SetShowSelf(false);
    EXPECT_TRUE(node.IsActive());
    // The node is active again but its collider is off, so the side that has collected it cannot
    // hit it twice.
    EXPECT_FALSE(sphere.IsEnabled());
}

}  // namespace
}  // namespace dravelin
