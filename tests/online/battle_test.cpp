#include <optional>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "match/rules/global.h"
#include "menus/heard_sounds.h"
#include "menus/result/menu_match_result.h"
#include "menus/result/result_panels.h"
#include "online/battle/battle_panels.h"
#include "online/battle/menu_online_match.h"
#include "online/battle/menu_online_team_select.h"
#include "online/game_synchronizer.h"
#include "online/match_maker.h"
#include "online/network_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/text/text.h"
#include "platform/services/backend/backend.h"
#include "platform/services/backend_address.h"
#include "platform/system/clock.h"
#include "server/relay/turn_clocks.h"
#include "support/backend_spy.h"
#include "support/fake_realtime.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/realtime_rival.h"
#include "support/wire_client.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }
MenuOnlineMatch& Battle() { return *FindMenu<MenuOnlineMatch>(); }
NetworkManager& Network() { return *NetworkManager::Instance(); }
int Coins() { return PlayerAccount::Instance()->userProfile.coins(); }

/// The other device: a client of the fake service, hosting a room as the match-maker would.
struct Opponent {
    std::unique_ptr<FakeRealtimeClient> client;

    /// `team` is a club's id; by default one of the first league's.
    Opponent(FakeRealtimeService& service, int rank, int bet, std::optional<std::string> team = {})
        : client(service.MakeClient()) {
        client->Connect(
            {"", "", GameEngine::RequireBuildConfiguration().gameVersionMultiplayerBase});
        client->Service();
        if (!team) {
            team = GameProfile::Instance()
                       ->GetQuickGameDefinitions()
                       .front()
                       ->TeamsSortedName()
                       .back()
                       ->uniqueID;
        }
        client->SetLocalPlayer("Kestrel_77", {{"Rank", rank},
                                              {"Bet", bet},
                                              {"Location", "BR"},
                                              {"BackendId", "OPPONENT"},
                                              {"Team", *team}});
        RealtimeRoomOptions room;
        room.maxPlayers = 2;
        room.customRoomProperties = {{"C0", rank}};
        room.customRoomPropertiesForLobby = {"C0"};
        client->CreateRoom("", room);
        client->Service();
    }
};

/// A logged-in player with the gifts collected, on the fake realtime service.
class BattleTest : public testing::Test {
protected:
    explicit BattleTest(bool fakeService = true)
        : game{[this, fakeService] {
              DriverOptions options = WithMenus();
              options.prepare = [this, fakeService] {
                  BackendSpy::Install();
                  if (fakeService) service = &FakeRealtimeService::Install();
              };
              return options;
          }()} {}

    FakeRealtimeService* service = nullptr;
    GameDriver game;
    int pad = 0;

    void SetUp() override {
        PassTheGate(game);
        CollectTheWelcomeGifts(game);
        pad = game.PlugGamepad();
    }

    void Press(GamepadButton button) {
        game.Press(pad, button);
        game.RunSeconds(0.4f);
    }

    /// From the team select by gamepad, to the stake step with that stake.
    void ReachTheStake(int bet) {
        GameEngineStorage::Instance()->plist.setInt(PanelBet::kLastBetKey, bet);
        Menus().ShowMenu(FindMenu<MenuOnlineTeamSelect>());
        ASSERT_TRUE(
            game.RunUntil([] { return FindMenu<MenuOnlineTeamSelect>()->IsInteractable(); }));
        MoveFocusTo(game, pad, GamepadButton::Down, "NEXT");
        Press(GamepadButton::South);
        ASSERT_TRUE(game.RunUntil([] { return Battle().IsInteractable(); }));
        ASSERT_EQ(Battle().panelBet->bet(), bet);
    }

    void FindOpponent() {
        MoveFocusTo(game, pad, GamepadButton::Down, "FIND OPPONENT");
        Press(GamepadButton::South);
    }

    static int OwnRank() {
        return GameProfile::Instance()->rankDefinition.xpToRank(
            PlayerAccount::Instance()->userProfile.xp());
    }

    static int StartMatchCalls() {
        return static_cast<int>(BackendSpy::Current().FieldsOf("StartMatch").size());
    }
};

TEST_F(BattleTest, PrevWhileSearchingDisconnectsAndReturnsToTheStakeStep) {
    ReachTheStake(100);
    MoveFocusTo(game, pad, GamepadButton::Up, "More");
    Press(GamepadButton::South);
    ASSERT_EQ(Battle().panelBet->bet(), 250);
    FindOpponent();
    ASSERT_TRUE(Battle().IsSearching());
    ASSERT_TRUE(game.RunUntil([] { return Battle().matchMaker != nullptr; }, 300));
    game.Press(pad, GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([] { return !Battle().IsSearching(); }, 120));
    EXPECT_TRUE(Battle().IsOpen());
    EXPECT_EQ(Battle().panelBet->bet(), 250) << "the stake that was stored";
    EXPECT_EQ(Battle().matchMaker, nullptr);
    game.RunSeconds(0.5f);
    EXPECT_FALSE(Network().IsConnected());
    EXPECT_TRUE(std::ranges::find(Network().listeners, &Battle()) == Network().listeners.end());
}

TEST_F(BattleTest, ASearchThatNobodyJoinsSaysSoAndLeavesTheWayBackOpen) {
    ReachTheStake(50);
    FindOpponent();
    ASSERT_TRUE(game.RunUntil([] { return Battle().matchMaker != nullptr; }, 300));
    game.RunSeconds(2);
    EXPECT_TRUE(game.Shows("Looking for a player"));
    EXPECT_FALSE(game.Shows("Nobody"));
    game.RunSeconds(20);
    EXPECT_TRUE(game.Shows("Nobody else is online right now"));
    EXPECT_TRUE(Battle().IsSearching()) << "the search goes on for whoever comes";
    game.Press(pad, GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([] { return !Battle().IsSearching(); }, 120));
    EXPECT_FALSE(game.Shows("Nobody"));
}

TEST_F(BattleTest, LeavingTheSearchAndStartingItAgainInOneFrameConnects) {
    ReachTheStake(50);
    FindOpponent();
    ASSERT_TRUE(game.RunUntil([] { return Battle().matchMaker != nullptr; }, 300));
    // Before the close of the old connection has been heard.
    Battle().OnPrevClicked();
    Battle().OnNextClicked();
    ASSERT_TRUE(game.RunUntil([] { return Battle().matchMaker != nullptr; }, 300));
    game.RunSeconds(1);
    EXPECT_TRUE(Network().IsConnected());
    EXPECT_FALSE(game.Shows("NO INTERNET CONNECTION"));
}

TEST_F(BattleTest, AStakeAboveTheBalanceOffersTheShopBeforeAnyConnection) {
    ReachTheStake(2500);
    ASSERT_LT(Coins(), 2500);
    FindOpponent();
    ASSERT_TRUE(game.RunUntil([] { return FindMenu<MenuOutOfCoinsPopup>()->IsOpen(); }, 120));
    EXPECT_FALSE(Battle().IsSearching());
    EXPECT_FALSE(Network().IsConnected());
    EXPECT_EQ(StartMatchCalls(), 0);
    // The shop is one press away, and the cancel key closes the popup.
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "GET MORE"; }, 120));
    Press(GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([] { return Battle().IsInteractable(); }, 120));
    EXPECT_EQ(Battle().panelBet->bet(), 2500);
}

TEST_F(BattleTest, AFailedConnectionAsksAndTryAgainConnects) {
    service->refuseConnections = DisconnectCause::ExceptionOnConnect;
    ReachTheStake(50);
    FindOpponent();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("NO INTERNET CONNECTION"); }, 300));
    EXPECT_TRUE(game.Shows("ExceptionOnConnect"));
    service->refuseConnections.reset();
    EXPECT_EQ(Focused(), "TRY AGAIN");
    Press(GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([] { return Battle().matchMaker != nullptr; }, 300));
    EXPECT_TRUE(game.Shows("SEARCHING..."));
}

// Before anybody is met, a broken connection asks to connect again rather than leaving the player
// searching on a dead line.
TEST_F(BattleTest, AConnectionLostWhileSearchingAsksToConnectAgain) {
    ReachTheStake(50);
    FindOpponent();
    ASSERT_TRUE(game.RunUntil([] { return Battle().matchMaker != nullptr; }, 300));
    game.RunSeconds(1);
    auto* client = dynamic_cast<FakeRealtimeClient*>(Network().Realtime());
    ASSERT_NE(client, nullptr);
    client->Drop();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("NO INTERNET CONNECTION"); }, 300));
    EXPECT_EQ(StartMatchCalls(), 0);
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "TRY AGAIN"; }, 120));
    Press(GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([] { return Network().IsConnectedAndReady(); }, 300));
}

/// An opponent that the player cannot play: the room is left unpaid and the search starts over.
struct UnplayableOpponent {
    const char* name;
    /// A team this game does not know would leave the match without an opponent team; null for
    /// one of the first league's.
    const char* team;
    /// A host whose time ran out just as the player came leaves an opponent who has gone.
    bool leavesOnceFound;
};

void PrintTo(const UnplayableOpponent& opponent, std::ostream* out) { *out << opponent.name; }

class BattleWith : public BattleTest, public testing::WithParamInterface<UnplayableOpponent> {};

TEST_P(BattleWith, IsLeftUnpaidAndTheSearchStartsOver) {
    std::optional<std::string> team;
    if (GetParam().team) team = GetParam().team;
    const Opponent opponent(*service, OwnRank(), 50, team);
    ReachTheStake(50);
    FindOpponent();
    ASSERT_TRUE(game.RunUntil([] { return Network().opponentPlayer != nullptr; }, 300));
    if (GetParam().leavesOnceFound) {
        opponent.client->LeaveRoom(true);
        opponent.client->Service();
    } else {
        EXPECT_EQ(GameProfile::Instance()->selectedTeam2, nullptr);
    }
    ASSERT_TRUE(game.RunUntil([] { return !Network().IsConnected(); }, 120));
    EXPECT_EQ(StartMatchCalls(), 0);
    EXPECT_TRUE(Battle().buttonPrev->IsInteractable());
    // Three seconds later the search begins again with the first rule.
    ASSERT_TRUE(game.RunUntil([] { return Battle().matchMaker != nullptr; }, 300));
    EXPECT_LE(Battle().matchMaker->currentRuleIndex, 1);
    game.RunSeconds(2);
    EXPECT_EQ(StartMatchCalls(), 0);
    EXPECT_FALSE(InScene("Level_Stadium1"));
}

const UnplayableOpponent kUnplayable[] = {
    {"AnUnknownTeam", "no such team", false},
    {"AHostWhoLeavesAsThePlayerJoins", nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(AnOpponent, BattleWith, testing::ValuesIn(kUnplayable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleTest, TheHelpIsReadAndClosedByGamepad) {
    ReachTheStake(50);
    MoveFocusTo(game, pad, GamepadButton::Left, "HELP");
    Press(GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ONLINE BATTLE MODE"); }, 120));
    EXPECT_EQ(Focused(), "GOT IT");
    Press(GamepadButton::East);
    ASSERT_TRUE(game.RunUntil([] { return Battle().IsInteractable(); }, 120));
}

/// A battle against another player of the game's own server, which pairs the two and so lets the
/// stakes be paid.
class RealBattleTest : public BattleTest {
protected:
    RealBattleTest() : BattleTest(/*fakeService=*/false) {}

    WireClient other{Engine::Get<BackendAddress>().url};
    Rival rival;

    /// Logs the other player in and hosts a room at the player's own rank, as its match-maker
    /// would.
    void HostTheOpponent(int bet) {
        other.LogIn("rival's phone");
        // The relay shows the name of the account, whatever its player publishes.
        other.Ask("SetDisplayName", {{"DisplayName", "Kestrel_77"}});
        const auto failed = rival.HostARoomForThePlayer(game, other, bet);
        ASSERT_FALSE(failed.has_value()) << *failed;
    }

    bool RivalHeard(const std::string& line) { return rival.Heard(game, line); }

    /// The rival pays its stake too, so that the server knows a battle between two stakes.
    void TheRivalPays(int bet) {
        const std::string mode = GameProfile::Instance()->selectedGameModeDefinition->itemName;
        ASSERT_EQ(
            other.Run("StartMatch", {{"GameMode", mode}, {"Difficulty", 1}, {"Fee", bet}})["Error"],
            Json());
    }

    /// A call of the rival's game on the battle's view.
    void RivalCalls(const char* method, RpcTarget target, const Json& args = Json::array()) {
        rival.client->SendRpc(GameSynchronizer::kViewId, method, args, target);
    }

    /// The rival, master of the room it hosted, pays and starts the match, which then runs here.
    void TheRivalStartsTheMatch(int bet) {
        ASSERT_NO_FATAL_FAILURE(TheRivalPays(bet));
        RivalCalls("OnPlayerReady", RpcTarget::AllBuffered);
        RivalCalls("OnStartMatch", RpcTarget::AllBuffered);
        ASSERT_TRUE(Until([] {
            const Global* global = Global::global();
            return global && global->gameSynchronizer && global->gameSynchronizer->isMatchRunning;
        }));
    }

    /// Frames in real time, with the rival's client kept alive.
    bool Until(const std::function<bool()>& condition) {
        return Within(
            game,
            [&] {
                rival.client->Service();
                return condition();
            },
            20);
    }
};

TEST_F(RealBattleTest, FindsTheHostedOpponentPaysTheStakeOnceAndLoadsTheStadium) {
    HostTheOpponent(50);
    ReachTheStake(50);
    const int before = Coins();
    const HeardSounds sounds;
    FindOpponent();
    EXPECT_TRUE(Battle().IsSearching());
    ASSERT_TRUE(Until(
        [] { return Battle().playerNodeOpponent->labelPlayerName->GetText() == "Kestrel_77"; }));
    EXPECT_FALSE(Battle().buttonPrev->IsInteractable()) << "no way back once the opponent is there";
    EXPECT_TRUE(sounds.Heard("ui/Searching"));
    EXPECT_TRUE(sounds.Heard("ui/OpponentFound"));
    EXPECT_FALSE(Battle().audioSourceSearching->IsPlaying()) << "the search sound stops";
    EXPECT_EQ(GameProfile::Instance()->matchResults.remotePlayerName, "Kestrel_77");
    ASSERT_TRUE(Until([] { return InScene("Level_Stadium1"); }));
    EXPECT_EQ(Coins(), before - 50);
    EXPECT_EQ(StartMatchCalls(), 1);
    EXPECT_EQ(GameProfile::Instance()->returnToMenuAfterGame, "MenuMatchResult");
}

TEST_F(RealBattleTest, AConnectionLostBeforeTheStadiumIsALossUntilTheTimeOutRefundsIt) {
    HostTheOpponent(50);
    ReachTheStake(50);
    FindOpponent();
    const int before = Coins();
    const PlayerAccountProfile& own = PlayerAccount::Instance()->userProfile;
    const int xp = own.xp(), games = own.gamesPlayed(), loses = own.losesTotal();
    ASSERT_TRUE(Until([] { return StartMatchCalls() > 0; }));
    ASSERT_NO_FATAL_FAILURE(TheRivalPays(50));
    // The connection ends without leaving the room, as when the network goes.
    Network().Realtime()->Disconnect();
    // The server has paid no refund yet, since the other side may still report its win: the
    // screen tells the give-up that the answer says, not a refund.
    ASSERT_TRUE(Until([&] { return game.Shows("(YOU GAVE UP)"); }));
    EXPECT_FALSE(game.Shows("DISCONNECT REFUND"));
    EXPECT_FALSE(InScene("Level_Stadium1"));
    ASSERT_TRUE(Until([] { return FindMenu<MenuMatchResult>()->buttonNext->IsInteractable(); }));
    EXPECT_EQ(Coins(), before - 50) << "the refund waits for the other side's report";
    const auto reports = BackendSpy::Current().FieldsOf("FinishedMatch");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["Dropped"], true) << "so that the server waits for the relay to see it";
    EXPECT_EQ(own.gamesPlayed(), games + 1) << "as the server counted it";
    EXPECT_EQ(own.losesTotal(), loses) << "the loss counts once the battle is settled";
    EXPECT_EQ(own.xp(), xp) << "no experience for a give-up";

    // The other side never reports, so the stake comes back after the time-out.
    WireClient self{Engine::Get<BackendAddress>().url};
    self.ticket = Backend::Current().sessionTicket;
    Engine::Get<Clock>().Advance(std::chrono::seconds(61));
    EXPECT_TRUE(Until([&] { return self.Ask("GetInventory")["VirtualCurrency"]["CN"] == before; }))
        << "the stake came back";
}

TEST_F(RealBattleTest, AnOpponentWhoLeavesTheMatchLeavesThePotToThePlayer) {
    HostTheOpponent(50);
    ReachTheStake(50);
    const int before = Coins();
    const PlayerAccountProfile& own = PlayerAccount::Instance()->userProfile;
    const int wins = own.winsTotal();
    FindOpponent();
    ASSERT_TRUE(Until([] { return InScene("Level_Stadium1"); }));
    // The rival starts the match and then gives it up at 0:0.
    ASSERT_NO_FATAL_FAILURE(TheRivalStartsTheMatch(50));
    RivalCalls("OnLeaveGame", RpcTarget::Others);
    rival.client->LeaveRoom(false);
    // The whistle ends the match for the player who stayed, and the statistics lead on.
    ASSERT_TRUE(Until([] { return CanTap("MENU"); }));
    game.Tap("MENU");
    ASSERT_TRUE(Until([&] { return game.Shows("YOU WON THE MATCH\nOPPONENT GAVE UP"); }));
    ASSERT_TRUE(Until([] { return FindMenu<MenuMatchResult>()->buttonNext->IsInteractable(); }));
    EXPECT_EQ(Coins(), before + 50) << "both stakes, as the result screen flew them in";
    EXPECT_EQ(own.winsTotal(), wins + 1);
}

// The rival's own match is over in its first turn, which lasts all of its clock, and it leaves
// once the time after its final score is over, which the server takes as the normal end of the
// battle: the player's match ends there, and the result is the draw that the server settles, with
// the stake back.
TEST_F(RealBattleTest, AnOpponentWhoLeavesAtTheEndOfItsTimeLeavesTheResultToTheScores) {
    HostTheOpponent(50);
    ReachTheStake(50);
    const int before = Coins();
    FindOpponent();
    ASSERT_TRUE(Until([] { return InScene("Level_Stadium1"); }));
    ASSERT_NO_FATAL_FAILURE(TheRivalStartsTheMatch(50));
    Engine::Get<Clock>().Advance(server::kTurnTime + server::kStreamLead);
    game.RunFrames(1);
    RivalCalls("OnTimeOver", RpcTarget::Others);
    RivalCalls("OnFinalScore", RpcTarget::Others, Json::array({0, 0, 0, 0, 0}));
    RivalCalls("OnChangeTurn", RpcTarget::AllViaServer);
    ASSERT_TRUE(Until([] { return Network().localPlayer->hasTurn; }));

    // The player plays on while the rival's time after its final score passes; then the rival
    // reports the draw that it saw, and leaves.
    Engine::Get<Clock>().Advance(std::chrono::seconds(181));
    game.RunFrames(1);
    ASSERT_EQ(other.Run("FinishedMatch",
                        {{"Score1", 0}, {"Score2", 0}, {"Stats1", 200}, {"Stats2", 200}})["Error"],
              Json());
    rival.client->LeaveRoom(false);
    ASSERT_TRUE(Until([] { return CanTap("MENU"); }));
    game.Tap("MENU");
    ASSERT_TRUE(Until([] {
        const MenuMatchResult* screen = FindMenu<MenuMatchResult>();
        return screen && screen->buttonNext->IsInteractable();
    }));
    EXPECT_TRUE(game.Shows("IT'S A DRAW"));
    EXPECT_FALSE(game.Shows("YOU WON THE MATCH"));
    WireClient self{Engine::Get<BackendAddress>().url};
    self.ticket = Backend::Current().sessionTicket;
    EXPECT_EQ(self.Ask("GetInventory")["VirtualCurrency"]["CN"], before) << "each stake came back";
    EXPECT_EQ(Coins(), before) << "the balance that the game shows";
}

}  // namespace
}  // namespace dravelin
