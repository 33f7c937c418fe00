/*
 * Plays the realtime room server in memory for clients in one process. A client checks its own
 * state and hands the request to the service, which changes rooms and members at once and posts
 * reports to the inboxes of those concerned. A client's own picture of its room mostly changes as
 * its Service runs those reports, so it can lag behind the service. Listeners hear things in the
 * order of posting, which is why the order of the Post calls matters. Random joins also test each
 * room against a lobby filter, read by a small recursive parser.
 */
#include "support/fake_realtime.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/scene/engine.h"

namespace dravelin {

namespace {

struct FakeRealtimeHolder : Service {
    std::unique_ptr<FakeRealtimeService> service = std::make_unique<FakeRealtimeService>();
};

// The lobby filter's grammar: comparisons KEY OP INTEGER joined by AND and OR (AND binds closer),
// in parentheses at will.
class FilterReader {
public:
    // Keeps references to both arguments and a position that is not reset, so a reader serves one
    // Read, while the text and the room still exist.
    FilterReader(const std::string& text, const FakeRealtimeService::Room& room)
        : text_(text), room_(room) {}

    // True or false tells whether the room fits; nothing means that the text does not parse. Text
    // left over counts as such: "C0 = 1 )" gives nothing although its comparison was read.
    std::optional<bool> Read() {
        const auto value = Or();
        SkipSpace();
        if (!value || at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    // Each side is a whole And, so "A = 1 OR B = 2 AND C = 3" is read as A or (B and C). The right
    // side is parsed even when the left has decided the result, because the position must move
    // past it and a mistake in it must still be found.
    std::optional<bool> Or() {
        auto value = And();
        while (value && Word("OR")) {
            const auto right = And();
            if (!right) return std::nullopt;
            value = *value || *right;
        }
        return value;
    }

    std::optional<bool> And() {
        auto value = Term();
        // When AND does not come next, only spaces are skipped, and the caller goes on from there
        // with OR, a closing parenthesis or the end.
        while (value && Word("AND")) {
            const auto right = Term();
            if (!right) return std::nullopt;
            value = *value && *right;
        }
        return value;
    }

    std::optional<bool> Term() {
        SkipSpace();
        if (Symbol("(")) {
            // Starts again from the loosest operator, so a whole expression may stand inside the
            // parentheses, nested to any depth the stack allows.
            const auto value = Or();
            if (!value || !Symbol(")")) return std::nullopt;
            return value;
        }
        return Comparison();
    }

    std::optional<bool> Comparison() {
        SkipSpace();
        const std::size_t start = at_;
        while (at_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[at_])) || text_[at_] == '_')) {
            ++at_;
        }
        const std::string key = text_.substr(start, at_ - start);
        // A key may hold digits but not begin with one, so "5 = C0" does not parse.
        if (key.empty() || std::isdigit(static_cast<unsigned char>(key[0]))) return std::nullopt;
        std::string op;
        // The two-character operators come first. Were "<" tried before "<=", "C0 <= 5" would stop
        // after "<" and fail to read a number at "= 5".
        for (const char* candidate : {"<=", ">=", "<>", "=", "<", ">"}) {
            if (Symbol(candidate)) {
                op = candidate;
                break;
            }
        }
        if (op.empty()) return std::nullopt;
        SkipSpace();
        long long number = 0;
        // from_chars accepts a minus sign but no leading spaces, hence the skip before it. A
        // number too large for long long makes the whole filter unreadable.
        const auto [end, error] =
            std::from_chars(text_.data() + at_, text_.data() + text_.size(), number);
        if (error != std::errc{}) return std::nullopt;
        at_ = static_cast<std::size_t>(end - text_.data());
        // A property that is missing, not an integer or not listed for the lobby makes the
        // comparison false, even with "<>". This is decided after the number has been read, so
        // that malformed text still gives nothing rather than false.
        const bool listed =
            std::ranges::find(room_.lobbyProperties, key) != room_.lobbyProperties.end();
        const auto found = room_.properties.find(key);
        if (!listed || found == room_.properties.end() || !found->is_number_integer()) return false;
        const auto value = found->get<long long>();
        if (op == "=") return value == number;
        if (op == "<>") return value != number;
        if (op == "<") return value < number;
        if (op == "<=") return value <= number;
        if (op == ">") return value > number;
        return value >= number;
    }

    void SkipSpace() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool Symbol(std::string_view symbol) {
        SkipSpace();
        // At the end of the text the rest is empty and does not match. The position must not pass
        // the size, since compare throws beyond it.
        if (text_.compare(at_, symbol.size(), symbol) != 0) return false;
        at_ += symbol.size();
        return true;
    }
    bool Word(std::string_view word) {
        SkipSpace();
        if (text_.compare(at_, word.size(), word) != 0) return false;
        const std::size_t after = at_ + word.size();
        // The word must end at a space, an opening parenthesis or the end of the text, so "ORDER"
        // is not taken for OR. Case counts: "or" is not recognised.
        if (after < text_.size() && text_[after] != ' ' && text_[after] != '(') return false;
        at_ = after;
        return true;
    }

    const std::string& text_;
    const FakeRealtimeService::Room& room_;
    std::size_t at_ = 0;
};

// A copy of the client's present name and properties. Join marks the receiver's own entry as local
// afterwards.
RealtimeParticipant ParticipantOf(const FakeRealtimeClient& client, int actor) {
    return {actor, client.name, client.properties, false, false};
}

// The room may have more than is asked for: {"M": 1} fits {"M": 1, "L": 3} but not {"M": 2}.
// Anything but an object, such as null, asks for nothing and fits.
bool Includes(const Json& properties, const Json& expected) {
    if (!expected.is_object()) return true;
    for (const auto& [key, value] : expected.items()) {
        const auto found = properties.find(key);
        if (found == properties.end() || *found != value) return false;
    }
    return true;
}

}  // namespace

// The service

FakeRealtimeService& FakeRealtimeService::Install() {
    FakeRealtimeService& service = *Engine::Get<FakeRealtimeHolder>().service;
    Engine::Get<RealtimeServices>().makeRealtimeClient = [&service] {
        return std::unique_ptr<RealtimeClient>(service.MakeClient());
    };
    return service;
}

FakeRealtimeService::FakeRealtimeService() = default;

FakeRealtimeService::~FakeRealtimeService() {
    // A client may outlive the service; with a null pointer it counts as offline and its requests
    // do nothing.
    for (FakeRealtimeClient* client : clients_) client->service_ = nullptr;
}

std::unique_ptr<FakeRealtimeClient> FakeRealtimeService::MakeClient() {
    auto client = std::make_unique<FakeRealtimeClient>(*this);
    clients_.push_back(client.get());
    return client;
}

// An empty filter fits every room and never reaches the parser, which would find no key in it.
std::optional<bool> FakeRealtimeService::Matches(const std::string& filter, const Room& room) {
    if (filter.empty()) return true;
    return FilterReader(filter, room).Read();
}

FakeRealtimeService::Room* FakeRealtimeService::FindRoom(const std::string& name) {
    const auto found = std::ranges::find(rooms_, name, [](const auto& room) { return room->name; });
    return found == rooms_.end() ? nullptr : found->get();
}

FakeRealtimeService::Room* FakeRealtimeService::RoomOf(const FakeRealtimeClient& client) {
    for (const auto& room : rooms_) {
        for (const Member& member : room->members) {
            if (member.client == &client) return room.get();
        }
    }
    return nullptr;
}

// Versions are counted apart, just as JoinRandom and JoinOrCreate keep their rooms apart.
int FakeRealtimeService::PlayersOnline(const std::string& version) const {
    return static_cast<int>(std::ranges::count_if(connected_, [&version](const auto* client) {
        return client->settings.appVersion == version;
    }));
}

void FakeRealtimeService::Connect(FakeRealtimeClient& client) {
    if (refuseConnections) {
        // Copied now, since a test may change or reset refuseConnections before the client runs
        // the report.
        const DisconnectCause cause = *refuseConnections;
        client.Post([cause](FakeRealtimeClient& self) {
            self.state_ = RealtimeState::Disconnected;
            if (self.listener_) self.listener_->OnFailedToConnectToRealtime(cause);
        });
        return;
    }
    client.serverConnected_ = true;
    // Added before the count is taken, so the client counts itself: the first one of its version
    // is told 1.
    connected_.push_back(&client);
    const int online = PlayersOnline(client.settings.appVersion);
    client.Post([online](FakeRealtimeClient& self) {
        // The state is set before the listener is called, so OnConnectedToMaster can already ask
        // for a room, which needs this state.
        self.state_ = RealtimeState::ConnectedToMaster;
        self.playersOnline_ = online;
        if (!self.listener_) return;
        self.listener_->OnConnectedToRealtime();
        self.listener_->OnConnectedToMaster();
    });
}

// Leaving comes first, so that the others in the room hear of it. A second call finds
// serverConnected_ false and does nothing, so those others are not told twice.
void FakeRealtimeService::Disconnect(FakeRealtimeClient& client, bool dropped) {
    if (!client.serverConnected_) return;
    Leave(client, dropped);
    client.serverConnected_ = false;
    std::erase(connected_, &client);
}

void FakeRealtimeService::Create(FakeRealtimeClient& client, const std::string& name,
                                 const RealtimeRoomOptions& options) {
    // The counter only rises, so a made-up name is not handed out again after its room has closed:
    // "room-1" is followed by "room-2".
    const std::string roomName = name.empty() ? "room-" + std::to_string(++roomsMade_) : name;
    if (RoomOf(client) || FindRoom(roomName)) {
        client.Post([](FakeRealtimeClient& self) {
            // The client set Joining before it asked. Without this step back it could not ask for
            // a room again.
            self.state_ = RealtimeState::ConnectedToMaster;
            if (self.listener_) {
                self.listener_->OnCreateRoomFailed(kGameIdAlreadyExists, "room exists");
            }
        });
        return;
    }
    auto room = std::make_unique<Room>();
    room->name = roomName;
    room->version = client.settings.appVersion;
    room->maxPlayers = options.maxPlayers;
    room->open = options.isOpen;
    room->visible = options.isVisible;
    room->properties = options.customRoomProperties;
    room->lobbyProperties = options.customRoomPropertiesForLobby;
    // The list holds pointers, so this reference stays valid when the list grows.
    Room& made = *rooms_.emplace_back(std::move(room));
    Join(client, made);
}

void FakeRealtimeService::JoinRandom(FakeRealtimeClient& client, const Json& properties,
                                     int maxPlayers, const std::string& filter) {
    // Kept even when no room fits, so a test can see what the game asked for.
    filters.push_back(filter);
    for (const auto& room : rooms_) {
        // The first room that fits is taken, in the order in which they were made. A maxPlayers of
        // 0 means any size in the request and no limit in a room.
        if (room->version != client.settings.appVersion || !room->open || !room->visible) continue;
        if (maxPlayers > 0 && room->maxPlayers != maxPlayers) continue;
        if (room->maxPlayers > 0 && static_cast<int>(room->members.size()) >= room->maxPlayers) {
            continue;
        }
        // Comparing with true turns away both a room that does not fit and a filter that does not
        // parse; an unreadable filter therefore ends in "no match".
        if (!Includes(room->properties, properties) || Matches(filter, *room) != true) continue;
        return Join(client, *room);
    }
    client.Post([](FakeRealtimeClient& self) {
        self.state_ = RealtimeState::ConnectedToMaster;
        if (self.listener_) self.listener_->OnRealtimeRandomJoinFailed(kNoMatchFound, "no match");
    });
}

void FakeRealtimeService::JoinOrCreate(FakeRealtimeClient& client, const std::string& name,
                                       const RealtimeRoomOptions& options) {
    // Visibility is not looked at here: a hidden room cannot be found at random, but it can be
    // joined by its name.
    Room* room = FindRoom(name);
    if (!room) return Create(client, name, options);
    const bool full =
        room->maxPlayers > 0 && static_cast<int>(room->members.size()) >= room->maxPlayers;
    if (!room->open || full || room->version != client.settings.appVersion) {
        client.Post([](FakeRealtimeClient& self) {
            self.state_ = RealtimeState::ConnectedToMaster;
            if (self.listener_) self.listener_->OnRealtimeJoinRoomFailed(kGameFull, "full");
        });
        return;
    }
    Join(client, *room);
}

void FakeRealtimeService::Join(FakeRealtimeClient& client, Room& room) {
    // Numbers are not used again within a room: if the latest joiner was 2 and has left, the next
    // one gets 3. Reports that still name 2 therefore cannot mean the newcomer.
    const int actor = room.nextActor++;
    // The room is empty only when it has just been made, because Leave removes it with its last
    // member. So the maker is its first master.
    if (room.members.empty()) room.master = actor;
    room.members.push_back({&client, actor});
    // A picture of the room at this moment. Later changes follow as reports of their own, queued
    // behind this one, and so apply to this list.
    std::vector<RealtimeParticipant> everybody;
    for (const Member& member : room.members) {
        RealtimeParticipant participant = ParticipantOf(*member.client, member.actor);
        participant.isLocal = member.client == &client;
        everybody.push_back(std::move(participant));
    }
    // The values are copied because the room may be gone by the time the report runs. They are all
    // in place before OnJoinedRoom, which may read them.
    client.Post([everybody, actor, master = room.master, name = room.name,
                 maxPlayers = room.maxPlayers](FakeRealtimeClient& self) {
        self.state_ = RealtimeState::Joined;
        self.participants_ = everybody;
        self.localActor_ = actor;
        self.masterActor_ = master;
        self.roomName_ = name;
        self.roomMaxPlayers_ = maxPlayers;
        if (self.listener_) self.listener_->OnJoinedRoom();
    });
    // Earlier buffered calls come after OnJoinedRoom, in the order in which they were sent. Their
    // sender may have left by then.
    for (const Call& call : room.buffered) {
        client.Post([call](FakeRealtimeClient& self) {
            if (self.listener_)
                self.listener_->OnRpc(call.view, call.method, call.sender, call.args);
        });
    }
    const RealtimeParticipant joiner = ParticipantOf(client, actor);
    for (const Member& member : room.members) {
        // The newcomer is already in its own list, and would be there twice if it were told too.
        if (member.client == &client) continue;
        member.client->Post([joiner](FakeRealtimeClient& self) {
            self.participants_.push_back(joiner);
            if (self.listener_) self.listener_->OnRealtimePlayerConnected(joiner);
        });
    }
}

void FakeRealtimeService::TellTimeToFinish(FakeRealtimeClient& client,
                                           const RealtimeTimeToFinish& time) {
    client.Post([time](FakeRealtimeClient& self) {
        if (self.listener_) self.listener_->OnTimeToFinish(time);
    });
}

void FakeRealtimeService::Leave(FakeRealtimeClient& client, bool dropped) {
    Room* room = RoomOf(client);
    if (!room) return;
    const auto member = std::ranges::find(room->members, &client, &Member::client);
    // Read before the erase, which makes the iterator invalid.
    const int actor = member->actor;
    // Its buffered calls stay until it asks to drop them.
    room->members.erase(member);
    const bool masterLeft = room->master == actor;
    // Members stand in the order of joining, so the one longest in the room takes over: of 1, 2
    // and 3, the departure of 1 makes 2 the master, while that of 3 changes nothing.
    if (masterLeft && !room->members.empty()) room->master = room->members.front().actor;
    for (const Member& other : room->members) {
        // leavesAtTheEnd is taken as it stands when the client leaves, not when the others hear of
        // it.
        other.client->Post([actor, atTheEnd = leavesAtTheEnd](FakeRealtimeClient& self) {
            const auto found =
                std::ranges::find(self.participants_, actor, &RealtimeParticipant::actor);
            if (found == self.participants_.end()) return;
            // The entry is marked, not removed, so the listener can still look up who left;
            // RoomPlayerCount passes over it.
            found->left = true;
            found->leftAtTheEnd = atTheEnd;
            if (self.listener_) self.listener_->OnRealtimePlayerDisconnected(*found);
        });
        // Posted behind the departure, so a listener hears who left before it hears who is master
        // now.
        if (masterLeft) {
            other.client->Post([master = room->master](FakeRealtimeClient& self) {
                self.masterActor_ = master;
                if (self.listener_) self.listener_->OnMasterClientSwitched(master);
            });
        }
    }
    // An empty room goes with its buffered calls, and its name is free again. The pointer must not
    // be used after this.
    if (room->members.empty()) {
        std::erase_if(rooms_, [room](const auto& held) { return held.get() == room; });
    }
    // A dropped client gets no word of leaving the room: Drop posts its own report, and a client
    // being destroyed needs none.
    if (dropped) return;
    const int online = PlayersOnline(client.settings.appVersion);
    client.Post([online](FakeRealtimeClient& self) {
        self.state_ = RealtimeState::ConnectedToMaster;
        self.participants_.clear();
        self.localActor_ = self.masterActor_ = 0;
        self.roomName_.clear();
        self.roomMaxPlayers_ = 0;
        self.playersOnline_ = online;
        if (!self.listener_) return;
        self.listener_->OnLeftRoom();
        self.listener_->OnConnectedToMaster();
    });
}

void FakeRealtimeService::SetPlayer(FakeRealtimeClient& client) {
    Room* room = RoomOf(client);
    if (!room) return;
    const int actor = std::ranges::find(room->members, &client, &Member::client)->actor;
    // The caller has updated its own entry in SetLocalPlayer already, so this copy goes to the
    // other members.
    const RealtimeParticipant changed = ParticipantOf(client, actor);
    for (const Member& other : room->members) {
        if (other.client == &client) continue;
        other.client->Post([changed](FakeRealtimeClient& self) {
            const auto found =
                std::ranges::find(self.participants_, changed.actor, &RealtimeParticipant::actor);
            if (found == self.participants_.end()) return;
            found->name = changed.name;
            found->properties = changed.properties;
            if (self.listener_) self.listener_->OnPlayerPropertiesChanged(*found);
        });
    }
}

// An empty optional leaves that setting as it is. The caller itself gets no report, and the others
// learn only that something changed.
void FakeRealtimeService::SetRoom(FakeRealtimeClient& client, std::optional<bool> open,
                                  std::optional<bool> visible) {
    Room* room = RoomOf(client);
    if (!room) return;
    if (open) room->open = *open;
    if (visible) room->visible = *visible;
    for (const Member& other : room->members) {
        if (other.client == &client) continue;
        other.client->Post([](FakeRealtimeClient& self) {
            if (self.listener_) self.listener_->OnRoomPropertiesChanged();
        });
    }
}

void FakeRealtimeService::Rpc(FakeRealtimeClient& client, int view, const std::string& method,
                              const Json& args, RpcTarget target) {
    Room* room = RoomOf(client);
    if (!room) return;
    const int sender = std::ranges::find(room->members, &client, &Member::client)->actor;
    const Call call{view, method, sender, args};
    // Kept for those who join later; the present members get the call through their inboxes below.
    if (target == RpcTarget::AllBuffered) room->buffered.push_back(call);
    for (const Member& member : room->members) {
        const bool self = member.client == &client;
        // With the other targets the sender hears its own call too, but from its Service and not
        // within SendRpc, so it keeps its place among the calls of others.
        if (self && target == RpcTarget::Others) continue;
        member.client->Post([call](FakeRealtimeClient& receiver) {
            if (receiver.listener_) {
                receiver.listener_->OnRpc(call.view, call.method, call.sender, call.args);
            }
        });
    }
}

void FakeRealtimeService::RemoveRpcs(FakeRealtimeClient& client) {
    Room* room = RoomOf(client);
    if (!room) return;
    const int sender = std::ranges::find(room->members, &client, &Member::client)->actor;
    // Takes back what later joiners would get; copies already posted to members still run. The
    // caller has to be in the room, as its actor number comes from there.
    std::erase_if(room->buffered, [sender](const Call& call) { return call.sender == sender; });
}

// A client

FakeRealtimeClient::~FakeRealtimeClient() {
    if (!service_) return;
    // This has to come while the client is still whole, since Leave compares its address and reads
    // its settings. Passing true keeps Leave from posting to a client that is going away.
    service_->Disconnect(*this, true);
    std::erase(service_->clients_, this);
}

bool FakeRealtimeClient::Online() const { return service_ && serverConnected_; }

bool FakeRealtimeClient::Connect(const RealtimeSettings& connectWith) {
    // A new connection may start before the old close was reported. What that report would have
    // reset is reset here, because the report is thrown away with the inbox.
    if (state_ == RealtimeState::Disconnecting) {
        // The close that is still on its way is replaced, and so never told.
        inbox_.clear();
        state_ = RealtimeState::Disconnected;
        participants_.clear();
        localActor_ = masterActor_ = 0;
        roomName_.clear();
    }
    // Returns false without any report when an attempt or a connection is already there. True
    // means only that the attempt began; its outcome comes through Service.
    if (!service_ || state_ != RealtimeState::Disconnected) return false;
    settings = connectWith;
    state_ = RealtimeState::Connecting;
    service_->Connect(*this);
    return true;
}

void FakeRealtimeClient::Disconnect() {
    if (state_ == RealtimeState::Disconnected) return;
    // Leave also posts OnLeftRoom to this client, and the clear below takes that away. The
    // listener hears OnDisconnectedFromRealtime alone, while the others keep their reports of the
    // departure.
    if (Online()) service_->Disconnect(*this, false);
    state_ = RealtimeState::Disconnecting;
    // Whatever was still on its way is lost with the connection.
    inbox_.clear();
    Post([](FakeRealtimeClient& self) {
        self.state_ = RealtimeState::Disconnected;
        self.participants_.clear();
        self.localActor_ = self.masterActor_ = 0;
        self.roomName_.clear();
        if (self.listener_) self.listener_->OnDisconnectedFromRealtime();
    });
}

// Unlike Disconnect, this leaves the inbox alone, so reports already queued arrive before the
// failure. Until then State still shows the old value, but requests are ignored because Online is
// false.
void FakeRealtimeClient::Drop(DisconnectCause cause) {
    if (!Online()) return;
    service_->Disconnect(*this, true);
    Post([cause](FakeRealtimeClient& self) {
        self.state_ = RealtimeState::Disconnected;
        self.participants_.clear();
        self.localActor_ = self.masterActor_ = 0;
        self.roomName_.clear();
        if (!self.listener_) return;
        self.listener_->OnConnectionFail(cause);
        self.listener_->OnDisconnectedFromRealtime();
    });
}

void FakeRealtimeClient::SetLocalPlayer(const std::string& newName, const Json& newProperties) {
    name = newName;
    properties = newProperties.is_object() ? newProperties : Json::object();
    // The client's own entry changes at once and without a report. Called while offline, this
    // still sets the name and properties that a later Join hands to the room.
    for (RealtimeParticipant& participant : participants_) {
        if (participant.actor != localActor_) continue;
        participant.name = name;
        participant.properties = properties;
    }
    if (Online()) service_->SetPlayer(*this);
}

void FakeRealtimeClient::JoinLobby(const std::string& /*name*/, int /*lobbyType*/) {
    if (!Online()) return;
    // Joining a lobby merely produces this report; name and type have no effect on which rooms are
    // found.
    Post([](FakeRealtimeClient& self) {
        if (self.listener_) self.listener_->OnJoinedLobby();
    });
}

void FakeRealtimeClient::CreateRoom(const std::string& roomName,
                                    const RealtimeRoomOptions& options) {
    // One request at a time: Joining lasts until the answer has been delivered, and a second
    // request before that is ignored without a report.
    if (!Online() || state_ != RealtimeState::ConnectedToMaster) return;
    state_ = RealtimeState::Joining;
    service_->Create(*this, roomName, options);
}

void FakeRealtimeClient::JoinRandomRoom(const Json& expectedRoomProperties, int expectedMaxPlayers,
                                        MatchmakingMode /*mode*/,
                                        const std::string& sqlLobbyFilter) {
    if (!Online() || state_ != RealtimeState::ConnectedToMaster) return;
    // Set before the service is asked, though the answer only comes with Service, so the state is
    // right from the moment this returns.
    state_ = RealtimeState::Joining;
    service_->JoinRandom(*this, expectedRoomProperties, expectedMaxPlayers, sqlLobbyFilter);
}

void FakeRealtimeClient::JoinOrCreateRoom(const std::string& roomName,
                                          const RealtimeRoomOptions& options) {
    if (!Online() || state_ != RealtimeState::ConnectedToMaster) return;
    state_ = RealtimeState::Joining;
    service_->JoinOrCreate(*this, roomName, options);
}

void FakeRealtimeClient::LeaveRoom(bool /*becomeInactive*/) {
    if (!Online() || state_ != RealtimeState::Joined) return;
    // The client is out of the room at once, but State shows Leaving until the report runs. Calls
    // sent in between reach nobody, because RoomOf finds no room.
    state_ = RealtimeState::Leaving;
    service_->Leave(*this, false);
}

void FakeRealtimeClient::SetRoomOpen(bool open) {
    if (Online()) service_->SetRoom(*this, open, std::nullopt);
}

void FakeRealtimeClient::SetRoomVisible(bool visible) {
    if (Online()) service_->SetRoom(*this, std::nullopt, visible);
}

void FakeRealtimeClient::SendRpc(int viewId, const std::string& method, const Json& args,
                                 RpcTarget target) {
    // Arguments that are not an array are dropped in silence, like any call made while offline.
    if (Online() && args.is_array()) service_->Rpc(*this, viewId, method, args, target);
}

void FakeRealtimeClient::RemoveBufferedRpcs() {
    if (Online()) service_->RemoveRpcs(*this);
}

void FakeRealtimeClient::RequestLobbyStatistics() {
    if (!Online()) return;
    // One entry sums up all rooms of this version, hidden, closed and full ones included: rooms
    // with 2 and 3 members give 5 players in 2 rooms. With no rooms it is still sent, with zeros.
    std::vector<RealtimeLobbyStatistics> lobbies{{"", 0, 0}};
    for (const auto& room : service_->Rooms()) {
        if (room->version != settings.appVersion) continue;
        lobbies[0].playerCount += static_cast<int>(room->members.size());
        ++lobbies[0].roomCount;
    }
    Post([lobbies](FakeRealtimeClient& self) {
        self.statistics_ = lobbies;
        if (self.listener_) self.listener_->OnLobbyStatisticsUpdate();
    });
}

void FakeRealtimeClient::Service() {
    // A report may pause the queue, or post more reports.
    while (!paused_ && !inbox_.empty()) {
        // Moved out before it runs, because a listener may call Disconnect, which clears the inbox
        // and would destroy the function in the middle of its work.
        Report report = std::move(inbox_.front());
        inbox_.pop_front();
        report(*this);
    }
}

int FakeRealtimeClient::RoomPlayerCount() const {
    // Those who left stay in the list with a mark, so three entries with one marked give 2. This
    // follows the reports delivered so far, not the service's own members.
    return static_cast<int>(std::ranges::count(participants_, false, &RealtimeParticipant::left));
}

}  // namespace dravelin
