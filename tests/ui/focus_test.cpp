/*
 * Checks how the focus moves between controls and which key handlers hear a key. The fixture shows
 * a menu with one button, Home, that has the focus from the start. The tests then press keys and
 * pad buttons and read the name of the focused node, the links of a list, or the counter `fired`
 * that the cancel handlers raise.
 */
#include "platform/canvas/layout/layout_element.h"
#include "ui/focus/key_handler.h"
#include "ui/focus/navigatable_content.h"
#include "ui/layout/flow_layout_group.h"
#include "ui/ui_fixture.h"

namespace dravelin {
namespace {

class Focus : public UiTest {
protected:
    Focus() {
        // Named before the menu is shown, as the focus is given out when it opens.
        menu.AddInitialSelectable(&home);
        ShowAndSettle(menu);
    }

    static bool LooksFocused(const Button& button) {
        return button.GetNode().FindChild("Focus")->IsActive();
    }

    /// Counts into `fired`.
    GameEngineKeyHandler& HandleCancel(Node& node) {
        auto& handler = node.Add<GameEngineKeyHandler>();
        handler.keys = {"UICancel"};
        // The handler's node need not have the focus, so what holds a key back in a test is the
        // condition under test.
        handler.onlyIfSelected = false;
        handler.onKeyDown.Subscribe(handler, [this] { ++fired; });
        return handler;
    }

    GameEngineNavigatableContent& NewList(int count) {
        // Eight items of 100 would fit into 400 by 400 in two rows of four; this width is what
        // makes the grid in the test four columns wide.
        UiRect& content = AddRect(menu.GetNode(), "List").Pin(Align::Center, {400, 400});
        for (int i = 0; i < count; ++i) {
            NewButton(content.GetNode(), std::to_string(i))
                .GetNode()
                .Add<LayoutElement>()
                .SetFixed({100, 50});
        }
        // The content is set in the same build step that adds the component, so the component is
        // complete once Build is over.
        Build([&] { content.GetNode().Add<GameEngineNavigatableContent>().content = content; });
        return *content.GetNode().Get<GameEngineNavigatableContent>();
    }

    /// Up, down, left and right.
    static std::string Links(const GameEngineNavigatableContent& list, int index) {
        // Writes the first target of each direction, or "-" for none. "08-5" reads as up to 0,
        // down to 8, nothing to the left, right to 5.
        const auto& focusable = *list.focusableNodes.at(index)->Get<GameEngineFocusable>();
        std::string text;
        for (const auto& targets :
             {focusable.up, focusable.down, focusable.left, focusable.right}) {
            text += targets.empty() ? "-" : targets.front()->GetNode().name;
        }
        return text;
    }

    Menu& menu = NewMenu("Menu");
    // Has to stand after `menu`, whose node it is created under.
    Button& home = NewButton(menu.GetNode(), "Home");
    int fired = 0;
};

TEST_F(Focus, ShowsOnlyWhileThereIsAControllerAndFlashes) {
    EXPECT_EQ(Focused(), "Home");
    EXPECT_FALSE(LooksFocused(home));
    const int pad = game.PlugGamepad();
    game.RunFrames(2);
    EXPECT_TRUE(LooksFocused(home));

    // Starting at the far ends lets the first frame set both. The 63 frames are enough to meet the
    // lowest and the highest alpha of the flash.
    float low = 1, high = 0;
    for (int frame = 0; frame < 63; ++frame) {
        game.RunFrames();
        const float alpha = home.GetNode().FindChild("Focus")->Get<Graphic>()->GetColor().a;
        low = std::min(low, alpha);
        high = std::max(high, alpha);
    }
    EXPECT_NEAR(low, 0.09f, 0.005f);
    EXPECT_NEAR(high, 0.39f, 0.005f);

    game.UnplugGamepad(pad);
    game.RunFrames(2);
    EXPECT_FALSE(LooksFocused(home));
    // No pad is left here, so the highlight can come back through the key alone.
    game.Press(Key::Down);
    EXPECT_TRUE(LooksFocused(home)) << "the keyboard counts from its first key";
}

TEST_F(Focus, AMoveTakesTheFirstUsableTargetAndOnlyThenSearches) {
    Button& hidden = NewButton(menu.GetNode(), "Hidden");
    // Lies low and to the side, where a search upwards from Home would not look. Reaching it
    // proves that the list of targets was used.
    Button& listed = NewButton(menu.GetNode(), "Listed", {300, -200});
    NewButton(menu.GetNode(), "Above", {0, 100});
    hidden.GetNode().SetActive(false);
    FocusableOf(home).up = {hidden, listed};
    // Goes back to Home first, so that each try starts from the same place.
    const auto moveUp = [&] {
        home.Select();
        game.Press(Key::Up);
        return Focused();
    };
    EXPECT_EQ(moveUp(), "Listed");
    listed.SetInteractable(false);
    // Neither target is usable now, and without upAuto nothing is searched, so the focus stays
    // where it was.
    EXPECT_EQ(moveUp(), "Home");
    FocusableOf(home).upAuto = true;
    EXPECT_EQ(moveUp(), "Above");
    // Makes the disabled button a valid target again. The stated list then wins over the search,
    // which would still find Above.
    FocusableOf(listed).selectableIfNotInteractable = true;
    EXPECT_EQ(moveUp(), "Listed");
}

TEST_F(Focus, AConfirmJumpsOnceAndDoesNotPressItsTarget) {
    Button& next = NewButton(menu.GetNode(), "Next");
    // The two buttons confirm to each other. If one press were handled twice, the focus would be
    // back on Home, and if it also clicked its target, `fired` would count it.
    FocusableOf(home).SetNavigationConfirm(&next);
    FocusableOf(next).SetNavigationConfirm(&home);
    next.onClick.Subscribe(next, [&] { ++fired; });
    game.Press(game.PlugGamepad(), GamepadButton::South);
    EXPECT_EQ(Focused(), "Next");
    EXPECT_EQ(fired, 0);
}

TEST_F(Focus, ListsAndGridsAreLinked) {
    auto& list = NewList(3);
    // The nodes have to be listed before index 0 can be given a link, and RebuildNavigation must
    // then keep that link to Home.
    list.RebuildFocusableNodesList();
    list.SetNavigationUp(0, &home);
    list.RebuildNavigation();
    EXPECT_EQ(Links(list, 0), "Home1--");
    EXPECT_EQ(Links(list, 2), "1---");

    auto& grid = NewList(10);
    grid.GetNode().Add<GameEngineFlowLayoutGroup>();
    grid.RebuildNavigation();
    // With four columns, 5 has neighbours on four sides: 1, 9, 4 and 6. In the cases here a step
    // before the first or past the last item stops at that item, as 0 goes up to 0 and 9 down to
    // 9, while the end of a row, such as the right of 3, has no link.
    for (auto [index, links] :
         {std::pair{0, "0401"}, {3, "072-"}, {4, "08-5"}, {5, "1946"}, {9, "5989"}}) {
        EXPECT_EQ(Links(grid, index), links) << index;
    }
}

TEST_F(Focus, TheKeyThatClosesAPopupDoesNotReachTheMenuUnderIt) {
    Menu& popup = NewMenu("Popup", MenuMotion::Popup);
    // The popup's handler counts and then closes it. If the same Escape went on to the menu
    // beneath, `fired` would be 2 after the first press.
    HandleCancel(popup.GetNode()).onKeyDown.Subscribe(popup, [] { menus().PopMenu(); });
    HandleCancel(menu.GetNode());
    menus().PushMenu(&popup);
    Settle();
    game.Press(Key::Escape);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(menus().CurrentMenu, &menu);
    game.Press(Key::Escape);
    EXPECT_EQ(fired, 2);
}

TEST_F(Focus, EachConditionHoldsAKeyBackExceptTheDevicesBackKey) {
    using Handler = GameEngineKeyHandler;
    Button& off = NewButton(menu.GetNode(), "Off");
    off.GetNode().SetActive(false);
    // Each function puts one obstacle in the handler's way. Off is inactive and Home is active, so
    // both break the conditions that name them; moving the node to the canvas takes it out of the
    // menu.
    const std::vector<std::function<void(Handler&)>> conditions{
        [](Handler& h) { h.onlyIfSelected = true; },
        [](Handler& h) { h.GetNode().Add<Button>().SetInteractable(false); },
        [&](Handler& h) {
            h.onlyIfSelectablesAreInteractable = {nullptr, off};
        },
        [&](Handler& h) { h.onlyIfObjectsAreActive = {off.GetNode()}; },
        [&](Handler& h) { h.onlyIfObjectsAreNotActive = {home.GetNode()}; },
        [&](Handler& h) { h.onlyIfObjectsHaveFocus = {off.GetNode()}; },
        [](Handler& h) { h.GetNode().SetParent(&canvas()); },
        [](Handler& h) {
            h.onlyIfParentsAreInteractable = true;
            h.GetNode().Add<CanvasGroup>().interactable = false;
        }};
    const int pad = game.PlugGamepad();
    for (const auto& condition : conditions) {
        Handler& handler = HandleCancel(menu.GetNode().AddChild("Key"));
        condition(handler);
        handler.checkAndroidBackKey = true;
        // East on the pad cancels in the ordinary way and must be held back. Escape counts as the
        // device's back key and gets through in spite of the condition.
        game.Press(pad, GamepadButton::East);
        // The distance from the first element is the index of the condition, which tells the cases
        // apart when one fails.
        EXPECT_EQ(fired, 0) << &condition - conditions.data();
        game.Press(Key::Escape);
        EXPECT_EQ(std::exchange(fired, 0), 1);
        // A handler left alive would count the keys of the next round too.
        handler.GetNode().Destroy();
    }
}

}  // namespace
}  // namespace dravelin
