/*
 * Turns the frames and the closing of one WebSocket connection into listener callbacks, and the
 * game's room calls into frames for the server. `Service` has to be called again and again: it
 * takes local reports and link events one at a time, and the listener is called from nowhere else.
 * A session moves through Connecting, ConnectedToMaster, Joining, Joined and Leaving, then back to
 * ConnectedToMaster, and `state_` decides which requests and frames count. It ends in Disconnected
 * once the link's `Closed` event is handled, or at once when `Connect` replaces a link that is
 * still closing.
 */
#include "platform/services/realtime/websocket_realtime_client.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <optional>
#include <variant>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/services/realtime/websocket_link.h"
#include "platform/services/realtime/wire_reading.h"
#include "platform/system/clock.h"
#include "protocol/message_pack.h"

namespace dravelin {

// The switch has no `default`, so a compiler that checks enum switches can point out a cause added
// without a name. The views point at string literals and stay valid for the whole run.
std::string_view NameOf(DisconnectCause cause) {
    switch (cause) {
        case DisconnectCause::None: return "None";
        case DisconnectCause::ExceptionOnConnect: return "ExceptionOnConnect";
        case DisconnectCause::Exception: return "Exception";
        case DisconnectCause::ServerTimeout: return "ServerTimeout";
        case DisconnectCause::ClientTimeout: return "ClientTimeout";
        case DisconnectCause::DisconnectByServerLogic: return "DisconnectByServerLogic";
        case DisconnectCause::InvalidAuthentication: return "InvalidAuthentication";
        case DisconnectCause::DisconnectByClientLogic: return "DisconnectByClientLogic";
    }
    return "Unknown";
}

// The result travels as `Target` in the Rpc frame, so these spellings are part of the protocol and
// cannot be changed on one side alone.
const char* NameOf(RpcTarget target) {
    switch (target) {
        case RpcTarget::Others: return "Others";
        case RpcTarget::All: return "All";
        case RpcTarget::AllBuffered: return "AllBuffered";
        case RpcTarget::AllViaServer: return "AllViaServer";
    }
    return "Others";
}

Json EncodeRpc(int viewId, const std::string& method, const Json& args, RpcTarget target) {
    // The arguments are packed on their own first, so the frame carries them as plain bytes. For
    // example `[1, "a"]` becomes the four bytes 92 01 A1 61 (hex), and those go into `Args`.
    const std::vector<std::uint8_t> packed = Json::to_msgpack(args);
    return {{"op", "Rpc"},
            {"View", viewId},
            {"Method", method},
            {"Target", NameOf(target)},
            {"Args", Json::binary(packed)}};
}

std::optional<Json> DecodeRpcArgs(const Json& frame) {
    const auto args = frame.find("Args");
    if (args == frame.end() || !args->is_binary()) return std::nullopt;
    const auto& bytes = args->get_binary();
    std::optional<Json> decoded =
        ReadMessagePack({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // An empty array passes, so a call without arguments still arrives; a lone number or a map is
    // refused.
    if (!decoded || !decoded->is_array()) return std::nullopt;
    return decoded;
}

namespace {

using wire::Bool;
using wire::Int;
using wire::Map;
using wire::Text;

// `localActor` must already be the number given for this room, because `isLocal` is settled here
// by comparison. A missing or mistyped `Actor` reads as 0.
RealtimeParticipant ReadParticipant(const Json& entry, int localActor) {
    RealtimeParticipant participant;
    participant.actor = Int(entry, "Actor");
    participant.name = Text(entry, "Name");
    participant.properties = Map(entry, "Properties");
    participant.isLocal = participant.actor == localActor;
    return participant;
}

/// What a request in flight becomes when the server refuses it with `Error`.
enum class Pending { None, Create, JoinRandom, JoinOrCreate };

// Calls that start something return before its outcome is known, and the outcome comes as a
// callback during a later `Service`. Callbacks may call back into this class, so the handlers
// bring the state up to date before they call the listener.
class WebSocketRealtimeClient final : public RealtimeClient {
public:
    WebSocketRealtimeClient() {
        // Without an engine there is no pause event to follow, and the background time limit then
        // has no effect.
        if (Engine::Exists()) {
            Engine::Current().onPauseChanged.Subscribe(
                owner_, [this](bool paused) { paused ? GoAway() : ComeBack(); });
        }
    }
    ~WebSocketRealtimeClient() override = default;

    void SetListener(Listener* listener) override { listener_ = listener; }

    bool Connect(const RealtimeSettings& settings) override {
        // A link that is still closing does not block a new connection: it is set aside, which
        // makes the state Disconnected and lets the next check pass. In any other state but
        // Disconnected the call is refused.
        if (state_ == RealtimeState::Disconnecting) RetireClosingLink();
        if (state_ != RealtimeState::Disconnected) return false;
        link_ = std::make_unique<WebSocketLink>();
        const Json hello{
            {"op", "Hello"}, {"Ticket", settings.ticket}, {"Version", settings.appVersion}};
        // When opening fails at once the state is still Disconnected and no callback follows; the
        // false result is the whole report.
        if (!link_->Open(settings.serverUrl, "/realtime", hello)) {
            link_ = nullptr;
            return false;
        }
        state_ = RealtimeState::Connecting;
        return true;
    }

    void Disconnect() override {
        if (!link_ || state_ == RealtimeState::Disconnected) return;
        // The state stays Disconnecting until `Service` meets the link's `Closed` event. Until
        // then `OnFrame` drops what arrives, and the room data stays readable.
        state_ = RealtimeState::Disconnecting;
        link_->Close();
    }

    RealtimeState State() const override { return state_; }

    void SetLocalPlayer(const std::string& name, const Json& properties) override {
        name_ = name;
        properties_ = properties.is_object() ? properties : Json::object();
        // The local entry is changed here directly, so `Participants` shows the new name and
        // properties without waiting for the server.
        for (RealtimeParticipant& participant : participants_) {
            if (!participant.isLocal) continue;
            participant.name = name_;
            participant.properties = properties_;
        }
        SendPlayer();
    }

    // The answer is queued rather than given here, so `OnJoinedLobby` comes from `Service` like
    // the other callbacks and not in the middle of the caller's own code.
    void JoinLobby(const std::string& /*name*/, int /*lobbyType*/) override {
        // The service has one lobby per version, which every connection is in.
        if (IsConnectedAndReady()) local_.push_back(LocalReport{LobbyJoined{}});
    }

    void CreateRoom(const std::string& name, const RealtimeRoomOptions& options) override {
        if (!StartJoining(Pending::Create)) return;
        link_->Send(RoomRequest("Create", name, options));
    }

    void JoinRandomRoom(const Json& expectedRoomProperties, int expectedMaxPlayers,
                        MatchmakingMode /*mode*/, const std::string& sqlLobbyFilter) override {
        // Rooms are taken oldest first, whatever the mode.
        if (!StartJoining(Pending::JoinRandom)) return;
        link_->Send({{"op", "JoinRandom"},
                     {"MaxPlayers", expectedMaxPlayers},
                     {"Properties",
                      expectedRoomProperties.is_object() ? expectedRoomProperties : Json::object()},
                     {"Filter", sqlLobbyFilter}});
    }

    void JoinOrCreateRoom(const std::string& name, const RealtimeRoomOptions& options) override {
        if (!StartJoining(Pending::JoinOrCreate)) return;
        link_->Send(RoomRequest("JoinOrCreate", name, options));
    }

    void LeaveRoom(bool becomeInactive) override {
        // A second call finds Leaving and does nothing. The room data is kept until `Left`
        // arrives, though frames about players and remote calls are already ignored.
        if (state_ != RealtimeState::Joined) return;
        state_ = RealtimeState::Leaving;
        link_->Send({{"op", "Leave"}, {"Inactive", becomeInactive}});
    }

    void SetRoomOpen(bool open) override {
        if (InRoom()) link_->Send({{"op", "SetRoom"}, {"Open", open}});
    }
    void SetRoomVisible(bool visible) override {
        if (InRoom()) link_->Send({{"op", "SetRoom"}, {"Visible", visible}});
    }

    void SendRpc(int viewId, const std::string& method, const Json& args,
                 RpcTarget target) override {
        if (!InRoom() || !args.is_array()) return;
        link_->Send(EncodeRpc(viewId, method, args, target));
        // The sender's own copy runs through `local_` and so is delivered by the next unpaused
        // `Service`, not inside this call. With All, actor 3 gets its own call back with sender 3;
        // with Others or AllViaServer nothing is queued here.
        const bool keepsOwnCopy = target == RpcTarget::All || target == RpcTarget::AllBuffered;
        if (keepsOwnCopy) local_.push_back(LocalReport{OwnCall{viewId, method, localActor_, args}});
    }

    void RemoveBufferedRpcs() override {
        if (InRoom()) link_->Send({{"op", "RemoveRpcs"}});
    }

    void SetDispatchPaused(bool paused) override { paused_ = paused; }

    void Service() override {
        // Done ahead of the pause check, so replaced links are cleared away even while dispatch is
        // paused.
        ForgetRetiredLinks();
        // The flag is read again before each report or event, so a listener that pauses dispatch
        // in a callback stops the very next one. What is left waits for a later `Service`.
        while (!paused_) {
            if (!local_.empty()) {
                // The report is moved out and removed before delivery, because the callback may
                // add to `local_` or clear it through `Connect`.
                LocalReport report = std::move(local_.front());
                local_.pop_front();
                Deliver(report);
                continue;
            }
            // Looked up afresh on each pass, since a callback may have replaced the link with a
            // new one.
            if (!link_) return;
            auto event = link_->Next();
            if (!event) return;
            Handle(*event);
        }
    }

    const std::vector<RealtimeParticipant>& Participants() const override { return participants_; }
    int LocalActor() const override { return localActor_; }
    int MasterActor() const override { return masterActor_; }
    std::string RoomName() const override { return roomName_; }
    int RoomPlayerCount() const override {
        // Players who left keep their entry, so the size of the list would be too high: four
        // entries with one marked `left` give 3.
        return static_cast<int>(
            std::ranges::count(participants_, false, &RealtimeParticipant::left));
    }
    int RoomMaxPlayers() const override { return maxPlayers_; }
    int PlayersOnline() const override { return playersOnline_; }
    std::vector<RealtimeLobbyStatistics> LobbyStatistics() const override { return statistics_; }
    void RequestLobbyStatistics() override {
        if (IsConnectedAndReady()) link_->Send({{"op", "Stats"}});
    }
    int RoundTripTime() const override { return link_ ? link_->RoundTripMs() : 0; }
    // Frames travel over one TCP stream, which delivers each of them or ends the connection: this
    // client never sends anything again.
    int ResentReliableCommands() const override { return 0; }
    double ServerTime() const override { return link_ ? link_->ServerTime() : 0; }
    void SetBackgroundTimeOut(float seconds) override { backgroundTimeOut_ = seconds; }

private:
    struct LobbyJoined {};
    struct OwnCall {
        int view;
        std::string method;
        int sender;
        Json args;
    };
    // Something this client tells its own listener without the server. Reports wait in `local_`
    // and go out in the order they were queued, ahead of the next link event.
    struct LocalReport {
        std::variant<LobbyJoined, OwnCall> what;
    };

    // The background. The link's own thread keeps the connection while the game is away, for
    // `backgroundTimeOut_` seconds (none set: for good). Past that the connection ends as lost,
    // which the game hears when it comes back; the clock also tells a return that came too late
    // for the link to have noticed.

    void GoAway() {
        // With no limit set, or no connection to lose, `awaySince_` stays empty and `ComeBack`
        // then leaves the link alone.
        if (backgroundTimeOut_ <= 0 || !link_ || state_ == RealtimeState::Disconnected ||
            state_ == RealtimeState::Disconnecting) {
            return;
        }
        awaySince_ = Engine::Get<Clock>().UtcNow();
        link_->CloseAfter(BackgroundLimit());
    }

    void ComeBack() {
        // Taking the time out also empties it, so a second return without a new pause changes
        // nothing.
        const auto since = std::exchange(awaySince_, std::nullopt);
        if (!since || !link_) return;
        // With a limit of 60 seconds, a return after 59 cancels the pending close, and one after
        // exactly 60 ends the connection.
        if (Engine::Get<Clock>().UtcNow() - *since < BackgroundLimit()) return link_->KeepOpen();
        // The link ends with `ClientTimeout`, which `Service` then reports.
        link_->CloseAfter({});
    }

    std::chrono::milliseconds BackgroundLimit() const {
        // The multiplication comes before the cast, so fractions of a second survive: 2.5 becomes
        // 2500 ms, while anything under a millisecond is cut off.
        return std::chrono::milliseconds(static_cast<std::int64_t>(backgroundTimeOut_ * 1000));
    }

    /// The connection that is closing ends unheard: whatever it still says, its end included,
    /// would belong to the one that replaces it.
    void RetireClosingLink() {
        // The link is moved and not destroyed, because its `Closed` event is still to come;
        // `ForgetRetiredLinks` watches for it.
        retired_.push_back(std::move(link_));
        state_ = RealtimeState::Disconnected;
        pending_ = Pending::None;
        // `OnClosed` will not run for this link, so the clearing it would have done has to happen
        // here.
        ClearRoom();
        local_.clear();
    }

    /// A retired link goes once it has closed, so that its thread is never waited for.
    void ForgetRetiredLinks() {
        // Each link's events are drained and thrown away. Reaching `Closed` removes the link, and
        // running out of events first keeps it for the next `Service`.
        std::erase_if(retired_, [](const std::unique_ptr<WebSocketLink>& link) {
            while (const auto event = link->Next()) {
                if (event->kind == WebSocketLink::Event::Kind::Closed) return true;
            }
            return false;
        });
    }

    // The gate for the three join requests, which send only after it returns true. A second
    // request before the answer finds Joining and is dropped without a callback, so one `pending_`
    // value is enough.
    bool StartJoining(Pending pending) {
        if (state_ != RealtimeState::ConnectedToMaster || !link_) return false;
        state_ = RealtimeState::Joining;
        pending_ = pending;
        return true;
    }

    static Json RoomRequest(const char* op, const std::string& name,
                            const RealtimeRoomOptions& options) {
        return {
            {"op", op},
            {"Room", name},
            {"MaxPlayers", options.maxPlayers},
            {"Visible", options.isVisible},
            {"Open", options.isOpen},
            {"Properties", options.customRoomProperties.is_object() ? options.customRoomProperties
                                                                    : Json::object()},
            {"Lobby", options.customRoomPropertiesForLobby}};
    }

    void SendPlayer() {
        // Nothing is sent while Connecting; the values stay in `name_` and `properties_`, and
        // `OnMaster` sends them once the server has answered.
        if (link_ && link_->IsOpen() && state_ != RealtimeState::Connecting) {
            link_->Send({{"op", "SetPlayer"}, {"Name", name_}, {"Properties", properties_}});
        }
    }

    void Deliver(const LocalReport& report) {
        if (!listener_) return;
        if (std::holds_alternative<LobbyJoined>(report.what)) return listener_->OnJoinedLobby();
        const auto& call = std::get<OwnCall>(report.what);
        listener_->OnRpc(call.view, call.method, call.sender, call.args);
    }

    // Forgets the room but not the connection: `playersOnline_`, `statistics_` and the local
    // player's name and properties outlive it.
    void ClearRoom() {
        participants_.clear();
        localActor_ = masterActor_ = maxPlayers_ = 0;
        roomName_.clear();
    }

    void Handle(const WebSocketLink::Event& event) {
        switch (event.kind) {
            case WebSocketLink::Event::Kind::Opened: return;
            case WebSocketLink::Event::Kind::Closed: return OnClosed(event.cause);
            case WebSocketLink::Event::Kind::Frame: return OnFrame(event.frame);
        }
    }

    void OnClosed(DisconnectCause cause) {
        // The old state is kept because it picks the callbacks, while the new one must be in place
        // before them so that a listener may call `Connect` straight away.
        const RealtimeState was = state_;
        state_ = RealtimeState::Disconnected;
        ClearRoom();
        local_.clear();
        if (!listener_) return;
        // An attempt that never reached the master server gets this one callback. A later loss,
        // say by ServerTimeout, gives `OnConnectionFail` and then `OnDisconnectedFromRealtime`; a
        // close the client asked for gives just the second.
        if (was == RealtimeState::Connecting) return listener_->OnFailedToConnectToRealtime(cause);
        if (cause != DisconnectCause::DisconnectByClientLogic) listener_->OnConnectionFail(cause);
        listener_->OnDisconnectedFromRealtime();
    }

    void OnFrame(const Json& frame) {
        // Once closing, only the end is told.
        if (state_ == RealtimeState::Disconnecting) return;
        // A frame without a text `op` reads as an empty string, matches no branch and is ignored,
        // as is an unknown operation.
        const std::string op = Text(frame, "op");
        if (op == "Master") return OnMaster(frame);
        if (op == "Joined") return OnJoined(frame);
        if (op == "Rpc") return OnRpcFrame(frame);
        if (op == "PlayerJoined") return OnPlayerJoined(frame);
        if (op == "PlayerLeft") return OnPlayerLeft(frame);
        if (op == "MasterChanged") return OnMasterChanged(frame);
        if (op == "PlayerProps") return OnPlayerProps(frame);
        if (op == "RoomProps") {
            if (listener_) listener_->OnRoomPropertiesChanged();
            return;
        }
        if (op == "Left") return OnLeft();
        // The four refusals share one handler, since `pending_` and not the operation's name tells
        // which request failed.
        if (op == "JoinRandomFailed" || op == "CreateFailed" || op == "JoinFailed" ||
            op == "Error") {
            return OnRefused(Int(frame, "Code"), Text(frame, "Message"));
        }
        if (op == "Stats") return OnStats(frame);
        if (op == "TimeToFinish") return OnTimeToFinish(frame);
    }

    void OnMaster(const Json& frame) {
        playersOnline_ = Int(frame, "Players", -1);
        const RealtimeState was = state_;
        // Set before `SendPlayer`, which sends nothing while the state is still Connecting. On the
        // way back from a room the old state is Leaving, so the player is not sent again and only
        // `OnConnectedToMaster` is called.
        state_ = RealtimeState::ConnectedToMaster;
        if (was == RealtimeState::Connecting) {
            // What travels with a join must be on the server before it.
            if (!name_.empty() || !properties_.empty()) SendPlayer();
            if (listener_) listener_->OnConnectedToRealtime();
        }
        if (listener_) listener_->OnConnectedToMaster();
    }

    void OnJoined(const Json& frame) {
        // An answer that comes when no join is under way must not replace the current room data.
        if (state_ != RealtimeState::Joining) return;
        ClearRoom();
        pending_ = Pending::None;
        // Has to be read before the player list, because `ReadParticipant` compares each entry
        // with it to find the local player.
        localActor_ = Int(frame, "Actor");
        masterActor_ = Int(frame, "Master");
        maxPlayers_ = Int(frame, "MaxPlayers");
        roomName_ = Text(frame, "Room");
        const auto players = frame.find("Players");
        if (players != frame.end() && players->is_array()) {
            for (const Json& entry : *players) {
                if (entry.is_object()) participants_.push_back(ReadParticipant(entry, localActor_));
            }
        }
        // The room is complete and the state is Joined before the callback, so the listener can
        // read the players or call `LeaveRoom` from it.
        state_ = RealtimeState::Joined;
        if (listener_) listener_->OnJoinedRoom();
    }

    void OnRpcFrame(const Json& frame) {
        if (state_ != RealtimeState::Joined) return;
        const auto args = DecodeRpcArgs(frame);
        if (!args) return;
        if (listener_) {
            listener_->OnRpc(Int(frame, "View"), Text(frame, "Method"), Int(frame, "Sender"),
                             *args);
        }
    }

    RealtimeParticipant* Find(int actor) {
        const auto found = std::ranges::find(participants_, actor, &RealtimeParticipant::actor);
        return found == participants_.end() ? nullptr : &*found;
    }

    void OnPlayerJoined(const Json& frame) {
        if (state_ != RealtimeState::Joined) return;
        RealtimeParticipant participant = ReadParticipant(frame, localActor_);
        // Drops a frame without a usable actor number and one for an actor already listed, which
        // includes a player marked as `left`.
        if (participant.actor <= 0 || Find(participant.actor)) return;
        participants_.push_back(participant);
        if (listener_) listener_->OnRealtimePlayerConnected(participants_.back());
    }

    void OnPlayerLeft(const Json& frame) {
        RealtimeParticipant* participant = Find(Int(frame, "Actor"));
        // The `left` check makes a repeated frame harmless: the listener hears of each departure
        // once.
        if (state_ != RealtimeState::Joined || !participant || participant->left) return;
        participant->left = true;
        if (const auto atTheEnd = frame.find("AtTheEnd");
            atTheEnd != frame.end() && atTheEnd->is_boolean()) {
            participant->leftAtTheEnd = atTheEnd->get<bool>();
        }
        // The listener gets a copy because its callback may end this connection and start another,
        // which clears `participants_`.
        const RealtimeParticipant copy = *participant;
        if (listener_) listener_->OnRealtimePlayerDisconnected(copy);
    }

    void OnTimeToFinish(const Json& frame) {
        const auto seconds = frame.find("Seconds");
        // Without a numeric `Seconds` there is no time to report, so the frame is dropped; a
        // missing `Counting` merely reads as false.
        if (state_ != RealtimeState::Joined || seconds == frame.end() || !seconds->is_number()) {
            return;
        }
        RealtimeTimeToFinish time{.seconds = seconds->get<double>(),
                                  .counting = Bool(frame, "Counting")};
        // An older server does not say it.
        if (const auto atMost = frame.find("AtMost");
            atMost != frame.end() && atMost->is_number()) {
            time.atMost = atMost->get<double>();
        }
        if (listener_) listener_->OnTimeToFinish(time);
    }

    void OnMasterChanged(const Json& frame) {
        if (state_ != RealtimeState::Joined) return;
        masterActor_ = Int(frame, "Actor");
        if (listener_) listener_->OnMasterClientSwitched(masterActor_);
    }

    void OnPlayerProps(const Json& frame) {
        RealtimeParticipant* participant = Find(Int(frame, "Actor"));
        if (state_ != RealtimeState::Joined || !participant) return;
        // The frame replaces both values and merges nothing, so one without `Properties` leaves
        // the player with an empty map.
        participant->name = Text(frame, "Name");
        participant->properties = Map(frame, "Properties");
        const RealtimeParticipant copy = *participant;
        if (listener_) listener_->OnPlayerPropertiesChanged(copy);
    }

    void OnLeft() {
        if (state_ == RealtimeState::Disconnecting) return;
        // Cleared before the callback, so `OnLeftRoom` already sees no players and no room name.
        ClearRoom();
        // `Master` follows and brings the client back to the master server.
        state_ = RealtimeState::Leaving;
        if (listener_) listener_->OnLeftRoom();
    }

    void OnRefused(int code, const std::string& message) {
        if (state_ != RealtimeState::Joining) return;
        // Back to ConnectedToMaster before the callback, so the listener can try again from it:
        // after a refused JoinRandom, `CreateRoom` passes `StartJoining` at once.
        state_ = RealtimeState::ConnectedToMaster;
        // Emptied before the callback as well, since a new request made there stores its own
        // value, which must not be overwritten.
        const Pending pending = std::exchange(pending_, Pending::None);
        if (!listener_) return;
        switch (pending) {
            case Pending::Create: return listener_->OnCreateRoomFailed(code, message);
            case Pending::JoinRandom: return listener_->OnRealtimeRandomJoinFailed(code, message);
            case Pending::JoinOrCreate: return listener_->OnRealtimeJoinRoomFailed(code, message);
            case Pending::None: return;
        }
    }

    void OnStats(const Json& frame) {
        // Each frame replaces the whole list. One without a `Lobbies` array leaves it empty, and
        // the listener is still told.
        statistics_.clear();
        const auto lobbies = frame.find("Lobbies");
        if (lobbies != frame.end() && lobbies->is_array()) {
            for (const Json& lobby : *lobbies) {
                if (!lobby.is_object()) continue;
                statistics_.push_back(
                    {Text(lobby, "Name"), Int(lobby, "Players"), Int(lobby, "Rooms")});
            }
        }
        if (listener_) listener_->OnLobbyStatisticsUpdate();
    }

    Listener* listener_ = nullptr;
    std::unique_ptr<WebSocketLink> link_;
    /// Replaced while closing; each goes once its close has come.
    std::vector<std::unique_ptr<WebSocketLink>> retired_;
    RealtimeState state_ = RealtimeState::Disconnected;
    Pending pending_ = Pending::None;
    bool paused_ = false;
    std::deque<LocalReport> local_;
    std::string name_;
    Json properties_ = Json::object();
    // Entries stay after a player leaves, marked `left`, until the room is cleared.
    std::vector<RealtimeParticipant> participants_;
    int localActor_ = 0;
    int masterActor_ = 0;
    int maxPlayers_ = 0;
    std::string roomName_;
    // Stays -1 until a Master frame brings a count, and returns to -1 when such a frame has none;
    // 0 is a real count.
    int playersOnline_ = -1;
    std::vector<RealtimeLobbyStatistics> statistics_;
    float backgroundTimeOut_ = 0;
    /// While the game is in the background.
    std::optional<UtcTime> awaySince_;
    // Given to the pause subscription, whose callback uses this object. As the last member it is
    // destroyed first, before the link and the queue.
    Owner owner_;
};

}  // namespace

std::unique_ptr<RealtimeClient> MakeWebSocketRealtimeClient() {
    return std::make_unique<WebSocketRealtimeClient>();
}

}  // namespace dravelin
