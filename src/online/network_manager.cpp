/*
 * Connects the game to its realtime and chat services and turns their reports into calls on the
 * registered listeners. Two private adapters receive what the clients report and forward it to the
 * manager, which updates its own state first and tells the listeners afterwards. OnFrame drives
 * both clients and must run for them to make progress. The players table is rebuilt on joining a
 * room and keeps those who disconnect until the next join or Reset. Remote calls go to a handler
 * by view id, and those that come before their handler wait in heldCalls_.
 */
#include "online/network_manager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>

#include "framework/core/game_engine.h"
#include "online/chat/chat_message.h"
#include "platform/formats/json.h"
#include "platform/formats/log.h"
#include "platform/services/backend/backend.h"
#include "platform/services/backend_address.h"
#include "platform/services/chat/chat_client.h"
#include "platform/services/realtime/realtime_client.h"
#include "protocol/shown_names.h"

namespace dravelin {

/// Hands what the realtime client reports to the manager's own operations.
class GameEngineNetworkManager::RealtimeEvents final : public RealtimeClient::Listener {
public:
    explicit RealtimeEvents(GameEngineNetworkManager& manager) : manager_(manager) {}

    void OnConnectedToRealtime() override { manager_.OnConnectedToRealtime(); }
    void OnConnectedToMaster() override { manager_.OnConnectedToMaster(); }
    void OnFailedToConnectToRealtime(DisconnectCause cause) override {
        manager_.OnFailedToConnectToRealtime(cause);
    }
    void OnConnectionFail(DisconnectCause cause) override { manager_.OnConnectionFail(cause); }
    void OnDisconnectedFromRealtime() override { manager_.OnDisconnectedFromRealtime(); }
    void OnJoinedLobby() override { manager_.OnJoinedLobby(); }
    void OnLobbyStatisticsUpdate() override { manager_.OnLobbyStatisticsUpdate(); }
    // Nobody hears of a room that could not be made.
    void OnCreateRoomFailed(int /*code*/, const std::string& /*message*/) override {}
    // Code and text go on as they came; the manager takes the number from the text when the code
    // is 0.
    void OnRealtimeRandomJoinFailed(int code, const std::string& message) override {
        manager_.OnRealtimeRandomJoinFailed(code, message);
    }
    void OnRealtimeJoinRoomFailed(int code, const std::string& message) override {
        manager_.OnRealtimeJoinRoomFailed(code, message);
    }
    void OnJoinedRoom() override { manager_.OnJoinedRoom(); }
    void OnLeftRoom() override { manager_.OnLeftRoom(); }
    void OnRealtimePlayerConnected(const RealtimeParticipant& participant) override {
        manager_.OnRealtimePlayerConnected(participant);
    }
    void OnRealtimePlayerDisconnected(const RealtimeParticipant& participant) override {
        manager_.OnRealtimePlayerDisconnected(participant);
    }
    void OnMasterClientSwitched(int actor) override { manager_.OnMasterClientSwitched(actor); }
    // Properties are read as a participant joins; later changes are not looked at.
    void OnPlayerPropertiesChanged(const RealtimeParticipant& /*participant*/) override {}
    void OnRoomPropertiesChanged() override {}
    void OnRpc(int viewId, const std::string& method, int senderActor, const Json& args) override {
        manager_.OnViewRpc(viewId, method, senderActor, args);
    }
    void OnTimeToFinish(const RealtimeTimeToFinish& time) override {
        manager_.OnTimeToFinish(time);
    }

private:
    // Not owned. The manager owns this adapter through realtimeEvents_, so the reference lasts as
    // long as the adapter does.
    GameEngineNetworkManager& manager_;
};

/// Hands what the chat client reports to the manager's own operations.
class GameEngineNetworkManager::ChatEvents final : public ChatClient::Listener {
public:
    explicit ChatEvents(GameEngineNetworkManager& manager) : manager_(manager) {}

    void DebugReturn(int level, const std::string& message) override {
        manager_.DebugReturn(level, message);
    }
    void OnDisconnected() override { manager_.OnDisconnected(); }
    void OnConnected() override { manager_.OnConnected(); }
    void OnChatStateChange(ChatState state) override {
        // The manager takes the state as a plain number, so the enum is converted here.
        manager_.OnChatStateChange(static_cast<int>(state));
    }
    void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                       const Json& messages) override {
        manager_.OnGetMessages(channelName, senders, messages);
    }
    void OnPrivateMessage(const std::string& sender, const Json& message,
                          const std::string& channelName) override {
        manager_.OnPrivateMessage(sender, message, channelName);
    }
    void OnSubscribed(const std::vector<std::string>& channels,
                      const std::vector<bool>& results) override {
        manager_.OnSubscribed(channels, results);
    }
    void OnUnsubscribed(const std::vector<std::string>& channels) override {
        manager_.OnUnsubscribed(channels);
    }
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                        const Json& message) override {
        manager_.OnStatusUpdate(user, status, gotMessage, message);
    }
    void OnUserSubscribed(const std::string& channel, const std::string& user) override {
        manager_.OnUserSubscribed(channel, user);
    }
    void OnUserUnsubscribed(const std::string& channel, const std::string& user) override {
        manager_.OnUserUnsubscribed(channel, user);
    }

private:
    // Not owned; the manager holds this adapter in chatEvents_ from its constructor on.
    GameEngineNetworkManager& manager_;
};

namespace {

/// Repeats while the game runs, the first time at once.
constexpr float kCheckConnectionSeconds = 5;

}  // namespace

// Calls for views that have no handler yet. One queue serves all views, so calls keep their order
// of arrival even across views.
struct GameEngineNetworkManager::HeldCalls {
    struct Call {
        int viewId = 0;
        std::string method;
        int senderActor = 0;
        // A copy of the arguments, since the call is delivered in a later frame, after the
        // reference passed to OnViewRpc has ended.
        Json args;
    };
    std::deque<Call> calls;
};

// The chat adapter exists from the start because MakeChatClient hands it to the new client. The
// realtime adapter is made later, together with its client.
GameEngineNetworkManager::GameEngineNetworkManager()
    : chatEvents_(std::make_unique<ChatEvents>(*this)), heldCalls_(std::make_unique<HeldCalls>()) {}
GameEngineNetworkManager::~GameEngineNetworkManager() {
    // Detached first, so that the client holds no pointer to the adapter while the members are
    // being destroyed.
    if (realtime_) realtime_->SetListener(nullptr);
}

void GameEngineNetworkManager::OnCreate() {
    // Listeners added before this point are dropped, so they have to register after creation.
    listeners.clear();
    players.clear();
    chatFriends.clear();
    challengeRequests.clear();
    Every(
        0, kCheckConnectionSeconds, [this] { CheckConnection(); }, TimeBase::Unscaled);
}

void GameEngineNetworkManager::OnFrame() {
    // Retired chat clients are released here, ahead of this frame's Service calls, and not in the
    // middle of one.
    retiredChatClients_.clear();
    // Held calls go out before Service can bring new ones, so a view whose handler was set since
    // the last frame gets its older calls first.
    if (!dispatchPaused_) DeliverHeldCalls();
    if (realtime_) realtime_->Service();
    if (chatClient) chatClient->Service();
}

// Listeners

void GameEngineNetworkManager::AddListener(INetworkManagerListener* listener) {
    listeners.push_back(listener);
}

void GameEngineNetworkManager::RemoveListener(INetworkManagerListener* listener) {
    // Takes out one entry: a listener added twice has to be removed twice. One that was not added
    // is ignored.
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end()) {
        listeners.erase(found);
    }
}

INetworkManagerListener* GameEngineNetworkManager::GetListener(int index, bool& indexOk) const {
    // With 3 listeners, indices 0 to 2 are good; -1 and 3 give null and set indexOk to false.
    indexOk = index >= 0 && index < static_cast<int>(listeners.size());
    return indexOk ? listeners[static_cast<std::size_t>(index)] : nullptr;
}

// The connection

std::unique_ptr<ChatClient> GameEngineNetworkManager::MakeChatClient() {
    const auto* services = Engine::Find<ChatServices>();
    // Null both when no chat services are registered and when they carry no factory, so callers
    // have to check the result.
    if (!services || !services->makeChatClient) return nullptr;
    return services->makeChatClient(*chatEvents_);
}

bool GameEngineNetworkManager::IsSupported() const {
    return GameEngine::RequireBuildConfiguration().usesRealtime;
}

RealtimeClient* GameEngineNetworkManager::MakeRealtimeClient() {
    // One client serves the manager for good: later calls return the same one, and Connect after
    // Disconnect reuses it.
    if (realtime_) return realtime_.get();
    const auto* services = Engine::Find<RealtimeServices>();
    if (!services || !services->makeRealtimeClient) return nullptr;
    realtime_ = services->makeRealtimeClient();
    if (!realtime_) return nullptr;
    // The adapter is made before it is set as the listener and is kept in a member, as the client
    // gets a bare pointer to it.
    realtimeEvents_ = std::make_unique<RealtimeEvents>(*this);
    realtime_->SetListener(realtimeEvents_.get());
    // A time-out asked for before there was a client is applied now. Zero or less leaves the
    // client's own setting alone.
    if (backgroundTimeOut_ > 0) realtime_->SetBackgroundTimeOut(backgroundTimeOut_);
    return realtime_.get();
}

// Every region and protocol reaches the one server of the game; they are kept for what title
// data says, and for `GetConnectedRegion`.
void GameEngineNetworkManager::Connect() {
    // A build without realtime, or one with no client to make, returns quietly: no listener is
    // told that the attempt failed.
    if (!IsSupported()) return;
    RealtimeClient* client = MakeRealtimeClient();
    if (!client) return;
    RealtimeSettings settings;
    settings.serverUrl = Engine::Get<BackendAddress>().url;
    // Address and ticket are read at each call, so a new attempt after another login goes out with
    // the current ticket.
    settings.ticket = Backend::Current().sessionTicket;
    settings.appVersion = GameEngine::RequireBuildConfiguration().gameVersionMultiplayerBase;
    client->Connect(settings);
}

void GameEngineNetworkManager::Disconnect() {
    // The client itself is kept; only the connection is asked to end.
    if (realtime_) realtime_->Disconnect();
}

bool GameEngineNetworkManager::IsConnected() const { return realtime_ && realtime_->IsConnected(); }

bool GameEngineNetworkManager::IsConnectedAndReady() const {
    return realtime_ && realtime_->IsConnectedAndReady();
}

bool GameEngineNetworkManager::IsMasterClient() const {
    return realtime_ && realtime_->IsMasterClient();
}

void GameEngineNetworkManager::SetBackgroundTimeOut(float seconds) {
    // Remembered even without a client, for MakeRealtimeClient to apply.
    backgroundTimeOut_ = seconds;
    if (realtime_) realtime_->SetBackgroundTimeOut(seconds);
}

void GameEngineNetworkManager::OnConnectedToRealtime() {
    FanOut([](INetworkManagerListener& listener) { listener.OnNetworkConnected(); });
}

void GameEngineNetworkManager::OnConnectedToMaster() {
    FanOut([](INetworkManagerListener& listener) { listener.OnNetworkConnectedMaster(); });
}

void GameEngineNetworkManager::OnDisconnectedFromRealtime() {
    FanOut([](INetworkManagerListener& listener) { listener.OnNetworkDisconnected(); });
}

void GameEngineNetworkManager::OnFailedToConnectToRealtime(DisconnectCause cause) {
    // Stored before the listeners are told, so they can read it from inside their callback.
    lastDisconnectCause = cause;
    FanOut([cause](INetworkManagerListener& listener) { listener.OnNetworkConnectFailed(cause); });
}

void GameEngineNetworkManager::OnConnectionFail(DisconnectCause cause) {
    // Just recorded here. Unlike a failed attempt to connect, this report is not passed to the
    // listeners.
    lastDisconnectCause = cause;
}

std::string GameEngineNetworkManager::GetConnectedRegion() const {
    static constexpr std::array<const char*, 11> kNames{
        "Europe",  "US East",       "Asia",   "Japan",       "Unknown", "Australia",
        "US West", "South America", "Canada", "South Korea", "India"};
    // A negative code becomes a huge index, so the one comparison below covers both ends. Code 7
    // gives "South America"; code 11 is past the table and gives "Unknown".
    const auto code = static_cast<std::size_t>(connectRegionCode);
    return code < kNames.size() ? kNames[code] : "Unknown";
}

// Lobbies

void GameEngineNetworkManager::JoinLobby(const std::string& lobbyName, int lobbyType) {
    // The client's report of a joined lobby carries no name, so the requested one is kept for
    // OnJoinedLobby to pass on.
    lobbyName_ = lobbyName;
    if (realtime_) realtime_->JoinLobby(lobbyName, lobbyType);
}

void GameEngineNetworkManager::OnJoinedLobby() {
    LogError("JoinLobby");
    FanOut(
        [this](INetworkManagerListener& listener) { listener.OnNetworkLobbyJoined(lobbyName_); });
}

void GameEngineNetworkManager::OnLobbyStatisticsUpdate() {
    FanOut([](INetworkManagerListener& listener) { listener.OnNetworkLobbyStatisticsUpdated(); });
}

int GameEngineNetworkManager::GetPlayerCountInLobby(const std::string& lobbyName) const {
    // -1 means the count is not known, either for want of a client or because the statistics do
    // not list the lobby. An empty lobby that is listed gives its own count.
    if (!realtime_) return -1;
    for (const RealtimeLobbyStatistics& lobby : realtime_->LobbyStatistics()) {
        if (lobby.name == lobbyName) return lobby.playerCount;
    }
    return -1;
}

int GameEngineNetworkManager::GetPlayersOnline() const {
    // -1 without a client, as for the lobby count.
    return realtime_ ? realtime_->PlayersOnline() : -1;
}

// Rooms

void GameEngineNetworkManager::JoinRandomRoom(const Json& expectedCustomRoomProperties,
                                              int expectedMaxPlayers, int matchingType,
                                              const std::string& /*lobby*/,
                                              const std::string& sqlLobbyFilter,
                                              const std::vector<std::string>& /*expectedUsers*/) {
    // Without a client the request is dropped and no failure is reported. The lobby and the
    // expected users are accepted but not passed on.
    if (!realtime_) return;
    realtime_->JoinRandomRoom(expectedCustomRoomProperties, expectedMaxPlayers,
                              static_cast<MatchmakingMode>(matchingType), sqlLobbyFilter);
}

void GameEngineNetworkManager::CreateRoom(const std::string& roomName, int maxPlayers,
                                          const std::string& /*lobby*/, const Json* roomOptions,
                                          const std::vector<std::string>& lobbyProperties) {
    if (!realtime_) return;
    RealtimeRoomOptions options;
    options.maxPlayers = maxPlayers;
    // Null options, or options that are not a JSON object, leave the room with its default
    // properties.
    if (roomOptions && roomOptions->is_object()) options.customRoomProperties = *roomOptions;
    options.customRoomPropertiesForLobby = lobbyProperties;
    realtime_->CreateRoom(roomName, options);
}

void GameEngineNetworkManager::LeaveRoom() {
    // Outside a room this does nothing, so no OnLeftRoom follows from the call.
    if (realtime_ && realtime_->InRoom()) realtime_->LeaveRoom(true);
}

namespace {

/// The code leads the service's text, as "32760 no match"; anything else reads as 0.
int ParseErrorCode(int code, const std::string& message) {
    // A code given as a number wins; the text is read when it is 0.
    if (code != 0) return code;
    int parsed = 0;
    // Reading stops at the first character that is not part of the number, so "32760 no match"
    // gives 32760. Text that starts with a letter or a space, or a number too large for int,
    // leaves parsed at 0.
    std::from_chars(message.data(), message.data() + message.size(), parsed);
    return parsed;
}

}  // namespace

void GameEngineNetworkManager::OnRealtimeRandomJoinFailed(int code, const std::string& message) {
    const int errorCode = ParseErrorCode(code, message);
    FanOut([errorCode](INetworkManagerListener& listener) {
        listener.OnNetworkRoomJoinRandomFailed(errorCode);
    });
}

void GameEngineNetworkManager::OnRealtimeJoinRoomFailed(int code, const std::string& message) {
    const int errorCode = ParseErrorCode(code, message);
    FanOut([errorCode](INetworkManagerListener& listener) {
        listener.OnNetworkRoomJoinFailed(errorCode);
    });
}

void GameEngineNetworkManager::OnLeftRoom() {
    FanOut([](INetworkManagerListener& listener) { listener.OnLeftRoom(); });
}

// The players table

std::shared_ptr<NetworkPlayer> GameEngineNetworkManager::AddPlayer(
    const RealtimeParticipant& participant) {
    // The first record of an actor stays. Null tells the caller that nobody was added, so
    // OnRealtimePlayerConnected does not announce the same player twice.
    if (players.contains(participant.actor)) {
        LogError("GameEngineNetworkManager: Player with ID {} already added", participant.actor);
        return nullptr;
    }
    auto player = std::make_shared<NetworkPlayer>();
    player->id = participant.actor;
    player->realtimePlayer = participant.actor;
    // The other device names itself, and is shown as any other name is.
    player->name = CleanShownName(participant.name, kMaxDisplayNameCharacters);
    player->isLocal = participant.isLocal;
    // Right at the moment of joining; OnMasterClientSwitched keeps it up to date afterwards.
    player->isMasterClient = realtime_ && realtime_->MasterActor() == participant.actor;
    players.emplace(participant.actor, player);
    // The table and localPlayer share one object, so a change made through either is seen through
    // both.
    if (participant.isLocal) localPlayer = player;
    return player;
}

void GameEngineNetworkManager::OnJoinedRoom() {
    // Calls held for the previous room must not reach handlers in this one, and its players must
    // not mix with the new ones.
    heldCalls_->calls.clear();
    players.clear();
    localPlayer = nullptr;
    if (realtime_) {
        // The table is filled before any listener is called, so OnNetworkRoomJoined can already
        // look up and count everybody present. Participants marked as having left are passed over.
        for (const RealtimeParticipant& participant : realtime_->Participants()) {
            if (!participant.left) AddPlayer(participant);
        }
    }
    FanOut([](INetworkManagerListener& listener) { listener.OnNetworkRoomJoined(); });
    // Copies, since a listener may join, leave or reset meanwhile.
    const auto local = localPlayer;
    // The local player is announced before the others. The copy is taken after
    // OnNetworkRoomJoined, so if a listener calls Reset there, nobody is announced.
    if (local) OnNetworkPlayerJoined(*local);
    std::vector<std::shared_ptr<NetworkPlayer>> others;
    // Collected first and announced afterwards, as a listener that changes the table would upset a
    // loop running over it.
    for (const auto& [id, player] : players) {
        if (player != local) others.push_back(player);
    }
    for (const auto& other : others) OnNetworkPlayerJoined(*other);
}

void GameEngineNetworkManager::OnRealtimePlayerConnected(const RealtimeParticipant& participant) {
    if (const auto player = AddPlayer(participant)) OnNetworkPlayerJoined(*player);
}

void GameEngineNetworkManager::OnNetworkPlayerJoined(NetworkPlayer& player) {
    // Set before the listeners hear of it, so they see the player as connected.
    player.connectionState = NetworkPlayer::ConnectionState::Connected;
    FanOut(
        [&player](INetworkManagerListener& listener) { listener.OnNetworkPlayerJoined(player); });
}

void GameEngineNetworkManager::OnRealtimePlayerDisconnected(
    const RealtimeParticipant& participant) {
    const auto found = players.find(participant.actor);
    // A participant without a record, for instance after Reset, has nobody to report and is logged
    // instead.
    if (found == players.end()) {
        LogError(
            "GameEngineNetworkManager::OnRealtimePlayerDisconnected, player {} disconnected but is "
            "not in playerlist!",
            participant.name);
        return;
    }
    // A shared pointer of its own keeps the player alive while the listeners run, even if one of
    // them clears the table.
    const auto player = found->second;
    // Set ahead of the call below, so listeners can tell this kind of leaving from others. The
    // player stays in the table, marked as disconnected, and CountPlayers still counts it.
    player->leftAtTheEnd = participant.leftAtTheEnd;
    OnNetworkPlayerDisconnected(*player);
}

void GameEngineNetworkManager::OnNetworkPlayerDisconnected(NetworkPlayer& player) {
    player.connectionState = NetworkPlayer::ConnectionState::Disconnected;
    FanOut([&player](INetworkManagerListener& listener) {
        listener.OnNetworkPlayerDisconnected(player);
    });
}

void GameEngineNetworkManager::OnTimeToFinish(const RealtimeTimeToFinish& time) {
    FanOut([&time](INetworkManagerListener& listener) { listener.OnNetworkTimeToFinish(time); });
}

void GameEngineNetworkManager::OnMasterClientSwitched(int actor) {
    // One pass clears the old master and marks the new: with actors 1 and 2, a switch to 2 sets 1
    // to false and 2 to true. If the actor is not in the table, nobody is marked.
    for (const auto& [id, player] : players) player->isMasterClient = id == actor;
}

// The pointer is borrowed from the table and may dangle once the table is cleared by Reset or by
// joining a room.
NetworkPlayer* GameEngineNetworkManager::GetPlayer(int id) const {
    const auto found = players.find(id);
    return found == players.end() ? nullptr : found->second.get();
}

int GameEngineNetworkManager::CountPlayers() const { return static_cast<int>(players.size()); }

void GameEngineNetworkManager::Reset() {
    // Forgets calls and players on this side. The room itself is not left; that takes LeaveRoom.
    heldCalls_->calls.clear();
    players.clear();
    localPlayer = nullptr;
}

void GameEngineNetworkManager::PauseMessageQueue() {
    // Two queues have to stop: the calls held here, which check this flag, and those inside the
    // client, which is told separately.
    dispatchPaused_ = true;
    if (realtime_) realtime_->SetDispatchPaused(true);
}

void GameEngineNetworkManager::ResumeMessageQueue() {
    // Nothing is delivered from here; held calls go out in the next OnFrame.
    dispatchPaused_ = false;
    if (realtime_) realtime_->SetDispatchPaused(false);
}

// Remote calls

namespace {

constexpr const char* kManagerMethod = "OnRPC";
// For each view: more than a battle's start needs, and the peer decides how many come.
constexpr std::ptrdiff_t kMaxHeldCallsPerView = 64;
constexpr const char* kNegotiateMatchProperties = "OnNegotiateMatchProperties";

}  // namespace

void GameEngineNetworkManager::SendRPC(const std::string& message, const Json& param,
                                       RpcTarget targets) {
    // Text and value travel as one two-element array under the manager's own view, the shape
    // OnViewRpc checks for: text "a" with value 3 becomes ["a", 3].
    SendViewRPC(kViewId, kManagerMethod, Json::array({message, param}), targets);
}

void GameEngineNetworkManager::SendViewRPC(int viewId, const std::string& method, const Json& args,
                                           RpcTarget targets) {
    // Outside a room the call is dropped, not kept for later.
    if (realtime_ && realtime_->InRoom()) realtime_->SendRpc(viewId, method, args, targets);
}

void GameEngineNetworkManager::SetViewHandler(int viewId, ViewHandler handler) {
    // Replaces any earlier handler of the view. Calls already held for it are delivered by the
    // next OnFrame that is not paused, so the handler does not run from inside this method.
    viewHandlers_[viewId] = std::move(handler);
}

// Later calls for the view are held again, as they are before a handler is set.
void GameEngineNetworkManager::RemoveViewHandler(int viewId) { viewHandlers_.erase(viewId); }

void GameEngineNetworkManager::OnViewRpc(int viewId, const std::string& method, int senderActor,
                                         const Json& args) {
    if (viewId == kViewId) {
        // The peer's word: a call that is not ("OnRPC", text, value) is dropped.
        if (method != kManagerMethod || !args.is_array() || args.size() != 2 ||
            !args[0].is_string()) {
            LogWarning("GameEngineNetworkManager: a malformed call from actor {} was dropped",
                       senderActor);
            return;
        }
        // The shape was checked above, so taking the text and the value cannot throw here.
        return OnRPC(args[0].get<std::string>(), args[1], senderActor);
    }
    const auto found = viewHandlers_.find(viewId);
    if (found == viewHandlers_.end()) {
        auto& held = heldCalls_->calls;
        // Counted for each view, so one busy view cannot use up the room of another. With 64 calls
        // held for a view, the 65th is dropped and the older ones stay.
        if (std::ranges::count(held, viewId, &HeldCalls::Call::viewId) < kMaxHeldCallsPerView) {
            held.push_back({viewId, method, senderActor, args});
        }
        return;
    }
    // A copy, since the handler may remove itself.
    const ViewHandler handler = found->second;
    handler(method, senderActor, args);
}

void GameEngineNetworkManager::DeliverHeldCalls() {
    // Taken out first: a handler may set or remove handlers, and calls may be held meanwhile.
    auto& kept = heldCalls_->calls;
    if (kept.empty()) return;
    std::deque<HeldCalls::Call> held = std::exchange(kept, {});
    for (auto call = held.begin(); call != held.end(); ++call) {
        // Looked at before each call, since a handler may pause the queue. If the first of three
        // does so, the second and third go back to wait for a later frame.
        if (dispatchPaused_) {
            kept.insert(kept.end(), std::make_move_iterator(call),
                        std::make_move_iterator(held.end()));
            return;
        }
        // Asked here, so that a call whose view still has no handler is put back whole and is not
        // counted against the limit a second time.
        if (viewHandlers_.contains(call->viewId)) {
            OnViewRpc(call->viewId, call->method, call->senderActor, call->args);
        } else {
            kept.push_back(std::move(*call));
        }
    }
}

void GameEngineNetworkManager::OnRPC(const std::string& message, const Json& param,
                                     int senderActor) {
    if (message == kNegotiateMatchProperties) {
        // The master client alone settles them; anyone else's word is dropped, not passed on.
        if (!param.is_object() || !realtime_ || senderActor != realtime_->MasterActor()) {
            LogWarning(
                "GameEngineNetworkManager: match properties from actor {}, who is not the "
                "master client, were dropped",
                senderActor);
            return;
        }
        // Stored first, so that the manager's own step and the listeners after it can read the new
        // properties.
        matchProperties = std::make_unique<Json>(param);
        OnMatchPropertiesReceived();
        FanOut([](INetworkManagerListener& listener) { listener.OnMatchPropertiesReceived(); });
    }
    // Accepted match properties arrive here as well: listeners get OnMatchPropertiesReceived first
    // and then the plain call.
    FanOut([&message, &param](INetworkManagerListener& listener) {
        listener.OnNetworkRPC(message, param);
    });
}

void GameEngineNetworkManager::RemoveRPCs(const NetworkPlayer& player) {
    // The service drops only the sender's own calls.
    if (!realtime_ || !player.realtimePlayer || *player.realtimePlayer != realtime_->LocalActor()) {
        return;
    }
    realtime_->RemoveBufferedRpcs();
}

// Adds nothing here, so NegotiateMatchProperties starts from an empty object.
void GameEngineNetworkManager::BuildMatchProperties(Json& /*properties*/) {}

void GameEngineNetworkManager::NegotiateMatchProperties() {
    // A device that is not the master sends nothing, as OnRPC on the other side would drop it.
    if (!localPlayer || !IsMasterClient()) return;
    Json properties = Json::object();
    BuildMatchProperties(properties);
    // Nothing is stored at this point; matchProperties changes when the call arrives in OnRPC.
    SendRPC(kNegotiateMatchProperties, properties, RpcTarget::AllViaServer);
}

void GameEngineNetworkManager::OnMatchPropertiesReceived() {}

}  // namespace dravelin
