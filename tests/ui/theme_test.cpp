#include <set>

#include <gmock/gmock.h>

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/clipper.h"
#include "platform/canvas/controls/scroll_rect.h"
#include "platform/canvas/events/selection.h"
#include "support/canvas_search.h"
#include "support/gallery/gallery.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using enum MoveDirection;

const std::string kPages[] = {"Hub", "Controls", "Lists", "Shelves", "Art"};

Node& Find(std::string_view label) { return *FindLabelled(label).at(0); }
Node& Focused() { return *Selection::Get().Selected(); }
bool IsRinged(const Node& control) { return control.FindChild("Focus")->IsActive(); }

bool IsInSight(const Node& control) {
    const auto* window = control.GetInParents<Clipper>();
    return !window ||
           window->GetRect().ContainsScreenPoint(control.Get<UiRect>()->ScreenRect().Center());
}

TEST(Theme, EveryKindOfControlAnswersAFinger) {
    GameDriver game;
    Gallery& gallery = Gallery::Open(game);
    for (const char* label : {"QUICK GAME", "HIGH", "Switch", "Slider", "Input Your name"})
        game.Tap(label);
    game.Type("Ada");
    game.Tap("2,500");
    game.Tap(UiRect::Of(Find("LOCKED")).ScreenRect().Center());
    EXPECT_THAT(gallery.heard, ElementsAre("high", "off", "volume", "Ada", "coins"));
    EXPECT_TRUE(Find("Choice HIGH").Get<theme::ChoiceButton>()->IsChosen());
    EXPECT_FALSE(Find("Choice MEDIUM").Get<theme::ChoiceButton>()->IsChosen());
    EXPECT_THAT(FindLabelled("Focus"), testing::IsEmpty());

    gallery.heard.clear();
    for (const char* label :
         {"ButtonBack", "SHOP", "ButtonClose", "TEAM EDITOR", "RESET", "SEASONS"})
        game.Tap(label);
    game.RunSeconds(0.5f);
    Node& lastRow = Find("Row SWITZERLAND");
    EXPECT_FALSE(TapPoint(lastRow));
    game.Drag({200, 150}, {200, 550});
    game.Tap(lastRow);
    EXPECT_THAT(gallery.heard, ElementsAre("reset", "SWITZERLAND"));
}

TEST(Theme, AControlLooksPressedAndDisabled) {
    GameDriver game;
    Gallery::Open(game, "Controls");
    auto& play = *Find("Button PLAY").Get<theme::PushButton>();
    const Vec2 middle = play.GetRect().ScreenRect().Center();
    game.FingerDown(middle);
    game.RunFrames(2);
    EXPECT_LT(play.face->tint.r, 0.8f);
    game.FingerUp(middle);
    game.RunFrames(2);
    EXPECT_EQ(play.face->tint, kWhite);
    EXPECT_EQ(play.GetNode().LocalScale(), Vec3(1));
    play.SetInteractable(false);
    EXPECT_LT(play.GetNode().Get<CanvasGroup>()->alpha, 0.5f);
}

TEST(Theme, ControlsAreLargeEnoughAndNoTextIsCutOnAnyScreen) {
    GameDriver game;
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(1024, 768), Vec2i(1680, 720)}) {
        game.Resize(size);
        for (const std::string& page : kPages) {
            SCOPED_TRACE(page + " at width " + std::to_string(size.x));
            Gallery::Open(game, page);
            for (const Selectable* control : FindComponents<Selectable>()) {
                const Vec2 extent = control->GetRect().Size();
                EXPECT_GE(std::min(extent.x, extent.y), theme::kTouchSize)
                    << control->GetNode().name;
            }
            for (Text* text : FindComponents<Text>()) {
                const TextLayout& layout = text->Layout();
                if (layout.characters.empty()) continue;
                EXPECT_LE(layout.size.x, text->GetRect().Width() + 0.5f) << text->GetText();
                EXPECT_NE(layout.characters.back().character.code, U'…') << text->GetText();
            }
        }
    }
}

enum class Hands { OnGamepad, OnKeyboard };

struct ThemeWithoutTouch : testing::TestWithParam<Hands> {
    void Press(Key key, GamepadButton button) {
        gamepad ? game.Press(*gamepad, button) : game.Press(key);
        game.RunSeconds(0.6f);
    }
    void Move(MoveDirection direction) {
        using Pad = GamepadButton;
        const int index = static_cast<int>(direction);
        Press(std::array{Key::Left, Key::Up, Key::Right, Key::Down}[index],
              std::array{Pad::Left, Pad::Up, Pad::Right, Pad::Down}[index]);
    }
    void Confirm() { Press(Key::Enter, GamepadButton::South); }
    void Cancel() { Press(Key::Escape, GamepadButton::East); }

    /// Every control that moves lead to from the focused one.
    std::set<Node*> Explore() {
        std::set<Node*> reached{&Focused()};
        std::vector<Node*> open{&Focused()};
        while (!open.empty()) {
            Node* from = open.back();
            open.pop_back();
            for (const MoveDirection direction : {Left, Up, Right, Down}) {
                Selection::Get().Select(from);
                game.RunSeconds(0.6f);
                Move(direction);
                EXPECT_TRUE(IsRinged(Focused())) << Focused().name;
                EXPECT_TRUE(IsInSight(Focused())) << Focused().name << " is out of sight";
                if (reached.insert(&Focused()).second) open.push_back(&Focused());
            }
        }
        return reached;
    }

    GameDriver game;
    std::optional<int> gamepad =
        GetParam() == Hands::OnGamepad ? std::optional(game.PlugGamepad()) : std::nullopt;
};

TEST_P(ThemeWithoutTouch, MovesReachEveryControlAndBringItIntoView) {
    for (const std::string& page : kPages) {
        Node& menu = Gallery::Open(game, page).CurrentMenu().GetNode();
        const std::set<Node*> reached = Explore();
        for (const Selectable* control : menu.GetAllInChildren<Selectable>()) {
            EXPECT_EQ(reached.contains(&control->GetNode()), control->IsInteractable())
                << page << ": " << control->GetNode().name;
        }
    }
}

TEST_P(ThemeWithoutTouch, EveryKindOfControlCanBeWorked) {
    Gallery& gallery = Gallery::Open(game);
    Confirm();
    ASSERT_EQ(gallery.CurrentMenu().GetNode().name, "Controls");
    Confirm();
    Move(Down);
    Confirm();
    Move(Down);
    Move(Left);
    Move(Down);
    Confirm();
    game.Type("Ada");
    Node& field = Focused();
    Confirm();
    EXPECT_THAT(gallery.heard, ElementsAre("low", "off", "volume", "Ada"));
    // Return moves the focus on to what comes next; the pad's confirm, which also begins the
    // editing, leaves it on the field.
    EXPECT_EQ(&Focused() != &field, !gamepad);

    // Cancel ends the editing first, and only then the page.
    if (!gamepad) Move(Up);
    ASSERT_EQ(&Focused(), &field);
    Confirm();
    Cancel();
    EXPECT_EQ(gallery.CurrentMenu().GetNode().name, "Controls");
    Cancel();
    EXPECT_EQ(gallery.CurrentMenu().GetNode().name, "Hub");
}

TEST_P(ThemeWithoutTouch, ADialogKeepsTheFocusAndHandsItBack) {
    Gallery& gallery = Gallery::Open(game);
    Node& opener = Find("Button TEAM EDITOR");
    Selection::Get().Select(&opener);
    Confirm();
    EXPECT_EQ(Explore(), (std::set{&Find("ButtonLeft"), &Find("ButtonRight")}));
    Cancel();
    EXPECT_THAT(gallery.heard, ElementsAre("cancel"));
    EXPECT_TRUE(IsRinged(opener));
}

TEST_P(ThemeWithoutTouch, TheScrollKeysMoveALongText) {
    Gallery::Open(game);
    Selection::Get().Select(&Find("Button HALL OF FAME"));
    Confirm();
    const ScrollRect& text = *FindComponent<ScrollRect>();
    const float before = text.NormalizedPosition(kVertical);
    Move(Down);
    EXPECT_LT(text.NormalizedPosition(kVertical), before);
}

TEST_P(ThemeWithoutTouch, ATableScrollsToItsEndBeforeTheFocusLeavesIt) {
    Gallery::Open(game, "Lists");
    Move(Right);
    const ScrollRect* table = Focused().Parent()->Get<ScrollRect>();
    ASSERT_TRUE(table);
    Move(Down);
    EXPECT_NEAR(table->NormalizedPosition(kVertical), 0, 0.05f);
    EXPECT_TRUE(Focused().IsWithin(table->GetNode()));
    Move(Down);
    EXPECT_EQ(Focused().name, "Button REFRESH");
}

INSTANTIATE_TEST_SUITE_P(, ThemeWithoutTouch, testing::Values(Hands::OnGamepad, Hands::OnKeyboard),
                         [](const auto& hands) {
                             return hands.param == Hands::OnGamepad ? "Gamepad" : "Keyboard";
                         });

}  // namespace
}  // namespace dravelin
