#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/json.h"
#include "platform/services/realtime/realtime_client.h"

namespace dravelin {

class FakeRealtimeClient;

/// The realtime service in memory, as docs/protocol.md describes it: versions kept apart, rooms
/// with properties and a master client, random joins by filter, the four targets of a remote call
/// and buffering. The service acts on a call at once; its clients hear of it only in their
/// `Service`.
///
///     FakeRealtimeService& service = FakeRealtimeService::Install();  // for the game's manager
///     auto opponent = service.MakeClient();                            // driven by the test
class FakeRealtimeService {
public:
    /// Makes a service and puts it in `RealtimeServices`, so that every client the game makes is
    /// one of its own. It lives as long as the engine.
    static FakeRealtimeService& Install();

    FakeRealtimeService();
    ~FakeRealtimeService();
    FakeRealtimeService(const FakeRealtimeService&) = delete;
    FakeRealtimeService& operator=(const FakeRealtimeService&) = delete;

    std::unique_ptr<FakeRealtimeClient> MakeClient();

    /// While set, connections fail with this cause.
    std::optional<DisconnectCause> refuseConnections;
    /// While set, the others hear each leave from a room as the normal end of a battle, or as a
    /// give-up, as the server says it.
    std::optional<bool> leavesAtTheEnd;
    /// The client hears the other side's time to finish, as the server tells a battle's side whose
    /// own match is over.
    static void TellTimeToFinish(FakeRealtimeClient& client, const RealtimeTimeToFinish& time);

    struct Call {
        int view = 0;
        std::string method;
        int sender = 0;
        Json args;
    };
    struct Member {
        FakeRealtimeClient* client = nullptr;
        int actor = 0;
    };
    struct Room {
        std::string name;
        std::string version;
        int maxPlayers = 0;
        bool open = true;
        bool visible = true;
        Json properties = Json::object();
        std::vector<std::string> lobbyProperties;
        /// In order of arrival.
        std::vector<Member> members;
        int nextActor = 1;
        int master = 0;
        std::vector<Call> buffered;
    };

    /// Every room that exists, oldest first.
    const std::vector<std::unique_ptr<Room>>& Rooms() const { return rooms_; }
    Room* FindRoom(const std::string& name);
    /// Every filter that random joins asked for, in order.
    std::vector<std::string> filters;

    /// Reads a lobby filter by the protocol's grammar; empty when it is refused.
    static std::optional<bool> Matches(const std::string& filter, const Room& room);

private:
    friend class FakeRealtimeClient;

    void Connect(FakeRealtimeClient& client);
    void Disconnect(FakeRealtimeClient& client, bool dropped);
    void Create(FakeRealtimeClient& client, const std::string& name,
                const RealtimeRoomOptions& options);
    void JoinRandom(FakeRealtimeClient& client, const Json& properties, int maxPlayers,
                    const std::string& filter);
    void JoinOrCreate(FakeRealtimeClient& client, const std::string& name,
                      const RealtimeRoomOptions& options);
    void Join(FakeRealtimeClient& client, Room& room);
    void Leave(FakeRealtimeClient& client, bool dropped);
    void SetPlayer(FakeRealtimeClient& client);
    void SetRoom(FakeRealtimeClient& client, std::optional<bool> open, std::optional<bool> visible);
    void Rpc(FakeRealtimeClient& client, int view, const std::string& method, const Json& args,
             RpcTarget target);
    void RemoveRpcs(FakeRealtimeClient& client);
    Room* RoomOf(const FakeRealtimeClient& client);
    int PlayersOnline(const std::string& version) const;

    /// Every client that exists, and those of them that are connected.
    std::vector<FakeRealtimeClient*> clients_;
    std::vector<FakeRealtimeClient*> connected_;
    std::vector<std::unique_ptr<Room>> rooms_;
    int roomsMade_ = 0;
};

/// A client of the fake service that keeps the contract of `RealtimeClient`.
class FakeRealtimeClient final : public RealtimeClient {
public:
    explicit FakeRealtimeClient(FakeRealtimeService& service) : service_(&service) {}
    ~FakeRealtimeClient() override;

    /// The connection breaks, as a network fault would: the others see this client dropped.
    void Drop(DisconnectCause cause = DisconnectCause::Exception);
    /// Reports waiting for `Service`.
    std::size_t Waiting() const { return inbox_.size(); }

    void SetListener(Listener* listener) override { listener_ = listener; }
    bool Connect(const RealtimeSettings& settings) override;
    void Disconnect() override;
    RealtimeState State() const override { return state_; }
    void SetLocalPlayer(const std::string& name, const Json& properties) override;
    void JoinLobby(const std::string& name, int lobbyType) override;
    void CreateRoom(const std::string& name, const RealtimeRoomOptions& options) override;
    void JoinRandomRoom(const Json& expectedRoomProperties, int expectedMaxPlayers,
                        MatchmakingMode mode, const std::string& sqlLobbyFilter) override;
    void JoinOrCreateRoom(const std::string& name, const RealtimeRoomOptions& options) override;
    void LeaveRoom(bool becomeInactive) override;
    void SetRoomOpen(bool open) override;
    void SetRoomVisible(bool visible) override;
    void SendRpc(int viewId, const std::string& method, const Json& args,
                 RpcTarget target) override;
    void RemoveBufferedRpcs() override;
    void SetDispatchPaused(bool paused) override { paused_ = paused; }
    void Service() override;
    const std::vector<RealtimeParticipant>& Participants() const override { return participants_; }
    int LocalActor() const override { return localActor_; }
    int MasterActor() const override { return masterActor_; }
    std::string RoomName() const override { return roomName_; }
    int RoomPlayerCount() const override;
    int RoomMaxPlayers() const override { return roomMaxPlayers_; }
    int PlayersOnline() const override { return playersOnline_; }
    std::vector<RealtimeLobbyStatistics> LobbyStatistics() const override { return statistics_; }
    void RequestLobbyStatistics() override;
    int RoundTripTime() const override { return 0; }
    int ResentReliableCommands() const override { return 0; }
    double ServerTime() const override { return 0; }
    void SetBackgroundTimeOut(float seconds) override { backgroundTimeOut = seconds; }

    RealtimeSettings settings;
    float backgroundTimeOut = 0;
    std::string name;
    Json properties = Json::object();

private:
    friend class FakeRealtimeService;
    using Report = std::function<void(FakeRealtimeClient&)>;

    /// What the server sends; it takes effect when `Service` delivers it.
    void Post(Report report) { inbox_.push_back(std::move(report)); }
    bool Online() const;

    FakeRealtimeService* service_;
    Listener* listener_ = nullptr;
    std::deque<Report> inbox_;
    bool paused_ = false;
    RealtimeState state_ = RealtimeState::Disconnected;
    /// As the service sees it.
    bool serverConnected_ = false;
    std::vector<RealtimeParticipant> participants_;
    int localActor_ = 0;
    int masterActor_ = 0;
    std::string roomName_;
    int roomMaxPlayers_ = 0;
    int playersOnline_ = -1;
    std::vector<RealtimeLobbyStatistics> statistics_;
};

}  // namespace dravelin
