#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "framework/core/game_engine.h"
#include "online/chat/challenge_request.h"
#include "online/connection_settings.h"
#include "online/network_player.h"

namespace dravelin {

/// The connection to the realtime service. It is never made, so there is no opponent.
class NetworkManager : public GameEngineSingleton<NetworkManager> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNetworkManager"};

    std::shared_ptr<NetworkPlayer> localPlayer = std::make_shared<NetworkPlayer>();
    std::shared_ptr<NetworkPlayer> opponentPlayer = std::make_shared<NetworkPlayer>();

    // From title data
    CloudRegionCode connectRegionCode = CloudRegionCode::none;
    ConnectionProtocol connectProtocol = ConnectionProtocol::Udp;
    int maxResendsBeforeDisconnect = 0;
    int quickResends = 0;

    /// Seconds that the connection is kept while the game is in the background.
    float backgroundTimeOut = 0;

    bool IsSupported() const { return GameEngine::RequireBuildConfiguration().usesRealtime; }
    bool IsConnected() const { return false; }
    /// After every login.
    void PlayerAccountChanged() {}
    void Disconnect() {}
    void ResumeMessageQueue() {}
    /// Takes effect on the next connection.
    void SetBackgroundTimeOut(float seconds) { backgroundTimeOut = seconds; }

    /// Oldest first.
    std::deque<GameEngineChallengeRequest> challengeRequests;
    /// Takes the oldest from the queue.
    std::optional<GameEngineChallengeRequest> GetChallengeRequest() {
        if (challengeRequests.empty()) return std::nullopt;
        GameEngineChallengeRequest oldest = std::move(challengeRequests.front());
        challengeRequests.pop_front();
        return oldest;
    }
};

}  // namespace dravelin
