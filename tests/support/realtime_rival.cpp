/*
 * Drives a second client of the realtime server from inside a test. The listener's callbacks
 * append lines to `heard`, and `Heard` services the client between game frames until the newest
 * line matches, which turns connecting and creating a room into blocking steps taken in order.
 */
#include "support/realtime_rival.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"

namespace dravelin {

bool Rival::Heard(GameDriver& game, const std::string& line) {
    return Within(game, [&] {
        client->Service();
        // Only the newest entry counts: a line that another one has already followed no longer
        // matches, and a matching last entry from before the call ends the wait at once.
        return !heard.empty() && heard.back() == line;
    });
}

std::optional<std::string> Rival::HostARoomForThePlayer(GameDriver& game, const WireClient& other,
                                                        int bet) {
    client->SetListener(this);
    const std::string version = GameEngine::RequireBuildConfiguration().gameVersionMultiplayerBase;
    if (!client->Connect({other.url, other.ticket, version})) return "the rival could not connect";
    if (!Heard(game, "Master")) return "the rival never reached the server";
    const int rank = GameProfile::Instance()->rankDefinition.xpToRank(
        PlayerAccount::Instance()->userProfile.xp());
    // Needs at least one quick game definition, with at least one team; the last team by name is
    // taken.
    const TeamDefinition& team =
        *GameProfile::Instance()->GetQuickGameDefinitions().front()->TeamsSortedName().back();
    client->SetLocalPlayer("Kestrel_77", {{"Rank", rank},
                                          {"Bet", bet},
                                          {"Location", "BR"},
                                          {"BackendId", other.playerId},
                                          {"Team", team.uniqueID}});
    client->CreateRoom("", {.maxPlayers = 2,
                            .customRoomProperties = {{"C0", rank}},
                            .customRoomPropertiesForLobby = {"C0"}});
    if (!Heard(game, "Room")) return "the rival has no room";
    return std::nullopt;
}

}  // namespace dravelin
