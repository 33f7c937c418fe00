#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/game_engine.h"
#include "online/chat/challenge_request.h"
#include "online/chat/chat_friend.h"
#include "online/connection_settings.h"
#include "online/network_listener.h"
#include "online/network_player.h"

namespace dravelin {

/// The connection to the realtime service. It is never made, so there is no opponent, and the chat
/// never reports a friend online.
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

    // Friends on the chat

    /// Created when absent. Without a chat connection the friend stays offline.
    std::shared_ptr<GameEngineChatFriend> AddChatFriend(const std::string& userID) {
        if (auto known = GetChatFriend(userID)) return known;
        return chatFriends.emplace_back(
            std::make_shared<GameEngineChatFriend>(GameEngineChatFriend{userID}));
    }
    /// Null for someone who is not a chat friend.
    std::shared_ptr<GameEngineChatFriend> GetChatFriend(const std::string& userID) const {
        const auto found = std::ranges::find(chatFriends, userID, &GameEngineChatFriend::userID);
        return found == chatFriends.end() ? nullptr : *found;
    }
    std::vector<std::shared_ptr<GameEngineChatFriend>> chatFriends;

    // Listeners

    /// A listener added twice hears everything twice.
    void AddListener(IGameEngineNetworkManagerListener* listener) { listeners.push_back(listener); }
    /// Removes the first registration.
    void RemoveListener(IGameEngineNetworkManagerListener* listener) {
        if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) {
            listeners.erase(found);
        }
    }
    std::vector<IGameEngineNetworkManagerListener*> listeners;
};

}  // namespace dravelin
