#include <fstream>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/events/event_collection.h"
#include "economy/events/event_collection_tabs.h"
#include "economy/events/panel_event_node.h"
#include "framework/input/input.h"
#include "online/challenges/menu_online_challenges.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/scene_loader.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/rich_player.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

MenuOnlineChallenges& Screen() { return *FindMenu<MenuOnlineChallenges>(); }

std::string SelectedEvent() {
    const EventConfiguration* event = Screen().selectedEventConfiguration;
    return event ? event->UniqueID : "";
}

std::string SelectedCollection() {
    const EventCollection* collection = Screen().selectedEventCollection;
    return collection ? collection->Name : "";
}

int Coins() { return PlayerAccount::Instance()->userProfile.coins(); }

/// Logged in at the hub, then through its daily games past the welcome to the first collection.
void OpenDailyEvents(GameDriver& game, bool collectGifts = true) {
    PassTheGate(game);
    game.RunSeconds(1);
    if (collectGifts) CollectTheWelcomeGifts(game);
    game.RunSeconds(1.5f);
    TapWhenReady(game, "DAILY GAMES");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PLAY THE EVENTS OF THE DAY"); }, 300));
    game.Tap("PLAY");
    ASSERT_TRUE(game.RunUntil([] { return !SelectedEvent().empty(); }, 300));
}

/// Ends the match that has just begun with that score, as its final whistle and back button do.
void LeaveTheStadiumHavingWon(GameDriver& game, int home, int away) {
    game.RunSeconds(1);
    GameProfile& profile = *GameProfile::Instance();
    MatchResult& result = profile.matchResults;
    result = {};
    result.score = {0, home, away};
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        for (const auto& [side, team] :
             {std::pair{0, profile.selectedTeam1}, std::pair{1, profile.selectedTeam2}}) {
            PlayerResult& entry = result.playerResult.at(side * kPlayersPerTeam + slot);
            PlayerDefinition& player = team->players.at(static_cast<std::size_t>(slot));
            entry.playerDefinition = &player;
            entry.characterDefinition = player.characterDefinition();
        }
    }
    result.playerResult.at(9).score = home;
    result.playerResult.at(kPlayersPerTeam + 10).score = away;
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
}

/// The server's copy of the content asks that many coins for the event.
void RaiseTheFee(RichPlayer& player, const std::string& event, int fee) {
    player.options.game.adjustServer = [copy = player.options.game.adjustServer, event,
                                        fee](server::ServerOptions& server) {
        copy(server);
        const std::filesystem::path file = server.contentFolder / "backend/title_data.json";
        std::ifstream in(file);
        Json data = Json::parse(in);
        in.close();
        for (Json& collection : data["EventCollections"]) {
            for (Json& configuration : collection["EventConfigurations"]) {
                if (configuration["UniqueID"] == event) configuration["Fee"] = fee;
            }
        }
        std::ofstream(file) << data.dump();
    };
}

// The content locks two collections by rank: a new player sees their locks and cannot choose them,
// and a player without the coins for a fee is offered more.
TEST(DailyEvents, ALockedCollectionCannotBeChosenAndAFeeWithoutCoinsOffersMore) {
    RichPlayer poor({});
    RaiseTheFee(poor, "DailyFairFight", 5000);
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

}  // namespace
}  // namespace dravelin
