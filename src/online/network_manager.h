#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "framework/core/singleton.h"
#include "online/chat/challenge_request.h"
#include "online/network_player.h"

namespace dravelin {

/// The connection to the realtime service. It is never made, so there is no opponent.
class NetworkManager : public GameEngineSingleton<NetworkManager> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNetworkManager"};

    std::shared_ptr<NetworkPlayer> localPlayer = std::make_shared<NetworkPlayer>();
    std::shared_ptr<NetworkPlayer> opponentPlayer = std::make_shared<NetworkPlayer>();

    void Disconnect() {}
    void ResumeMessageQueue() {}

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
