#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/storage/storage.h"
#include "menus/staged_result.h"
#include "online/battle/battle_panels.h"
#include "online/battle/menu_online_match.h"
#include "online/battle/menu_online_team_select.h"
#include "online/multiplayer_result.h"
#include "shots.h"
#include "support/fake_realtime.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

GameEngineMenuManager& Menus() { return *GameEngineMenuManager::menuManager(); }

/// The game meets others on a realtime service in memory, on which a second client hosts a room.
struct OnFakeService {
    static inline FakeRealtimeService* service = nullptr;
    static inline std::unique_ptr<FakeRealtimeClient> opponent;

    static DriverOptions Options() {
        DriverOptions options = WithMenus();
        options.prepare = [] { service = &FakeRealtimeService::Install(); };
        return options;
    }

    static void HostARoom() {
        const int rank = GameProfile::Instance()->rankDefinition.xpToRank(
            PlayerAccount::Instance()->userProfile.xp());
        opponent = service->MakeClient();
        opponent->Connect({"", "", "1.0.0"});
        opponent->Service();
        const TeamDefinition& team =
            *GameProfile::Instance()->GetQuickGameDefinitions().front()->TeamsSortedName().back();
        opponent->SetLocalPlayer(
            "Kestrel_77",
            {{"Rank", rank + 3}, {"Bet", 50}, {"Location", "BR"}, {"Team", team.uniqueID}});
        RealtimeRoomOptions room;
        room.maxPlayers = 2;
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
    GameEngineStorage::Instance()->plist.setInt(PanelBet::kLastBetKey, 50);
    game.Tap("NEXT");
    game.RunSeconds(1);
}

Shot OnTheService(std::string name, bool withOpponent, float seconds) {
    return {std::move(name),
            [withOpponent, seconds](GameDriver& game) {
                OpenStake(game);
                if (withOpponent) OnFakeService::HostARoom();
                game.Tap("FIND OPPONENT");
                game.RunSeconds(seconds);
                return game.Screenshot();
            },
            OnFakeService::Options()};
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
        OnTheService("battle-paying", true, 2.5f),
        {"battle-connection",
         [](GameDriver& game) {
             OpenStake(game);
             OnFakeService::service->refuseConnections = DisconnectCause::ExceptionOnConnect;
             game.Tap("FIND OPPONENT");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         OnFakeService::Options()},
        {"battle-result-refund",
         [](GameDriver& game) {
             PassTheGate(game);
             auto battle = std::make_shared<MultiplayerResult>();
             battle->reason = MultiplayerResult::Reason::GiveUpLocal;
             battle->refundableDisconnect = true;
             GameProfile::Instance()->multiplayerResult = battle;
             staged::ReturnFromMatch(game, {.mode = GameMode::Online, .gaveUp = true});
             game.RunSeconds(1.2f);
             return game.Screenshot();
         },
         WithMenus()},
        {"battle-result-win",
         [](GameDriver& game) {
             PassTheGate(game);
             staged::ReturnFromMatch(game, {.home = 3, .away = 1, .mode = GameMode::Online});
             game.RunSeconds(1.5f);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
