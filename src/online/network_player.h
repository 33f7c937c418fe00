#pragma once

#include <optional>
#include <string>

#include "framework/core/defs.h"
#include "platform/render/texture.h"

namespace dravelin {

class TeamDefinition;

/// One participant of the current room, as the network manager knows it.
class GameEngineNetworkPlayer {
public:
    enum class ConnectionState { Connected = 0, Disconnected = 1 };

    virtual ~GameEngineNetworkPlayer() = default;

    /// The service's actor number.
    int id = 0;
    /// The participant in the realtime client, by its actor number; empty for a record that stands
    /// for nobody there.
    std::optional<int> realtimePlayer;
    /// From the participant's properties.
    std::string backendId;
    /// The participant's name on the service.
    std::string name;
    bool isLocal = false;
    ConnectionState connectionState = ConnectionState::Connected;
    /// Once gone from a battle's room: whether the server took the leave as the normal end of the
    /// battle, or as a give-up; unset where it did not say.
    std::optional<bool> leftAtTheEnd;
};

/// The game's participant record.
class NetworkPlayer : public GameEngineNetworkPlayer {
public:
    TeamDefinition* teamDefinition = nullptr;
    int rank = 1;
    /// Its device simulates the match.
    bool hasTurn = false;
    bool isReady = false;
    bool isOpponent = false;
    bool hasFinished = false;
    bool instantiated = false;
    bool revenge = false;
    bool leftGame = false;
    bool paidFee = false;
    bool skippedIntro = false;
    bool timeOver = false;
    bool preWin = false;
    /// What is left of its turn time, in sixtieths of a second.
    float timer = Defs::kOnlineMatchTime;
    int bet = 0;
    int score = 0;
    TextureRef spriteProfilePicture;
    std::string avatarURL;
    /// An ISO country code.
    std::string location;
    /// Kept by the manager as the room's master client changes.
    bool isMasterClient = false;
};

}  // namespace dravelin
