#pragma once

#include <string>
#include <vector>

#include "platform/formats/json_fwd.h"

namespace dravelin {

class NetworkPlayer;
struct RealtimeTimeToFinish;
enum class DisconnectCause;
struct GameEngineChallengeRequest;
struct GameEngineChatFriend;
struct GameEngineChatMessage;

/// What the network manager tells its listeners.
class IGameEngineNetworkManagerListener {
public:
    virtual void OnNetworkConnected() {}
    virtual void OnNetworkConnectedMaster() {}
    virtual void OnNetworkDisconnected() {}
    virtual void OnNetworkConnectFailed(DisconnectCause /*cause*/) {}
    virtual void OnNetworkLobbyJoined(const std::string& /*name*/) {}
    virtual void OnNetworkLobbyStatisticsUpdated() {}
    virtual void OnNetworkRoomJoinRandomFailed(int /*errorCode*/) {}
    virtual void OnNetworkRoomJoinFailed(int /*errorCode*/) {}
    virtual void OnNetworkRoomJoined() {}
    virtual void OnNetworkPlayerJoined(NetworkPlayer& /*player*/) {}
    virtual void OnNetworkPlayerDisconnected(NetworkPlayer& /*player*/) {}
    /// What the server says of the other side's time to finish once this side's match is over.
    virtual void OnNetworkTimeToFinish(const RealtimeTimeToFinish& /*time*/) {}
    virtual void OnChatGetMessages(const std::string& /*channelName*/,
                                   const std::vector<std::string>& /*senders*/,
                                   const Json& /*messages*/) {}
    virtual void OnChatPrivateMessage(const GameEngineChatMessage& /*chatMessage*/) {}
    virtual void OnChatConnected() {}
    virtual void OnChatOnlineStatusChanged(const GameEngineChatFriend& /*chatFriend*/) {}
    virtual void OnChallengeRequestReceived(const GameEngineChallengeRequest& /*request*/) {}
    virtual void OnChallengeRequestAborted(const GameEngineChallengeRequest& /*request*/) {}
    virtual void OnChallengeRequestRejected(const GameEngineChallengeRequest& /*request*/,
                                            const std::string& /*reason*/) {}
    virtual void OnMatchPropertiesReceived() {}
    virtual void OnNetworkRPC(const std::string& /*message*/, const Json& /*param*/) {}
    virtual void OnLeftRoom() {}

protected:
    ~IGameEngineNetworkManagerListener() = default;
};

/// This game's listeners hear nothing more.
using INetworkManagerListener = IGameEngineNetworkManagerListener;

}  // namespace dravelin
