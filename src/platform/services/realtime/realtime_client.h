#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/json.h"
#include "platform/scene/engine.h"

namespace dravelin {

/// Why a connection to the realtime or chat service ended, or never began.
enum class DisconnectCause {
    None = 0,
    /// The server could not be reached.
    ExceptionOnConnect,
    /// The connection broke.
    Exception,
    /// Nothing came from the server for too long.
    ServerTimeout,
    /// The server heard nothing from this device for too long, or it stopped reading, or the game
    /// stayed in the background past its time-out.
    ClientTimeout,
    /// The server closed the connection, as for a frame it refused.
    DisconnectByServerLogic,
    /// The ticket was refused.
    InvalidAuthentication,
    /// This device closed it.
    DisconnectByClientLogic,
};
std::string_view NameOf(DisconnectCause cause);

// The service's codes for a room that cannot be joined.
inline constexpr int kNoMatchFound = 32760;
inline constexpr int kGameDoesNotExist = 32758;
inline constexpr int kGameFull = 32765;
inline constexpr int kOperationNotAllowedInCurrentState = 32762;
inline constexpr int kGameIdAlreadyExists = 32766;

/// Who receives a remote call.
enum class RpcTarget {
    /// The other members of the room.
    Others,
    /// Everybody; the sender's own copy waits for its next `Service`, ahead of anything that
    /// arrives later, without the round trip.
    All,
    /// As `All`, and kept by the room for those who join later.
    AllBuffered,
    /// Everybody, the sender's own call coming back through the server, in the server's one order.
    AllViaServer,
};

enum class RealtimeState {
    Disconnected,
    Connecting,
    /// On the master server: free to find, create or join a room.
    ConnectedToMaster,
    Joining,
    Joined,
    Leaving,
    Disconnecting,
};

enum class MatchmakingMode { FillRoom = 0, SerialMatching = 1, RandomMatching = 2 };

/// One member of the current room.
struct RealtimeParticipant {
    /// Counts from 1 in each room.
    int actor = 0;
    std::string name;
    Json properties = Json::object();
    bool isLocal = false;
    /// Gone from the room. It stays listed until the room is left.
    bool left = false;
    /// How the server took its leave from a battle: the normal end of it, or a give-up. Unset
    /// where the server did not say.
    std::optional<bool> leftAtTheEnd;
};

struct RealtimeRoomOptions {
    int maxPlayers = 0;
    bool isVisible = true;
    bool isOpen = true;
    Json customRoomProperties = Json::object();
    /// The room properties that the lobby shows, and so that random joins can filter on.
    std::vector<std::string> customRoomPropertiesForLobby;
};

struct RealtimeLobbyStatistics {
    std::string name;
    int playerCount = 0;
    int roomCount = 0;
};

/// Where and as whom to connect.
/// In a battle whose own match is over first: the other's time to finish, in seconds after this
/// side's final score, as the server counts it so far, whether a turn change of the other under way
/// adds to it as it lasts, and, where the server says, the most that change may still add while it
/// waits as it does. A leave before that time is over gives the battle up.
struct RealtimeTimeToFinish {
    double seconds = 0;
    bool counting = false;
    std::optional<double> atMost;
};

struct RealtimeSettings {
    /// The game's server, as "http://127.0.0.1:40123"; its WebSocket is reached on the same port.
    std::string serverUrl;
    /// The backend login's ticket, which alone says who connects.
    std::string ticket;
    /// Players of different versions never meet.
    std::string appVersion;
};

/// The client of the realtime service. Calls go out at once; what comes back waits until `Service`,
/// which the owner calls once a frame on the main thread, so every callback arrives there.
class RealtimeClient {
public:
    /// What the client reports. The names follow the service's events.
    class Listener {
    public:
        virtual void OnConnectedToRealtime() = 0;
        virtual void OnConnectedToMaster() = 0;
        virtual void OnFailedToConnectToRealtime(DisconnectCause cause) = 0;
        /// An open connection was lost; `OnDisconnectedFromRealtime` follows.
        virtual void OnConnectionFail(DisconnectCause cause) = 0;
        virtual void OnDisconnectedFromRealtime() = 0;
        virtual void OnJoinedLobby() = 0;
        virtual void OnLobbyStatisticsUpdate() = 0;
        virtual void OnCreateRoomFailed(int code, const std::string& message) = 0;
        virtual void OnRealtimeRandomJoinFailed(int code, const std::string& message) = 0;
        virtual void OnRealtimeJoinRoomFailed(int code, const std::string& message) = 0;
        /// `Participants` already lists everybody.
        virtual void OnJoinedRoom() = 0;
        virtual void OnLeftRoom() = 0;
        virtual void OnRealtimePlayerConnected(const RealtimeParticipant& participant) = 0;
        virtual void OnRealtimePlayerDisconnected(const RealtimeParticipant& participant) = 0;
        virtual void OnMasterClientSwitched(int actor) = 0;
        virtual void OnPlayerPropertiesChanged(const RealtimeParticipant& participant) = 0;
        virtual void OnRoomPropertiesChanged() = 0;
        /// `args` is an array; what is in it is the sender's word and must be checked.
        virtual void OnRpc(int viewId, const std::string& method, int senderActor,
                           const Json& args) = 0;
        /// Only a battle's side hears it.
        virtual void OnTimeToFinish(const RealtimeTimeToFinish& /*time*/) {}

    protected:
        ~Listener() = default;
    };

    virtual ~RealtimeClient() = default;

    /// Set before `Connect`; null stops the reports.
    virtual void SetListener(Listener* listener) = 0;

    /// False when the connection cannot even be tried; `OnFailedToConnectToRealtime` follows
    /// otherwise if it fails. While a `Disconnect` is still under way the new connection replaces
    /// the closing one, whose end is then not reported.
    virtual bool Connect(const RealtimeSettings& settings) = 0;
    /// `OnDisconnectedFromRealtime` follows, unless a `Connect` comes first; the room, if any, is
    /// left.
    virtual void Disconnect() = 0;
    virtual RealtimeState State() const = 0;
    bool IsConnected() const { return State() != RealtimeState::Disconnected; }
    /// Connected, and not busy joining or leaving.
    bool IsConnectedAndReady() const {
        return State() == RealtimeState::ConnectedToMaster || State() == RealtimeState::Joined;
    }
    bool InRoom() const { return State() == RealtimeState::Joined; }

    /// The local participant's name and custom properties, which replace the old ones and travel
    /// with every join.
    virtual void SetLocalPlayer(const std::string& name, const Json& properties) = 0;

    virtual void JoinLobby(const std::string& name, int lobbyType) = 0;
    /// An empty name asks the server for a fresh one.
    virtual void CreateRoom(const std::string& name, const RealtimeRoomOptions& options) = 0;
    /// `sqlLobbyFilter` is read by the server's fixed grammar (see the protocol description).
    virtual void JoinRandomRoom(const Json& expectedRoomProperties, int expectedMaxPlayers,
                                MatchmakingMode mode, const std::string& sqlLobbyFilter) = 0;
    virtual void JoinOrCreateRoom(const std::string& name, const RealtimeRoomOptions& options) = 0;
    virtual void LeaveRoom(bool becomeInactive) = 0;
    /// Closed rooms take nobody more; invisible ones are not found by random joins.
    virtual void SetRoomOpen(bool open) = 0;
    virtual void SetRoomVisible(bool visible) = 0;

    /// `args` must be an array.
    virtual void SendRpc(int viewId, const std::string& method, const Json& args,
                         RpcTarget target) = 0;
    /// Drops this device's buffered calls from the room.
    virtual void RemoveBufferedRpcs() = 0;

    /// While paused, what arrives waits, in order, for the next `Service` after the resume.
    virtual void SetDispatchPaused(bool paused) = 0;
    /// Delivers what has arrived, on the caller's thread.
    virtual void Service() = 0;

    // The current room, empty outside one
    virtual const std::vector<RealtimeParticipant>& Participants() const = 0;
    virtual int LocalActor() const = 0;
    virtual int MasterActor() const = 0;
    bool IsMasterClient() const { return InRoom() && LocalActor() == MasterActor(); }
    virtual std::string RoomName() const = 0;
    virtual int RoomPlayerCount() const = 0;
    virtual int RoomMaxPlayers() const = 0;

    /// Players of this version online; -1 before the server has said.
    virtual int PlayersOnline() const = 0;
    virtual std::vector<RealtimeLobbyStatistics> LobbyStatistics() const = 0;
    /// Asks for fresh counts; `OnLobbyStatisticsUpdate` follows.
    virtual void RequestLobbyStatistics() = 0;

    /// Round trip in milliseconds.
    virtual int RoundTripTime() const = 0;
    /// Frames sent again after a loss; 0 where the transport never loses one.
    virtual int ResentReliableCommands() const = 0;
    /// Seconds, the same on every device.
    virtual double ServerTime() const = 0;
    /// How long the connection is kept while the game is in the background; after that it ends as
    /// lost (`ClientTimeout`), which is reported once the game is back. 0 keeps it for good.
    virtual void SetBackgroundTimeOut(float seconds) = 0;
};

/// Makes the clients of the realtime service. The game installs the WebSocket one; tests may put
/// in their own.
struct RealtimeServices : Service {
    std::function<std::unique_ptr<RealtimeClient>()> makeRealtimeClient;
};

}  // namespace dravelin
