/*
 * Lists the pictures of online battles, from choosing a team and a stake to the match and its
 * result. Most opponents live on a FakeRealtimeService in memory, which a driver's prepare step
 * installs and OnFakeService::service then points to. The paying shot instead meets a rival on the
 * real server. A second client acts only when its Service is called, so loops that wait for it run
 * game frames and Service in turn. Helpers build on one another: OpenStake opens the team choice
 * first, and the shots go on from there.
 */
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"
#include "framework/storage/storage.h"
#include "menus/staged_result.h"
#include "online/battle/battle_panels.h"
#include "online/battle/menu_online_match.h"
#include "online/battle/menu_online_team_select.h"
#include "online/game_synchronizer.h"
#include "online/multiplayer_result.h"
#include "online/network_manager.h"
#include "online/sync_stream.h"
#include "platform/services/backend_address.h"
#include "shots.h"
#include "support/account_driver.h"
#include "support/fake_realtime.h"
#include "support/match_driver.h"
#include "support/menu_steps.h"
#include "support/realtime_peer.h"
#include "support/realtime_rival.h"
#include "support/wire_client.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// The base type is enough here, since menus are found by type with FindMenu.
GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }

/// The game meets others on a realtime service in memory, on which a second client hosts a room.
struct OnFakeService {
    // Not owned, and null until a prepare step has run. Each shot that uses the fake service
    // installs a new one and overwrites this pointer.
    static inline FakeRealtimeService* service = nullptr;
    // Kept beyond HostARoom, because the room needs its host for as long as the game searches and
    // shows the opponent.
    static inline std::unique_ptr<FakeRealtimeClient> opponent;

    static DriverOptions Options() {
        DriverOptions options = WithMenus();
        options.prepare = [] { service = &FakeRealtimeService::Install(); };
        return options;
    }

    static void HostARoom() {
        // Taken from the local player's own experience, so that the room fits the search whatever
        // rank the player has.
        const int rank = GameProfile::Instance()->rankDefinition.xpToRank(
            PlayerAccount::Instance()->userProfile.xp());
        opponent = service->MakeClient();
        opponent->Connect({"", "", "1.0.0"});
        // The client handles its connection here, before it goes on to describe its player and ask
        // for a room.
        opponent->Service();
        // The last team by name in the first quick game. Both lists must have at least one entry.
        const TeamDefinition& team =
            *GameProfile::Instance()->GetQuickGameDefinitions().front()->TeamsSortedName().back();
        opponent->SetLocalPlayer(
            "Kestrel_77",
            {{"Rank", rank + 3}, {"Bet", 50}, {"Location", "BR"}, {"Team", team.uniqueID}});
        RealtimeRoomOptions room;
        room.maxPlayers = 2;
        // The room carries the player's plain rank, while the opponent's card shows three more:
        // for rank 4 the room says 4 and the card 7. Listing the property for the lobby makes it
        // visible to a search from outside the room.
        room.customRoomProperties = {{"C0", rank}};
        room.customRoomPropertiesForLobby = {"C0"};
        opponent->CreateRoom("", room);
        opponent->Service();
    }
};

void OpenTeamSelect(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    Menus().ShowMenu(FindMenu<MenuOnlineTeamSelect>());
    game.RunSeconds(1);
}

void OpenStake(GameDriver& game) {
    OpenTeamSelect(game);
    // Stored as the last bet before the panel opens, so that it comes up with 50 chosen. HostARoom
    // gives its player the same stake.
    GameEngineStorage::Instance()->plist.setInt(PanelBet::kLastBetKey, 50);
    game.Tap("NEXT");
    game.RunSeconds(1);
}

Shot OnTheService(std::string name, bool withOpponent, float seconds) {
    return {std::move(name),
            [withOpponent, seconds](GameDriver& game) {
                OpenStake(game);
                // The room must exist before the search begins. Without an opponent the search
                // finds nothing and the picture shows it still going on.
                if (withOpponent) OnFakeService::HostARoom();
                game.Tap("FIND OPPONENT");
                game.RunSeconds(seconds);
                return game.Screenshot();
            },
            OnFakeService::Options()};
}

/// The stake paid on both sides, against a second player of the real server who hosts a room at
/// the player's rank, as its match-maker would.
Picture WhileThePotIsPaid(GameDriver& game) {
    OpenStake(game);
    WireClient other{Engine::Get<BackendAddress>().url};
    other.LogIn("rival's phone");
    Rival rival;
    // The result is empty on success and otherwise holds the reason, which ends the shot.
    if (const auto failed = rival.HostARoomForThePlayer(game, other, 50)) {
        throw std::runtime_error(*failed);
    }
    game.Tap("FIND OPPONENT");
    const auto paying = [&] {
        // The rival is served within the condition itself, so its side of the payment moves on
        // with each check while the game runs.
        rival.client->Service();
        return FindMenu<MenuOnlineMatch>()->paymentInProgress;
    };
    if (!Within(game, paying, 20)) throw std::runtime_error("the stake was never paid");
    // Leaves the payment time to appear on the screen, but is short enough to catch it under way.
    game.RunSeconds(1.2f);
    return game.Screenshot();
}

/// Of the battle before its picture: two and a half seconds.
constexpr int kShownFrames = 150;

/// The opponent's attack as its device would stream it: its side pushing up in three lines with the
/// ball at the front, the other side falling back, both moving on a little each second.
SyncData AnAttack(float seconds) {
    // Lengthwise and across, in the sender's own half-pitch measures.
    constexpr std::array<Vec2, SyncData::kTeamSize> kShape{{{-46, 0},
                                                            {-22, -20},
                                                            {-24, -7},
                                                            {-24, 7},
                                                            {-22, 20},
                                                            {-4, -16},
                                                            {-6, 0},
                                                            {-4, 16},
                                                            {14, -18},
                                                            {18, 0},
                                                            {14, 18}}};
    // The lines move up three units a second. After 2 seconds the foremost figure has gone from 18
    // to 24, its marker stands at 24 + 6 = 30 and the ball at 25.
    const float push = 3 * seconds;
    SyncData state;
    // The figures are optional in the data and have to be created before anything is written
    // through them.
    state.figures.emplace();
    for (int i = 0; i < SyncData::kTeamSize; ++i) {
        const Vec2 spot = kShape[static_cast<std::size_t>(i)];
        const bool keeper = i == 0;
        // The keeper stays on his line while the others advance. The shape's second number goes
        // into the third coordinate, and the middle one stays 0, on the ground.
        state.figures->stickPositions[i] = {keeper ? spot.x : spot.x + push, 0, spot.y};
        state.figures->stickRotations[i] = 90;
        // The other side's figures follow the sender's in the same arrays, so figure 9 and its
        // marker are kTeamSize places apart. The other keeper mirrors this one, at 46 for -46.
        const int marker = SyncData::kTeamSize + i;
        state.figures->stickPositions[marker] = {keeper ? -spot.x : spot.x + push + 6, 0,
                                                 spot.y * 0.8f + 3};
        state.figures->stickRotations[marker] = 270;
    }
    // Index 9 is the foremost figure of the shape, and the ball goes one unit ahead of it.
    state.ballPosition = state.figures->stickPositions[9] + Vec3(1, 0.11f, 0);
    return state;
}

/// A battle in the stadium against a second client of the fake service, which says that it is
/// ready and, as the room's master, starts the battle. The game hosts when it plays first.
Picture InTheBattle(GameDriver& driver, bool hosting) {
    LogIn(driver);
    NetworkManager& manager = *NetworkManager::Instance();
    // The game has to be connected, with a few frames to handle it, before it can create or join a
    // room.
    manager.Connect();
    driver.RunFrames(2);
    FakeRealtimePeer peer(*OnFakeService::service);
    peer.client->SetLocalPlayer("Kestrel_77", {{"Rank", 4}, {"Location", "BR"}, {"Bet", 50}});
    // Whoever creates the room is its master. The peer joins the game's room by name when the game
    // hosts; otherwise the game joins the peer's.
    if (hosting) {
        manager.CreateRoom();
        driver.RunFrames(2);
        peer.client->JoinOrCreateRoom(manager.Realtime()->RoomName(), {.maxPlayers = 2});
    } else {
        JoinPeersRoom(peer, manager, driver);
    }
    peer.client->Service();
    driver.RunFrames(2);
    // Set before the match starts, and equal to the stake that the peer announces.
    GameProfile::Instance()->selectedBet = 50;
    Game& game = StartMatch(driver, {.mode = GameMode::Online});
    const auto send = [&peer](const std::string& method) {
        // Buffered calls also reach a client that joins later.
        peer.client->SendRpc(GameSynchronizer::kViewId, method, Json::array(),
                             RpcTarget::AllBuffered);
    };
    // 3600 frames, or a minute at 60 frames a second, after which the shot gives up.
    constexpr int kStartFrameLimit = 60 * 60;
    for (int frame = 0; frame < kStartFrameLimit && !game.gameSynchronizer->isMatchRunning;
         ++frame) {
        // Repeated every half second, so that a call sent before the match could take it is
        // followed by another. Only a peer that is master also starts the match.
        if (frame % 30 == 0) {
            send("OnPlayerReady");
            if (!hosting) send("OnStartMatch");
        }
        driver.RunFrames(1);
        peer.client->Service();
    }
    if (!game.gameSynchronizer->isMatchRunning) throw std::runtime_error("the battle never began");
    float streamTime = 0;
    for (int frame = 0; frame < kShownFrames; ++frame) {
        // When the game hosts it plays its own turn, so there is nothing to stream. When it
        // watches, each frame gets a new state, and after 150 frames the attack has moved up 3 *
        // 2.5 = 7.5 units.
        if (!hosting) {
            streamTime += 1.0f / 60;
            peer.client->SendRpc(GameSynchronizer::kViewId, "ReceiveSyncData",
                                 EncodeSyncData(AnAttack(streamTime), streamTime),
                                 RpcTarget::Others);
        }
        driver.RunFrames(1);
        peer.client->Service();
    }
    return driver.Screenshot();
}

DriverOptions InTheStadium() {
    // Without the menu options of the other shots, because InTheBattle starts the match directly.
    DriverOptions options;
    options.prepare = [] { OnFakeService::service = &FakeRealtimeService::Install(); };
    return options;
}

}  // namespace

Shots BattleShots() {
    return {
        {"battle-team-select",
         [](GameDriver& game) {
             OpenTeamSelect(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"battle-stake",
         [](GameDriver& game) {
             OpenStake(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"battle-help",
         [](GameDriver& game) {
             OpenStake(game);
             game.Tap("HELP");
             game.RunSeconds(0.6f);
             return game.Screenshot();
         },
         WithMenus()},
        OnTheService("battle-searching", false, 1.5f),
        OnTheService("battle-opponent-found", true, 0.7f),
        {"battle-paying", WhileThePotIsPaid, WithMenus()},
        {"battle-connection",
         [](GameDriver& game) {
             OpenStake(game);
             // Set once the stake is open and before the search starts, so the refusal meets the
             // connection that this tap makes.
             OnFakeService::service->refuseConnections = DisconnectCause::ExceptionOnConnect;
             game.Tap("FIND OPPONENT");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         OnFakeService::Options()},
        {"battle-match-turn", [](GameDriver& game) { return InTheBattle(game, true); },
         InTheStadium()},
        {"battle-match-watching", [](GameDriver& game) { return InTheBattle(game, false); },
         InTheStadium()},
        {"battle-result-refund",
         [](GameDriver& game) {
             PassTheGate(game);
             auto battle = std::make_shared<MultiplayerResult>();
             battle->reason = MultiplayerResult::Reason::GiveUpLocal;
             battle->refundableDisconnect = true;
             // The result has to be in the profile before the return from the match, which then
             // shows it. Its reason, the local player giving up, agrees with gaveUp below.
             GameProfile::Instance()->multiplayerResult = battle;
             staged::ReturnFromMatch(
                 game, {.home = 1, .away = 1, .mode = GameMode::Online, .gaveUp = true});
             game.RunSeconds(1.2f);
             return game.Screenshot();
         },
         WithMenus()},
        {"battle-result-win",
         [](GameDriver& game) {
             PassTheGate(game);
             // An ordinary win of 3 to 1, for which this shot sets no special battle result.
             staged::ReturnFromMatch(game, {.home = 3, .away = 1, .mode = GameMode::Online});
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
