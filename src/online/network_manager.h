#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "online/chat/challenge_request.h"
#include "online/chat/chat_friend.h"
#include "online/connection_settings.h"
#include "online/network_listener.h"
#include "online/network_player.h"
#include "platform/formats/json_fwd.h"

namespace dravelin {

class ChatClient;
class NetworkManager;
class RankDefinition;
class TeamDefinition;
class RealtimeClient;
struct OpponentCard;
struct RealtimeParticipant;
enum class RpcTarget;
struct GameEngineChatMessage;

/// An empty marker; nothing reads it.
class NetworkingPeerModifiedByBrenvoltix {};

/// The one connection of the game to the realtime service and its chat: rooms and their members,
/// remote calls, and a fan-out of every event to the listeners.
class GameEngineNetworkManager : public GameEngineSingleton<NetworkManager> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineNetworkManager"};
    /// The view that carries "OnRPC".
    static constexpr int kViewId = 999;

    GameEngineNetworkManager();
    ~GameEngineNetworkManager() override;

    /// In registration order.
    std::vector<INetworkManagerListener*> listeners;
    /// The room's members by actor number; those who left stay, marked Disconnected.
    std::map<int, std::shared_ptr<NetworkPlayer>> players;
    /// Null outside a room.
    std::shared_ptr<NetworkPlayer> localPlayer;
    /// Null until `ConnectChat`.
    std::unique_ptr<ChatClient> chatClient;
    std::vector<std::shared_ptr<GameEngineChatFriend>> chatFriends;
    /// Incoming, oldest first.
    std::deque<GameEngineChallengeRequest> challengeRequests;
    // From title data
    CloudRegionCode connectRegionCode = CloudRegionCode::none;
    ConnectionProtocol connectProtocol = ConnectionProtocol::Udp;
    int maxResendsBeforeDisconnect = 0;
    int quickResends = 0;
    std::string lastChatUser;
    int reconnectTries = 0;
    int chatOnlineStatus = GameEngineChatFriend::kOnline;
    std::string chatOnlineMessage = "Online";
    DisconnectCause lastDisconnectCause{};
    NetworkingPeerModifiedByBrenvoltix dummy;
    /// The last negotiated.
    std::unique_ptr<Json> matchProperties;

    void OnCreate() override;
    void OnFrame() override;

    virtual void AddListener(INetworkManagerListener* listener);
    virtual void RemoveListener(INetworkManagerListener* listener);
    INetworkManagerListener* GetListener(int index, bool& indexOk) const;
    void LogListeners() const {}
    /// After every backend login.
    virtual void PlayerAccountChanged() {}
    virtual bool IsSupported() const;
    virtual void Connect();
    virtual void ConnectChat(const std::string& userID);
    /// Every 5 s: brings a dropped chat back.
    virtual void CheckConnection();
    /// Created when absent; null without a chat client.
    virtual std::shared_ptr<GameEngineChatFriend> AddChatFriend(const std::string& userID);
    /// Null for someone who is not a chat friend.
    virtual std::shared_ptr<GameEngineChatFriend> GetChatFriend(const std::string& userID) const;
    virtual void Disconnect();

    // What the realtime client reports
    virtual void OnDisconnectedFromRealtime();
    virtual void OnConnectedToRealtime();
    virtual void OnConnectedToMaster();
    virtual void OnFailedToConnectToRealtime(DisconnectCause cause);
    virtual void OnConnectionFail(DisconnectCause cause);

    virtual bool IsConnected() const;
    virtual bool IsConnectedAndReady() const;
    virtual void JoinLobby(const std::string& lobbyName, int lobbyType = 0);
    virtual void OnJoinedLobby();
    virtual void OnLobbyStatisticsUpdate();
    /// -1 without statistics, or for a lobby they do not list.
    virtual int GetPlayerCountInLobby(const std::string& lobbyName) const;
    /// Players of this game version online; -1 before the service has said.
    int GetPlayersOnline() const;
    virtual void OnLeftRoom();
    virtual void LeaveRoom();
    virtual void JoinRandomRoom(const Json& expectedCustomRoomProperties, int expectedMaxPlayers,
                                int matchingType, const std::string& lobby,
                                const std::string& sqlLobbyFilter,
                                const std::vector<std::string>& expectedUsers);
    virtual void OnRealtimeRandomJoinFailed(int code, const std::string& message);
    virtual void OnRealtimeJoinRoomFailed(int code, const std::string& message);
    /// The room's custom properties and those the lobby lists come in `roomOptions`.
    virtual void CreateRoom(const std::string& roomName, int maxPlayers, const std::string& lobby,
                            const Json* roomOptions,
                            const std::vector<std::string>& lobbyProperties);
    virtual void OnJoinedRoom();
    virtual void OnRealtimePlayerConnected(const RealtimeParticipant& participant);
    virtual void OnNetworkPlayerJoined(NetworkPlayer& player);
    virtual void OnRealtimePlayerDisconnected(const RealtimeParticipant& participant);
    virtual void OnNetworkPlayerDisconnected(NetworkPlayer& player);
    virtual void OnTimeToFinish(const RealtimeTimeToFinish& time);
    virtual NetworkPlayer* GetPlayer(int id) const;
    virtual int CountPlayers() const;
    virtual void Reset();
    virtual void PauseMessageQueue();
    virtual void ResumeMessageQueue();
    virtual std::string GetConnectedRegion() const;
    /// Also for connections made later.
    void SetBackgroundTimeOut(float seconds);
    float BackgroundTimeOut() const { return backgroundTimeOut_; }

    // The chat
    virtual void DebugReturn(int /*level*/, const std::string& /*message*/) {}
    virtual void OnDisconnected();
    virtual void OnConnected();
    virtual void UpdateChatFriends();
    virtual void SetChatOnlineStatus(int status, const std::string& statusMessage);
    virtual void OnChatStateChange(int /*state*/) {}
    virtual void OnGetMessages(const std::string& channelName,
                               const std::vector<std::string>& senders, const Json& messages);
    virtual void OnPrivateMessage(const std::string& sender, const Json& message,
                                  const std::string& channelName);
    virtual void OnSubscribed(const std::vector<std::string>& /*channels*/,
                              const std::vector<bool>& /*results*/) {}
    virtual void OnUnsubscribed(const std::vector<std::string>& /*channels*/) {}
    virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                                const Json& message);
    void OnUserSubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}
    void OnUserUnsubscribed(const std::string& /*channel*/, const std::string& /*user*/) {}

    void SendChallengeRequest(GameEngineChallengeRequest& request);
    void SendIgnoreChallengeRequest(GameEngineChallengeRequest& request, const std::string& reason);
    void SendAbortChallengeRequest(GameEngineChallengeRequest& request);
    /// Takes the oldest from the queue.
    std::optional<GameEngineChallengeRequest> GetChallengeRequest();
    void SendChallengeRequestInvitationPush(const std::string& playerID);

    virtual void BuildMatchProperties(Json& properties);
    /// The master client only; nothing calls it.
    virtual void NegotiateMatchProperties();
    virtual void OnMatchPropertiesReceived();
    virtual void OnReceivedChallengeMessage(const GameEngineChatMessage& message);
    virtual void SendPrivateMessage(const GameEngineChatMessage& message);

    /// "OnRPC" on the manager's own view.
    void SendRPC(const std::string& message, const Json& param, RpcTarget targets);
    void OnRPC(const std::string& message, const Json& param, int senderActor);
    /// Drops the player's buffered calls from the room.
    void RemoveRPCs(const NetworkPlayer& player);

    /// Remote calls to any view; the match's synchroniser sends and hears through these.
    void SendViewRPC(int viewId, const std::string& method, const Json& args, RpcTarget targets);
    /// A view's calls reach `handler` until it is removed. Calls that came for the view before it
    /// had a handler, in this room, reach it on the next frame in which messages are dispatched:
    /// the other device may reach the stadium first and start talking to a synchroniser that this
    /// one has not made yet.
    using ViewHandler =
        std::function<void(const std::string& method, int senderActor, const Json& args)>;
    void SetViewHandler(int viewId, ViewHandler handler);
    void RemoveViewHandler(int viewId);

    /// The realtime client; null when the build has no realtime service.
    RealtimeClient* Realtime() const { return realtime_.get(); }
    bool IsMasterClient() const;

protected:
    /// Runs `call` on a copy of the listeners, in registration order.
    template <class Call>
    void FanOut(const Call& call) {
        const auto copy = listeners;
        for (INetworkManagerListener* listener : copy) call(*listener);
    }
    std::shared_ptr<NetworkPlayer> AddPlayer(const RealtimeParticipant& participant);

private:
    class RealtimeEvents;
    class ChatEvents;
    void OnMasterClientSwitched(int actor);
    /// Every remote call that arrives; those to the manager's own view go to `OnRPC`.
    void OnViewRpc(int viewId, const std::string& method, int senderActor, const Json& args);
    /// Made on the first `Connect`, from the installed `RealtimeServices`.
    RealtimeClient* MakeRealtimeClient();
    /// From the installed `ChatServices`; null without them.
    std::unique_ptr<ChatClient> MakeChatClient();

    std::unique_ptr<RealtimeClient> realtime_;
    /// A chat client replaced inside one of its own callbacks lives until the next frame.
    std::vector<std::unique_ptr<ChatClient>> retiredChatClients_;
    std::unique_ptr<RealtimeEvents> realtimeEvents_;
    std::unique_ptr<ChatEvents> chatEvents_;
    std::map<int, ViewHandler> viewHandlers_;
    /// Calls of this room to views without a handler, oldest first; bounded.
    struct HeldCalls;
    std::unique_ptr<HeldCalls> heldCalls_;
    bool dispatchPaused_ = false;
    void DeliverHeldCalls();
    std::string lobbyName_;
    float backgroundTimeOut_ = 0;
};

/// Who a view belongs to.
enum class PlayerState { SinglePlayer = 0, MultiplayerMine = 1, MultiplayerRemote = 2 };

/// The game's network manager: what an online battle needs on top.
class NetworkManager : public GameEngineNetworkManager {
public:
    /// The other member of the room; null when none.
    std::shared_ptr<NetworkPlayer> opponentPlayer;
    /// Caps the rank windows of `FindRoom`; null stands for the game profile's.
    RankDefinition* rankDefinition = nullptr;
    bool isRevenge = false;
    std::string revengeRoomName;
    int revengeNr = 0;
    std::string cachedRevengeMessage;
    /// This device lost its connection during a match.
    bool disconnectedInGame = false;

    void OnCreate() override;
    void PlayerAccountChanged() override;
    /// Nothing calls it.
    void ConnectWithPlayerAccount(bool forceReconnect);
    /// Publishes this device's participant properties.
    void PrepareMatch();
    std::unique_ptr<Json> GetCustomRoomOptions() const;
    void CreateRoom();
    void FindRoom(int minRank, int maxRank);
    /// Nothing calls it.
    void JoinRoom(const std::string& room);
    bool IsMultiPlayer(bool testConnected) const;
    void Reset() override;
    bool IsRoomActiveAndFull() const;
    void OnNetworkPlayerJoined(NetworkPlayer& player) override;
    /// The view's owner is its actor number; none for a view of nobody.
    PlayerState GetPlayerState(std::optional<int> viewOwner) const;
    std::string GetNewRevengeRoomName();
    void BuildMatchProperties(Json& properties) override;
    void OnMatchPropertiesReceived() override;

    using GameEngineNetworkManager::CreateRoom;

private:
    void ReadOpponentTeam(const OpponentCard& card, NetworkPlayer& player);
    /// Drops the copy, and `GameProfile::selectedTeam2` with it while it points there.
    void ForgetOpponentTeam();

    /// The opponent's team as its properties describe it; `GameProfile::selectedTeam2` points here
    /// until the next opponent arrives.
    std::shared_ptr<TeamDefinition> opponentTeam_;
};

}  // namespace dravelin
