#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/events/event_collection.h"
#include "economy/events/event_collection_tabs.h"
#include "economy/events/panel_event_info.h"
#include "economy/events/panel_event_node.h"
#include "economy/shop/menu_shop.h"
#include "framework/input/input.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/staged_result.h"
#include "online/challenges/menu_online_challenges.h"
#include "online/daily_events_steps.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene_loader.h"
#include "support/backend_spy.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/rich_player.h"
#include "support/text_check.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

using daily_events::OpenDailyEvents;
using daily_events::Screen;
using daily_events::SelectedEvent;

std::string SelectedCollection() {
    const EventCollection* collection = Screen().selectedEventCollection;
    return collection ? collection->Name : "";
}

int Coins() { return PlayerAccount::Instance()->userProfile.coins(); }

bool BoardShown() { return Screen().panelLeaderboard->GetNode().IsActiveSelf(); }

/// The place and name of each row of the leaderboard view.
std::vector<std::pair<std::string, std::string>> BoardRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const LeaderboardEntry* row : Screen().panelLeaderboard->Rows()) {
        rows.emplace_back(row->labelRank->GetText(), row->labelName->GetText());
    }
    return rows;
}

/// Ends the match that has just begun with that score, as its final whistle and back button do.
void LeaveTheStadiumHavingWon(GameDriver& game, int home, int away) {
    game.RunSeconds(1);
    MatchResult& result = GameProfile::Instance()->matchResults;
    result = {};
    staged::ScoreTheGoals(result, {.home = home, .away = away});
    Engine::Get<SceneLoader>().Load("Menu");
    game.RunFrames(2);
}

// An event with a fee, from the hub to its board: the fee is paid once, the match is played, and
// the screen comes back with the event marked played and the player on its board.
TEST(DailyEvents, AnEventWithAFeeIsPaidOncePlayedAndThePlayerStandsOnItsBoard) {
    GameDriver game(WithMenus());
    OpenDailyEvents(game);
    EXPECT_EQ(SelectedCollection(), "Daily Games");
    EXPECT_EQ(SelectedEvent(), "DailyWarmUp");

    game.Tap("NextEvent");
    ASSERT_TRUE(game.RunUntil([] { return SelectedEvent() == "DailyFairFight"; }, 120));
    const int fee = Screen().selectedEventConfiguration->Fee;
    ASSERT_GT(fee, 0);
    const int coinsBefore = Coins();

    game.Tap("PLAY");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("GAME SETTINGS"); }, 600));
    game.RunSeconds(1);
    ASSERT_FALSE(Screen().IsOpen());
    EXPECT_EQ(GameProfile::Instance()->selectedEventConfiguration->UniqueID, "DailyFairFight");
    TapWhenReady(game, "PLAY");
    ASSERT_TRUE(game.RunUntil([] { return InScene("Level_Stadium1"); }, 900));
    EXPECT_EQ(Coins(), coinsBefore - fee);

    LeaveTheStadiumHavingWon(game, 3, 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("MATCH RESULT"); }, 900));
    TapWhenReady(game, "CONTINUE", 900);
    ASSERT_TRUE(game.RunUntil([] { return Screen().IsOpen(); }, 900));
    game.RunSeconds(2);

    // Back on the event that was played, which cannot be started again.
    EXPECT_EQ(SelectedEvent(), "DailyFairFight");
    ASSERT_TRUE(Screen().selectedEventConfigurationNode);
    EXPECT_TRUE(Screen().selectedEventConfigurationNode->didPlay());
    EXPECT_TRUE(Screen().selectedEventConfigurationNode->panelPlayed->IsActiveSelf());
    EXPECT_FALSE(Screen().buttonNext->IsInteractable());
    EXPECT_FALSE(CanTap("PLAY"));

    // The board of the event has the player on it.
    ASSERT_TRUE(game.RunUntil(
        [] {
            const auto board =
                PlayerAccount::Instance()->GetCachedLeaderboardEntries("EventDailyFairFight");
            return board && board->playerEntry;
        },
        600));
    EXPECT_TRUE(Screen().selectedEventConfigurationNode->panelRank->IsActiveSelf());

    // The board's view lists the player at that place, in the list and in the own row.
    const GameEnginePlayerAccountLeaderboardEntry own =
        *PlayerAccount::Instance()->GetCachedLeaderboardEntries("EventDailyFairFight")->playerEntry;
    TapWhenReady(game, "BOARD");
    const std::pair<std::string, std::string> expected{std::to_string(own.position),
                                                       own.userDisplayName};
    ASSERT_TRUE(game.RunUntil([&] { return std::ranges::count(BoardRows(), expected) == 1; }, 300));
    EXPECT_FALSE(Screen().panelEventSelect->IsActiveSelf());
    EXPECT_EQ(Screen().panelLeaderboard->playerEntry->labelName->GetText(), own.userDisplayName);
    EXPECT_FALSE(Screen().textLeaderboard->GetNode().IsActiveSelf());
    // The board is kept fresh while it is open, and stays filled.
    game.RunSeconds(3);
    EXPECT_EQ(std::ranges::count(BoardRows(), expected), 1);
    // By gamepad, down from the board's heading to its first entry and up again.
    const int pad = game.PlugGamepad();
    game.RunFrames(2);
    EXPECT_EQ(Focused(), "HeaderLeaderboard");
    game.Press(pad, GamepadButton::Down);
    game.RunSeconds(0.4f);
    // The rows are made anew at each refresh, and the focus keeps its place among them.
    EXPECT_TRUE(GameEngineInput::Instance()->selectedObject()->IsWithin(
        Screen().panelLeaderboard->Rows().front()->GetNode()))
        << Focused();
    game.Press(pad, GamepadButton::Up);
    game.RunSeconds(0.4f);
    EXPECT_EQ(Focused(), "HeaderLeaderboard");

    // Next with the board open closes it and starts nothing.
    Screen().OnNextClicked();
    game.RunSeconds(1);
    EXPECT_FALSE(BoardShown());
    EXPECT_TRUE(Screen().panelEventSelect->IsActiveSelf());
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_FALSE(game.Shows("GAME SETTINGS"));
}

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }

// The footer has no room for the shop at every screen shape: it waits in the title bar, and the
// cancel key leads from the shop to the events again.
TEST(DailyEvents, TheShopOpensFromTheTitleBarAndLeadsBack) {
    GameDriver game(WithMenus());
    OpenDailyEvents(game);
    // By gamepad: up from the pages to the title bar, beside the way home.
    const int pad = game.PlugGamepad();
    game.RunFrames(2);
    MoveFocusTo(game, pad, GamepadButton::Up, "ButtonHome");
    game.Press(pad, GamepadButton::Left);
    game.RunSeconds(0.4f);
    ASSERT_EQ(Focused(), "SHOP");
    game.Press(pad, GamepadButton::South);
    const auto shopShown = [] {
        return Menus().CurrentMenu.Get() == static_cast<GameEngineMenu*>(Menus().menuItems.Get());
    };
    ASSERT_TRUE(game.RunUntil(shopShown, 300));
    EXPECT_FALSE(Screen().IsOpen());
    game.RunSeconds(0.5f);
    game.Press(Key::Escape);
    EXPECT_TRUE(game.RunUntil([] { return Screen().IsOpen(); }, 300));
}

// The developers' buttons show in the debug build alone, and ask the server at once.
TEST(DailyEvents, TheDevelopersButtonsShowOnlyInTheDebugBuildAndAskTheServerAtOnce) {
    GameDriver game(WithMenusAndBackendSpy());
    OpenDailyEvents(game);
    EXPECT_FALSE(Screen().buttonsSimulate->IsActive());
    EXPECT_FALSE(CanTap("EVENTS"));

    GameProfile::Instance()->isDebugBuild = true;
    Screen().OnHomeClicked();
    ASSERT_TRUE(game.RunUntil([] { return !Screen().IsOpen(); }, 300));
    TapWhenReady(game, "DAILY GAMES");
    ASSERT_TRUE(game.RunUntil([] { return Screen().IsInteractable(); }, 300));
    EXPECT_TRUE(Screen().buttonsSimulate->IsActive());

    const auto asked = [](std::string_view name) {
        return std::ranges::count(BackendSpy::Current().Names(), name);
    };
    struct Case {
        const char* button;
        const char* request;
    };
    for (const Case c : {Case{"EVENTS", "GetEventCollections"}, {"ITEMS", "GetInventory"}}) {
        const auto before = asked(c.request);
        game.Tap(c.button);
        EXPECT_TRUE(game.RunUntil([&] { return asked(c.request) > before; }, 120)) << c.button;
    }
}

/// The server's copy of the content has these fields of the event changed.
void ChangeTheEvent(RichPlayer& player, const std::string& event, const Json& changes) {
    player.options.game.adjustServer = [copy = player.options.game.adjustServer, event,
                                        changes](server::ServerOptions& server) {
        copy(server);
        const std::filesystem::path file = server.contentFolder / "backend/title_data.json";
        std::ifstream in(file);
        Json data = Json::parse(in);
        in.close();
        for (Json& collection : data["EventCollections"]) {
            for (Json& configuration : collection["EventConfigurations"]) {
                if (configuration["UniqueID"] == event) configuration.update(changes);
            }
        }
        std::ofstream(file) << data.dump();
    };
}

// The content locks two collections by rank: a new player sees their locks and cannot choose them,
// and a player without the coins for a fee is offered more.
TEST(DailyEvents, ALockedCollectionCannotBeChosenAndAFeeWithoutCoinsOffersMore) {
    RichPlayer poor({});
    ChangeTheEvent(poor, "DailyFairFight", {{"Fee", 5000}});
    GameDriver game(poor.options);
    OpenDailyEvents(game);
    game.RunSeconds(1);

    const auto tabs = Screen().panelEventCollections->Tabs();
    ASSERT_EQ(tabs.size(), 3u);
    EXPECT_FALSE(tabs[0]->IsLocked());
    EXPECT_TRUE(tabs[1]->IsLocked());
    EXPECT_EQ(tabs[1]->labelLockedRank->GetText(), "RANK 4");
    EXPECT_TRUE(game.Shows("RANK 8"));
    game.Tap("Derby Week");
    game.RunSeconds(1);
    EXPECT_EQ(SelectedCollection(), "Daily Games");

    game.Tap("NextEvent");
    ASSERT_TRUE(game.RunUntil([] { return SelectedEvent() == "DailyFairFight"; }, 120));
    ASSERT_LT(Coins(), Screen().selectedEventConfiguration->Fee);
    game.Tap("PLAY");
    EXPECT_TRUE(game.RunUntil([&] { return game.Shows("OUT OF COINS"); }, 600));
    EXPECT_TRUE(Screen().IsOpen());
}

// A watched video on a page pays the video's coins behind the screen's spinner, which then goes.
TEST(DailyEvents, AVideoWatchedOnAPagePaysItsCoinsAndFreesTheScreen) {
    GameDriver game(WithMenus());
    OpenDailyEvents(game);
    PanelEventNode* page = Screen().selectedEventConfigurationNode.Get();
    ASSERT_TRUE(page && page->buttonWatchVideo && page->itemFreeCoinsVideo);
    const int coins = Coins();
    page->OnVideoWatched();
    EXPECT_TRUE(Screen().IsSpinnerActive());
    ASSERT_TRUE(game.RunUntil([] { return !Screen().IsSpinnerActive(); }, 600));
    EXPECT_TRUE(game.RunUntil([&] { return Coins() > coins; }, 300));
}

// Title data is outside input: a length, difficulty or team that the game does not have shows no
// picture or name and cannot be started, and the rest of the screen works on.
TEST(DailyEvents, AnEventWithUnknownPicturesOrTeamsShowsNoneAndCannotStart) {
    // The server checks its own content, so the answer is changed on its way.
    DriverOptions options = WithMenus();
    options.prepare = [] {
        BackendSpy::Install().edits["GetEventCollections"] = [](Json& answer) {
            Json& result = answer["FunctionResult"];
            Json list = Json::parse(result["EventCollections"].get<std::string>());
            for (Json& event : list[0]["EventConfigurations"]) {
                if (event["UniqueID"] != "DailyFairFight") continue;
                event.update({{"Minutes", 99}, {"Difficulty", -1}, {"TeamHome", "NOWHERE"}});
            }
            result["EventCollections"] = list.dump();
        };
    };
    GameDriver game(options);
    OpenDailyEvents(game);
    game.Tap("NextEvent");
    ASSERT_TRUE(game.RunUntil([] { return SelectedEvent() == "DailyFairFight"; }, 120));
    const PanelEventNode& page = *Screen().selectedEventConfigurationNode;
    EXPECT_FALSE(page.imageTime->GetNode().IsActiveSelf());
    EXPECT_FALSE(page.imageDifficulty->GetNode().IsActiveSelf());
    EXPECT_EQ(page.teamHome, nullptr);
    EXPECT_EQ(page.labelTeamHomeName->GetText(), "");
    EXPECT_FALSE(Screen().buttonNext->IsInteractable());
    EXPECT_FALSE(page.buttonEventStats->IsInteractable()) << "it opens no view";
    // A tap on a page starts its event only while Next could.
    game.Tap(Screen().selectedEventConfigurationNode->GetNode());
    game.RunSeconds(1);
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_FALSE(Screen().IsSpinnerActive());
    game.Tap("NextEvent");
    ASSERT_TRUE(game.RunUntil([] { return SelectedEvent() == "DailyTest"; }, 120));
    EXPECT_TRUE(Screen().buttonNext->IsInteractable());
    game.Tap(Screen().selectedEventConfigurationNode->GetNode());
    EXPECT_TRUE(game.RunUntil(
        [&] { return game.Shows("GAME SETTINGS") || game.Shows("OUT OF COINS"); }, 600));
}

// The page's way to the event's prizes says PRIZES beside the prize it names, at every shape.
TEST(DailyEvents, ThePagesPrizesButtonSaysSoAtEveryScreenShape) {
    GameDriver game(WithMenus());
    OpenDailyEvents(game);
    const PanelEventNode& page = *Screen().selectedEventConfigurationNode;
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1512, 640)}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        game.Resize(size);
        game.RunSeconds(0.5f);
        EXPECT_EQ(FaultsOfTheWord(page.buttonEventStats->GetNode(), "PRIZES"), "");
        for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
            EXPECT_EQ(fault.path.find("PanelEventStats"), std::string::npos) << Describe(fault);
        }
    }
    game.Tap(page.buttonEventStats->GetNode());
    EXPECT_TRUE(game.RunUntil([] { return Screen().panelEventPrizes->GetNode().IsActiveSelf(); }));
}

// The whole screen with a gamepad alone: from the hub to the pages, the tabs, the prize table,
// the team editor and back.
TEST(DailyEvents, AGamepadAloneReachesEveryPartOfTheScreen) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    game.RunSeconds(1);
    CollectTheWelcomeGifts(game);
    game.RunSeconds(1.5f);
    const int pad = game.PlugGamepad();
    game.RunFrames(2);
    // The daily games' card lies under the seasons', right of the quick game.
    for (GamepadButton button : {GamepadButton::Right, GamepadButton::Down}) {
        game.Press(pad, button);
        game.RunSeconds(0.3f);
    }
    const auto press = [&](GamepadButton button, float seconds = 0.4f) {
        game.Press(pad, button);
        game.RunSeconds(seconds);
    };
    press(GamepadButton::South, 1.5f);
    ASSERT_TRUE(Screen().IsOpen());
    EXPECT_TRUE(game.Shows("PLAY THE EVENTS OF THE DAY"));
    EXPECT_EQ(Focused(), "PLAY");
    press(GamepadButton::South, 1.5f);
    EXPECT_EQ(SelectedEvent(), "DailyWarmUp");

    // Along the pages by their arrows, and the focus stays on the arrow of the page in view.
    press(GamepadButton::Up);
    EXPECT_EQ(Focused(), "NextEvent");
    press(GamepadButton::South, 1);
    EXPECT_EQ(SelectedEvent(), "DailyFairFight");
    EXPECT_TRUE(GameEngineInput::Instance()->selectedObject()->IsWithin(
        Screen().selectedEventConfigurationNode->GetNode()));
    press(GamepadButton::Down);
    EXPECT_EQ(Focused(), "FREE COINS") << "the page's video for coins";
    // Under it the row of the player's place, whose button opens the prizes and has the focus
    // again once they close. It says PRIZES as the footer's button does.
    const auto onThePagesPrizes = [] {
        return GameEngineInput::Instance()->selectedObject() ==
               &Screen().selectedEventConfigurationNode->buttonEventStats->GetNode();
    };
    press(GamepadButton::Down);
    EXPECT_TRUE(onThePagesPrizes()) << Focused();
    press(GamepadButton::South);
    EXPECT_TRUE(Screen().panelEventPrizes->GetNode().IsActiveSelf());
    EXPECT_EQ(Focused(), "HeaderEventPrizes");
    press(GamepadButton::East);
    EXPECT_FALSE(Screen().panelEventPrizes->GetNode().IsActiveSelf());
    EXPECT_TRUE(onThePagesPrizes()) << Focused();
    press(GamepadButton::Up);
    EXPECT_EQ(Focused(), "FREE COINS");
    press(GamepadButton::Up);
    EXPECT_EQ(Focused(), "NextEvent");
    press(GamepadButton::Left);
    EXPECT_EQ(Focused(), "PrevEvent");

    // To the tabs: a locked one cannot be chosen.
    press(GamepadButton::Left);
    EXPECT_EQ(Focused(), "Daily Games");
    press(GamepadButton::Down);
    EXPECT_EQ(Focused(), "Derby Week");
    press(GamepadButton::South);
    EXPECT_EQ(SelectedCollection(), "Daily Games");
    press(GamepadButton::Up);
    press(GamepadButton::Right);
    EXPECT_EQ(Focused(), "PrevEvent");

    // The prize table opens and the cancel button closes it before it leaves the screen.
    press(GamepadButton::Down);
    EXPECT_EQ(Focused(), "PRIZES");
    press(GamepadButton::South);
    EXPECT_TRUE(Screen().panelEventPrizes->GetNode().IsActiveSelf());
    EXPECT_FALSE(Screen().buttonNext->IsInteractable());
    EXPECT_EQ(Focused(), "HeaderEventPrizes") << "the view's heading holds the focus";
    press(GamepadButton::Down);
    EXPECT_EQ(Focused(), "PRIZES");
    press(GamepadButton::Up);
    EXPECT_EQ(Focused(), "HeaderEventPrizes");
    press(GamepadButton::East);
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_FALSE(Screen().panelEventPrizes->GetNode().IsActiveSelf());
    EXPECT_TRUE(Screen().buttonNext->IsInteractable());

    // The board opens beside it, says why it is empty, and closes the same way.
    MoveFocusTo(game, pad, GamepadButton::Right, "BOARD");
    press(GamepadButton::South, 1);
    EXPECT_TRUE(BoardShown());
    EXPECT_FALSE(Screen().buttonNext->IsInteractable());
    EXPECT_EQ(Focused(), "HeaderLeaderboard");
    EXPECT_TRUE(game.Shows("No one has played this event yet. Be the first on its board."));
    // Down by the player's own row to the board's button and up into the board again, also after
    // it has been refreshed.
    press(GamepadButton::Down);
    EXPECT_TRUE(GameEngineInput::Instance()->selectedObject()->IsWithin(
        Screen().panelLeaderboard->playerEntry->GetNode()));
    press(GamepadButton::Down);
    EXPECT_EQ(Focused(), "BOARD");
    game.RunSeconds(3);
    press(GamepadButton::Up);
    EXPECT_TRUE(GameEngineInput::Instance()->selectedObject()->IsWithin(
        Screen().panelLeaderboard->playerEntry->GetNode()));
    press(GamepadButton::East);
    EXPECT_TRUE(Screen().IsOpen());
    EXPECT_FALSE(BoardShown());
    EXPECT_TRUE(Screen().buttonNext->IsInteractable());

    // The team editor, for the home team of the event in view.
    MoveFocusTo(game, pad, GamepadButton::Right, "MY TEAM");
    press(GamepadButton::South, 1.5f);
    EXPECT_FALSE(Screen().IsOpen());
    const auto& menus = static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
    EXPECT_EQ(menus.CurrentMenu.Get(), static_cast<GameEngineMenu*>(menus.menuTeamEditor.Get()));
}

}  // namespace
}  // namespace dravelin
