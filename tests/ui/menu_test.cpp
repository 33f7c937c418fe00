/*
 * Drives the menu manager with show, push, pop and back requests and checks which hooks fire, in
 * what order, and which menu ends up with input and focus. In the Menus fixture, hooks and request
 * callbacks write to one shared log, and Heard empties it, so an expectation covers only what came
 * since the last look. RandomSwitching uses the same hooks the other way round: there they start
 * further random requests from inside the manager's own calls.
 */
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"
#include "platform/animation/animator.h"
#include "platform/formats/json.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/ui_fixture.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The open and close hooks run Menu's own handling before they report, so a request made from
// inside hear meets a menu that has already done its part. The push, pop and inventory hooks only
// report.
class Watched : public Menu {
public:
    std::function<void(const std::string& hook)> hear = [](const std::string&) {};

    void OnMenuOpening() override { Menu::OnMenuOpening(), hear("opening"); }
    void OnMenuOpen() override { Menu::OnMenuOpen(), hear("open"); }
    void OnMenuOpened() override { Menu::OnMenuOpened(), hear("opened"); }
    void OnMenuClosing() override { Menu::OnMenuClosing(), hear("closing"); }
    void OnMenuClose() override { Menu::OnMenuClose(), hear("close"); }
    void OnMenuClosed() override { Menu::OnMenuClosed(), hear("closed"); }
    void OnMenuPush() override { hear("push"); }
    void OnMenuPushed() override { hear("pushed"); }
    void OnMenuPop(GameEngineMenu*) override { hear("pop"); }
    void OnMenuPoped(GameEngineMenu*) override { hear("poped"); }
    void OnInventoryUpdated() override { hear("inventory"); }
};

class Menus : public UiTest {
protected:
    Watched& Watch(const std::string& name, MenuMotion motion = MenuMotion::Page) {
        auto& menu = NewMenu<Watched>(name, motion);
        menu.hear = [this, name](const std::string& hook) { log.push_back(name + " " + hook); };
        return menu;
    }
    MenuCallbacks Callbacks() {
        const auto note = [this](const char* text) {
            return [this, text] { log.push_back(text); };
        };
        return {note("(open)"), note("(opened)"), note("(close)"), note("(closed)")};
    }
    std::vector<std::string> Heard() { return std::exchange(log, {}); }

    static bool IsAtRestClosed(const GameEngineMenu& menu) {
        return !menu.GetNode().IsActiveSelf() && !menu.IsOpen() && !menu.IsClosing;
    }

    // Must stay ahead of the menus: members are initialised in the order of declaration, and the
    // initialisers below hand out lambdas that write here.
    std::vector<std::string> log;
    Watched& a = Watch("a");
    Watched& b = Watch("b");
    Watched& popup = Watch("popup", MenuMotion::Popup);
};

TEST_F(Menus, HooksFollowTheRequestInOrderAndOverlapEvenWhileTimeStands) {
    Time::SetScale(0);
    a.location = "A";
    menus().ShowMenu(&a, Callbacks());
    // Asking again for the menu that is already opening adds no second round of hooks and keeps
    // the first request's callbacks, which still come once each.
    menus().ShowMenu(&a);
    EXPECT_TRUE(a.IsOpen());
    EXPECT_THAT(Heard(), ElementsAre("a opening"));
    game.RunFrames(14);
    EXPECT_THAT(Heard(), ElementsAre("a open", "(open)"));
    EXPECT_FALSE(a.IsInteractable());
    game.RunFrames(2);
    EXPECT_THAT(Heard(), ElementsAre("a opened", "(opened)"));
    EXPECT_TRUE(a.IsInteractable());
    EXPECT_EQ(a.canvasGroup().alpha, 1);
    EXPECT_EQ(UiRect::Of(a.GetNode()).ScreenRect(), UiRect::Of(canvas()).ScreenRect());
    EXPECT_EQ(GameEngine::Instance()->location(), "A");
    EXPECT_FALSE(a.GetNode().Get<Animator>()->IsEnabled());

    menus().ShowMenu(&b);
    EXPECT_THAT(Heard(), ElementsAre("a closing", "b opening"));
    game.RunFrames(5);
    // Both menus move at once, so the order between a's close and b's open is left free. a's node
    // stays active until closed.
    EXPECT_THAT(Heard(), testing::UnorderedElementsAre("a close", "(close)", "b open"));
    EXPECT_TRUE(a.GetNode().IsActive());
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("a closed", "(closed)", "b opened"));
    EXPECT_TRUE(IsAtRestClosed(a));
}

TEST_F(Menus, AMenuThatNeverBeganToOpenStillEndsClosed) {
    // The request is withdrawn before a frame has run, so the open hook does not come with either
    // delay. The closing hooks still run in full.
    for (float delay : {0.0f, 0.1f}) {
        menus().ShowMenu(&a, true, delay);
        menus().ShowMenu(nullptr);
        Settle();
        EXPECT_THAT(Heard(), ElementsAre("a opening", "a closing", "a close", "a closed"));
        EXPECT_TRUE(IsAtRestClosed(a));
    }
}

TEST_F(Menus, AClosingMenuFinishesOnceWhenShownAndUnconditionallyWhenPushed) {
    // Leaves a three frames into its close, with its close hook already heard and thrown away. The
    // first ShowMenu(nullptr) clears what an earlier round left current, so that a opens afresh
    // with its callbacks.
    const auto beginToClose = [&] {
        menus().ShowMenu(nullptr);
        menus().ShowMenu(&a, Callbacks());
        Settle();
        menus().ShowMenu(nullptr);
        game.RunFrames(3);
        Heard();
    };
    beginToClose();
    // Only closed is still due, and it comes before the new opening. PushMenu below instead runs
    // close a second time and leaves the callbacks silent.
    menus().ShowMenu(&a);
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("a closed", "(closed)", "a opening", "a open", "a opened"));

    beginToClose();
    menus().PushMenu(&a);
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("a close", "a closed", "a opening", "a open", "a opened"));
    EXPECT_TRUE(a.IsInteractable());
}

TEST_F(Menus, BackFollowsTheChainWhichNeverLoops) {
    for (Watched* menu : {&a, &b, &popup}) menus().ShowMenu(menu);
    menus().BackMenu();
    EXPECT_EQ(menus().CurrentMenu, &b);
    EXPECT_EQ(b.previousMenu, &a);

    menus().ShowMenu(&popup);
    // The chain is a, b, popup at this point. Linking a back to popup would close a ring, so a
    // loses its previous menu, and going back from it leaves none.
    menus().ShowMenu(&a);
    EXPECT_FALSE(a.previousMenu);
    menus().BackMenu();
    EXPECT_FALSE(menus().CurrentMenu);
}

TEST_F(Menus, AMenuShownFromUnderItsPopupKeepsItsWayBack) {
    menus().ShowMenu(&a);
    menus().ShowMenu(&b);
    menus().PushMenu(&popup);
    Settle();
    menus().ShowMenu(&b);
    Settle();
    EXPECT_EQ(b.previousMenu, &a) << "not the popup, which is gone";
    menus().BackMenu();
    EXPECT_EQ(menus().CurrentMenu, &a);
}

TEST_F(Menus, ADelayedOpenOpensWhateverIsCurrent) {
    // The pending open of a outlives its request: when the 0.1 is up, b is current and is opened,
    // without waiting for its own delay of 5.
    menus().ShowMenu(&a, true, 0.1f);
    menus().ShowMenu(&b, true, 5);
    EXPECT_FALSE(b.IsOpen());
    Settle();
    EXPECT_TRUE(b.IsOpen());
}

TEST_F(Menus, AnImmediateMenuOpensInsideTheRequestAndStillCloses) {
    a.openImmediateAndSkipAnimation = true;
    // The first round closes a with no frame in between (0 * 3), the second after three frames (1
    // * 3).
    for (int round = 0; round < 2; ++round) {
        menus().ShowMenu(&a, Callbacks());
        // On this path ShowMenu has run the hooks before it returns, without the request's open
        // callbacks. Both close callbacks still come later.
        EXPECT_THAT(Heard(), ElementsAre("a opening", "a open", "a opened"));
        EXPECT_TRUE(a.IsInteractable());
        EXPECT_FALSE(a.IsOpen());
        game.RunFrames(round * 3);
        EXPECT_EQ(a.canvasGroup().alpha, 1);
        menus().ShowMenu(nullptr);
        game.RunFrames(2);
        EXPECT_THAT(Heard(),
                    ElementsAre("a closing", "a close", "(close)", "a closed", "(closed)"));
    }
}

TEST_F(Menus, APopupFreezesTheMenuUnderItAndGivesTheFocusBack) {
    a.location = "A";
    popup.location = "Popup";
    a.AddInitialSelectable(&NewButton(a.GetNode(), "First"));
    Button& second = NewButton(a.GetNode(), "Second");
    popup.AddInitialSelectable(&NewButton(popup.GetNode(), "Ok"));
    ShowAndSettle(a);
    second.Select();
    Heard();

    menus().PushMenu(&popup);
    Settle();
    EXPECT_THAT(Heard(),
                ElementsAre("a push", "popup opening", "a pushed", "popup open", "popup opened"));
    // A covered menu stays open, but its buttons lose their navigation, so the focus cannot wander
    // out of the popup.
    EXPECT_TRUE(a.IsOpen() && !a.IsInteractable());
    EXPECT_EQ(second.navigation.mode, NavigationMode::None);
    EXPECT_EQ(Focused(), "Ok");
    Json data;
    MenuManager::AddMenuLocationData(data);
    EXPECT_EQ(data.dump(), R"({"CurrentMenu":"Popup","OwnerMenu":"A","Location":"Popup"})");

    menus().PopMenu();
    // No frame has run since the pop: a gets input, navigation and focus back while the popup is
    // still closing.
    EXPECT_THAT(Heard(), ElementsAre("a pop", "popup closing", "a poped"));
    EXPECT_TRUE(a.IsInteractable());
    EXPECT_EQ(second.navigation.mode, NavigationMode::Explicit);
    EXPECT_EQ(Focused(), "Second");

    second.GetNode().SetActive(false);
    Settle();
    EXPECT_EQ(Focused(), "First");
}

TEST_F(Menus, AMenuThatIsCoveredWhileItOpensLeavesInputAndFocusToThePopup) {
    a.AddInitialSelectable(&NewButton(a.GetNode(), "Play"));
    popup.AddInitialSelectable(&NewButton(popup.GetNode(), "Ok"));
    popup.openImmediateAndSkipAnimation = true;
    // The push happens in the middle of a's opening, and the popup opens at once. When a then
    // finishes, it must not take input or focus from the popup.
    menus().ShowMenu(&a, {.onMenuOpen = [&] { menus().PushMenu(&popup); }});
    Settle();
    EXPECT_FALSE(a.IsInteractable());
    EXPECT_EQ(Focused(), "Ok");
    menus().PopMenu();
    Settle();
    EXPECT_TRUE(a.IsInteractable());
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(Menus, AMenuThatIsShownFromAboveItsPopupWorksAgain) {
    const Button& button = NewButton(a.GetNode(), "Play");
    ShowAndSettle(a);
    menus().PushMenu(&popup);
    // Showing a directly skips PopMenu, so this request has to drop the popup and undo the
    // freezing of a as well.
    ShowAndSettle(a);
    EXPECT_TRUE(a.IsInteractable());
    EXPECT_EQ(button.navigation.mode, NavigationMode::Explicit);
    EXPECT_FALSE(menus().GetMenuOwner());
}

TEST_F(Menus, AMenuMayHandOverAndHideItselfWhileOpening) {
    for (std::string moment : {"opening", "open", "opened"}) {
        // Runs inside the manager's own call into a. It refers to the loop's moment, so it is
        // replaced before the round ends, which also lets a open normally the second time.
        a.hear = [&](const std::string& hook) {
            if (hook != moment) return;
            menus().ShowMenu(&b);
            a.GetNode().SetActive(false);
        };
        ShowAndSettle(a);
        Settle();
        EXPECT_TRUE(b.IsInteractable()) << moment;
        a.hear = [](const std::string&) {};
        ShowAndSettle(a);
        EXPECT_TRUE(a.IsInteractable() && a.IsOpen() && !a.IsClosing) << moment;
        menus().ShowMenu(nullptr);
    }
}

TEST_F(Menus, ASpinnerMakesTheMenuDeafUntilItsTimeIsUp) {
    ShowAndSettle(a);
    a.ShowSpinner("LOADING...");
    game.RunSeconds(3);
    EXPECT_TRUE(game.Shows("LOADING...") && Menu::IsAnySpinnerActive() && !a.IsInteractable());

    // The 2 seconds count from here, and the later change of text does not restart them: after 1 +
    // 0.9 = 1.9 seconds the spinner still shows, after 2.1 it is gone.
    a.UpdateSpinner(std::nullopt, 2);
    game.RunSeconds(1);
    a.UpdateSpinner("NO VIDEO");
    game.RunSeconds(0.9f);
    EXPECT_TRUE(game.Shows("NO VIDEO"));
    game.RunSeconds(0.2f);
    EXPECT_TRUE(a.IsInteractable() && !Menu::IsAnySpinnerActive() && !game.Shows("NO VIDEO"));
}

// A spinner, a popup on top and the menu's own close each keep it deaf. Ending one of them must
// not give the input back while another still holds.
TEST_F(Menus, AMenuStaysDeafWhileItSpinsIsCoveredOrCloses) {
    menus().ShowMenu(&a);
    a.ShowSpinner("LOADING...");
    Settle();
    EXPECT_FALSE(a.canvasGroup().interactable) << "opened while it spun";
    menus().PushMenu(&popup);
    Settle();
    menus().PopMenu();
    Settle();
    EXPECT_FALSE(a.canvasGroup().interactable) << "uncovered while it spun";

    menus().PushMenu(&popup);
    Settle();
    a.HideSpinner();
    EXPECT_FALSE(a.IsInteractable()) << "under the popup";
    menus().PopMenu();
    Settle();
    EXPECT_TRUE(a.IsInteractable());

    a.ShowSpinner("LOADING...");
    menus().ShowMenu(&b);
    a.HideSpinner();
    EXPECT_FALSE(a.canvasGroup().interactable) << "while it closes";
}

TEST_F(Menus, SomeSpinnerCountsAsActiveUntilTheLastIsGone) {
    ShowAndSettle(a);
    a.ShowSpinner("LOADING...");
    Dialog& dialog = Dialog::Create();
    dialog.labelButtonLeft->SetText("OK");
    menus().PushMenu(&dialog);
    Settle();
    // The spinners end in both orders, first the dialog's and then a's, so one flag shared by all
    // menus would fail here.
    dialog.ShowPurchasingSpinner("");
    dialog.HideSpinner();
    EXPECT_TRUE(Menu::IsAnySpinnerActive()) << "the menu under the dialog still waits";

    dialog.ShowPurchasingSpinner("");
    a.HideSpinner();
    EXPECT_TRUE(Menu::IsAnySpinnerActive()) << "the dialog still waits";
    menus().PopMenu();
    Settle();
    EXPECT_FALSE(Menu::IsAnySpinnerActive()) << "the dialog went with its spinner";
}

TEST_F(Menus, AccountEventsAndSpinnersEndWithTheScene) {
    ShowAndSettle(a);
    ShowAndSettle(b);
    b.ShowSpinner("LOADING...");
    Heard();
    PlayerAccount::onInventoryUpdated().Raise();
    EXPECT_THAT(Heard(), ElementsAre("b inventory"));

    // The handle turns false once the menu is destroyed, which the reference b cannot show. After
    // that b must not be used.
    const Handle<Watched> old = b;
    menus().StartGame(&b, kScene, true);
    ASSERT_TRUE(game.RunUntil([&] { return !old; }));
    PlayerAccount::onInventoryUpdated().Raise();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(Menu::IsAnySpinnerActive() || menus().CurrentMenu);
}

TEST_F(Menus, TheTutorialComesFromTheContentAndLoadsTheStadium) {
    Engine::Get<SceneLoader>().Register("Level_Stadium1", {.build = [] {}});
    EXPECT_TRUE(menus().rewardPlayedTutorial && menus().rewardTrainingTeams);
    GameProfile& profile = *GameProfile::Instance();
    // Starts at 3 so that the 0 expected below shows a change made by StartTutorial.
    profile.gameSettingDifficultyLevel = 3;
    menus().StartTutorial("MenuGameMode");
    EXPECT_TRUE(game.RunUntil(
        [] { return Engine::Get<SceneLoader>().CurrentScene() == "Level_Stadium1"; }));
    EXPECT_EQ(profile.selectedGameModeDefinition->gameMode, GameMode::Tutorial);
    EXPECT_NE(profile.selectedTeam1, profile.selectedTeam2);
    EXPECT_EQ(profile.gameSettingDifficultyLevel, 0);
    EXPECT_EQ(profile.returnToMenuAfterGame, "MenuGameMode");
}

/// Whatever is asked of the manager, also from inside hooks, nothing may crash or stay half closed.
class RandomSwitching : public UiTest {
protected:
    int Draw(int count) { return random.Range(0, count); }

    void FillScene() {
        // Tops the list up to five. These menus come before the dialogs that Act appends, so the
        // front entry, which ExpectAllAtRest shows as its page, is one of them.
        while (all.size() < 5) {
            auto& menu = NewMenu<Watched>("Menu", static_cast<MenuMotion>(Draw(3)));
            menu.openDelayTime = Draw(4) == 0 ? 0.1f : 0;
            menu.openImmediateAndSkipAnimation = Draw(6) == 0;
            menu.AddInitialSelectable(&NewButton(menu.GetNode(), "Button"));
            menu.hear = [this](const std::string& hook) {
                // Acting here re-enters the manager in the middle of its work and can fire more
                // hooks in turn. Odds of one in twelve keep such chains short.
                if (meddling && hook != "closing" && Draw(12) == 0) Act();
            };
            all.emplace_back(menu);
        }
    }

    void Act() {
        // Null once the menu behind the handle is destroyed. Show and push receive it as it is;
        // the spinner case checks it, because it calls a member.
        GameEngineMenu* menu = all[Draw(static_cast<int>(all.size()))].Get();
        switch (Draw(12)) {
            case 0:
            case 1:
            case 2: return menus().ShowMenu(menu, Draw(2) == 0);
            case 3: return menus().ShowMenu(nullptr);
            case 4: return menus().PushMenu(menu);
            case 5: {
                all.emplace_back(Dialog::Create());
                return menus().PushMenu(all.back().Get());
            }
            case 6:
            case 7:
            case 8: return menus().PopMenu(Draw(2) == 0);
            case 9: return menus().BackMenu();
            case 10: return menu ? menu->ShowSpinner("WAIT...", 0.1f) : void();
            default: return PlayerAccount::onInventoryUpdated().Raise();
        }
    }

    void ExpectAllAtRest() {
        // Otherwise a hook could start a new change just before the 45 frames are over.
        meddling = false;
        game.RunFrames(45);
        for (const auto& menu : all) {
            if (!menu) continue;
            EXPECT_FALSE(menu->IsClosing);
            EXPECT_TRUE(!menu->IsOpen() || menu->GetNode().IsActive());
        }
        menus().ShowMenu(nullptr);
        GameEngineMenu& page = *all.front();
        menus().ShowMenu(&page);
        game.RunFrames(30);
        EXPECT_TRUE(page.IsInteractable());
        EXPECT_EQ(page.canvasGroup().alpha, 1);
        meddling = true;
    }

    // The fixed seed repeats the same draws, so a failing scene can be reproduced.
    RandomGenerator random{7};
    std::vector<Handle<GameEngineMenu>> all;
    bool meddling = true;
};

TEST_F(RandomSwitching, AlwaysComesToRest) {
    for (int scene = 0; scene < 60 && !HasFailure(); ++scene) {
        SCOPED_TRACE(scene);
        FillScene();
        for (int step = 0; step < 80; ++step) {
            Act();
            if (Draw(2) == 0) game.RunFrames(Draw(18));
        }
        // Odd scenes skip this, so the scene change below can also meet menus that are still
        // moving.
        if (scene % 2 == 0) ExpectAllAtRest();

        const Handle<MenuManager> old = menus();
        menus().StartGame(menus().CurrentMenu.Get(), kScene, true);
        ASSERT_TRUE(game.RunUntil([&] { return !old; }));
        // FillScene counts entries, even dead ones, and would add no menus to the next scene
        // without this.
        all.clear();
    }
}

}  // namespace
}  // namespace dravelin
