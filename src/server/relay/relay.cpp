#include "server/relay/relay.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <list>
#include <map>
#include <mutex>
#include <set>

#include <fmt/format.h>

#include "protocol/errors.h"
#include "protocol/final_score.h"
#include "protocol/message_pack.h"
#include "protocol/shown_names.h"
#include "protocol/socket_limits.h"
#include "protocol/sync_marker.h"
#include "server/core/secrets.h"
#include "server/net/peer_address.h"
#include "server/relay/filter.h"
#include "server/relay/turn_clocks.h"

namespace dravelin::server {
namespace {

using Type = Json::value_t;

constexpr std::size_t kMaxNameBytes = 128;
constexpr std::size_t kMaxVersionBytes = 64;
constexpr std::size_t kMaxFilterBytes = 1024;
constexpr std::size_t kMaxLobbyKeys = 32;
/// What one random join may look at: every room of a full server with the battle filter's two
/// comparisons, and fewer with a longer filter. Ample for any game's search, small beside the
/// time that the others wait.
constexpr std::size_t kMaxStepsOfAJoin = 16384;
constexpr double kStepsPerSecond = 4 * kMaxStepsOfAJoin;
/// What the searches of all the connections of one address may take together, and of one block of
/// addresses: many connections, each within its own steps, would otherwise hold the relay's lock
/// for everybody. A game searches a few times a minute, and the battle filter takes two steps a
/// room, so a network of many players stays far within them.
constexpr double kStepsPerSecondOfAnAddress = kStepsPerSecond;
constexpr double kStepsPerSecondOfABlock = 4 * kStepsPerSecond;
constexpr int kMaxPlayersInRoom = 64;
/// A room's buffered calls, in number and in bytes as the others get them; each member may keep an
/// equal share of both. The games buffer only their readiness and the start, with no arguments,
/// some 55 bytes each: the bytes keep what a member of a small room holds to a few frames' worth,
/// however large its calls.
constexpr std::size_t kMaxBufferedCalls = 256;
constexpr std::size_t kMaxBufferedBytes = 16 << 10;
constexpr std::int64_t kMaxView = 1 << 30;
/// A room of this size that fills is a battle.
constexpr std::size_t kBattlePlayers = 2;
/// What a battle's side may send the other without blame: well above the some 40 KiB a second of
/// the state stream of the side with the turn. Beyond it, a side's overrun builds up.
constexpr double kBattleStreamBytesPerSecond = 64 << 10;
/// A side whose overrun is at least half of the 1 MiB unsent at which the other's link is cut has
/// more of the blame for that cut than the reader.
constexpr double kMaxBattleOverrunBytes = 512 << 10;
/// The calls by which a battle's side says that its own match is over, and that it gives up.
constexpr std::string_view kFinalScoreMethod = "OnFinalScore";
constexpr std::string_view kLeaveGameMethod = "OnLeaveGame";
/// The calls of a turn change: the stream of the side with the turn, which a marker ends, the
/// watcher's request once it has played the marker, and the master client's answer.
constexpr std::string_view kStreamMethod = "ReceiveSyncData";
constexpr std::string_view kRequestTurnChangeMethod = "OnRequestTurnChange";
constexpr std::string_view kChangeTurnMethod = "OnChangeTurn";
constexpr std::string_view kReadyMethod = "OnPlayerReady";
constexpr std::string_view kStartMethod = "OnStartMatch";
/// What each side tells the other of its clock as a turn change begins.
constexpr std::string_view kTimerMethod = "OnSendTimerAndScore";
/// A game that waits a minute on the other side without a call that moves the battle on ends its
/// own match; the relay sees such a silence a little shorter, since the link and the game's frames
/// come between. It is the silence of the side that the battle waits on: the one whose turn it is,
/// at a turn change the one whose call it awaits, and before the start the one not ready yet, or
/// the master client, who starts it.
constexpr auto kSilenceThatEndsAMatch = std::chrono::seconds(55);
/// How much of its clock, as the relay runs it without believing what the side tells, a side may
/// still hold when it sends its final score at the end of its time. The relay starts a turn's
/// clock a second after the turn and runs it until the answer of the change, a second or more
/// after the game's own clock stops with its turn, so it runs at least as long as the game's: in a
/// battle of two games at real speed the relay had run 123.0 s when the game's 120.6 s were over.
/// The leeway is for a game whose frames run a little fast.
constexpr auto kEarlyEndLeeway = std::chrono::seconds(10);
/// The player's property that names their account.
constexpr const char* kBackendIdProperty = "BackendId";
constexpr const char* kRankProperty = "Rank";
/// The room's property that holds its creator's rank, by which rooms are found.
constexpr const char* kRoomRankProperty = "C0";
/// How the games show a player whose account has no display name: "Guest_" and the id.
constexpr std::string_view kGuestNamePrefix = "Guest_";

// The codes of docs/protocol.md, Realtime and chat.
constexpr int kNoMatchingRoom = 32760;
constexpr int kRoomFullOrClosed = 32765;
constexpr int kWrongPlace = 32762;
constexpr int kRoomNameTaken = 32766;

Json ObjectOr(const Json* found) { return found ? *found : Json::object(); }

/// The steps that the searches of each address, or block, may still take: a second's worth at
/// most, growing back at their rate. A search may take them into debt, and the next of that
/// address waits until they have grown back.
class StepBudgets {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit StepBudgets(double perSecond) : perSecond_(perSecond) {}

    [[nodiscard]] bool IsSpent(const std::string& key, Time now) const {
        const auto found = budgets_.find(key);
        return found != budgets_.end() && LeftAt(found->second, now) < 0;
    }

    void Take(const std::string& key, double steps, Time now) {
        if (budgets_.size() >= kMaxKept && !budgets_.contains(key)) ForgetTheFull(now);
        Budget& budget = budgets_.try_emplace(key, Budget{perSecond_, now}).first->second;
        budget.left = LeftAt(budget, now) - steps;
        budget.at = now;
    }

private:
    struct Budget {
        double left;
        Time at;
    };
    /// Past this many, those that have grown back in full are let go: they hold nothing.
    static constexpr std::size_t kMaxKept = 4096;

    [[nodiscard]] double LeftAt(const Budget& budget, Time now) const {
        const double seconds = std::chrono::duration<double>(now - budget.at).count();
        return std::min(perSecond_, budget.left + seconds * perSecond_);
    }

    void ForgetTheFull(Time now) {
        std::erase_if(budgets_,
                      [&](const auto& entry) { return LeftAt(entry.second, now) >= perSecond_; });
    }

    double perSecond_;
    std::map<std::string, Budget, std::less<>> budgets_;
};

/// The values that one player's or one room's properties may hold. The game publishes some fifty
/// flat texts and integers; what the relay keeps of a connection stays small beside its bytes.
constexpr std::size_t kMaxPropertyValues = 256;

/// A property is one value, never a list or a map, so that the relay keeps little more than the
/// bytes that came in.
bool IsFlat(const Json& properties) {
    return std::ranges::none_of(properties,
                                [](const Json& value) { return value.is_structured(); });
}

/// Properties past their bound would make a joiner's "Joined" frame too large to be read, or take
/// the relay far more memory than their bytes. Every map that came in a frame is within what a
/// game reads of one, but a merge may not be.
void NeedWithin(const Json& properties, std::size_t maxBytes) {
    if (properties.size() > kMaxPropertyValues || !IsFlat(properties) ||
        Json::to_msgpack(properties).size() > maxBytes) {
        throw BadFrame{BackendError::kTooLarge};
    }
}

bool FlagOr(const Json& message, const char* name, bool otherwise) {
    const Json* found = Maybe(message, name, Type::boolean);
    return found ? found->get<bool>() : otherwise;
}

Json Failure(const char* op, int code, const char* text) {
    return {{"op", op}, {"Code", code}, {"Message", text}};
}

double SecondsNow() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

struct Relay::State {
    struct BufferedCall {
        int sender;
        Frame frame;
    };

    struct Room {
        std::string name;
        int maxPlayers = kMaxPlayersInRoom;
        bool open = true, visible = true;
        Json properties = Json::object();
        /// The properties that filters may read.
        std::vector<std::string> lobbyKeys;
        /// In order of arrival.
        std::vector<Member*> members;
        int nextActor = 1;
        int master = 0;
        std::deque<BufferedCall> buffered;
        /// Once it has filled as a battle.
        std::string battle;
        /// Members of the battle who have sent their final score, and when: their own match is
        /// over.
        std::map<int, UtcTime> finished;
        /// Members of the battle who have said that they give up; a quitter sends its score too.
        std::set<int> quitting;
        /// Members of the battle whose leave was the normal end of it, as it stood when they left,
        /// and when they left.
        std::map<int, UtcTime> leftAtTheEnd;
        /// When each side of the battle last made a call that moves it on: its readiness, the
        /// start, its stream, a turn change, its final score.
        std::map<int, UtcTime> movedAt;
        /// Members of the battle whose final score came while the battle had waited on the other
        /// side for a while, in silence or in a turn past the other's clock: their match ended on
        /// the other's stall, not with their own time.
        std::set<int> endedOnSilence;
        /// The side that the battle waits on, as of the last call that the relay passed on, and
        /// since when it does: a game counts each wait on its own, from the moment it begins.
        int waitsOn = 0;
        UtcTime waitsSince{};
        /// Members of the battle who have said that they are ready to start.
        std::set<int> ready;
        /// The players of the battle, by actor, also once they have left.
        std::map<int, std::string> sides;
        /// The battle's turn changes, and what they took once a side had finished.
        TurnChangeWatch turnChanges;
        /// Whose turn it is, and what each side's clock may still hold.
        TurnClocks turns;
        /// The rank of the creator's account, which `C0` holds where the creator gave one. While
        /// the server looks the account up, no filter reads the room's `C0`.
        std::optional<int> creatorRank;
        bool awaitsCreatorRank = false;

        bool HasSeat() const { return std::ssize(members) < maxPlayers; }
        /// What each member may keep buffered: all of them together fit the room's bounds.
        std::size_t BufferShare() const {
            return kMaxBufferedCalls / static_cast<std::size_t>(maxPlayers);
        }
        std::size_t BufferShareInBytes() const {
            return kMaxBufferedBytes / static_cast<std::size_t>(maxPlayers);
        }
        std::size_t BufferedFrom(int actor) const {
            return static_cast<std::size_t>(
                std::ranges::count(buffered, actor, &BufferedCall::sender));
        }
        /// Of one actor's calls, or of all with 0.
        std::size_t BufferedBytes(int actor = 0) const {
            std::size_t bytes = 0;
            for (const BufferedCall& call : buffered) {
                if (actor == 0 || call.sender == actor) bytes += call.frame->size();
            }
            return bytes;
        }
        bool Includes(const Json& expected) const {
            return std::ranges::all_of(expected.items(), [&](const auto& entry) {
                const auto found = properties.find(entry.key());
                return found != properties.end() && *found == entry.value();
            });
        }
        std::optional<std::int64_t> ListedInteger(std::string_view key) const {
            const auto found = listed.find(key);
            if (found == listed.end()) return std::nullopt;
            return found->second;
        }
        /// Takes the listed integers anew from the properties, after they changed.
        void List() {
            if (creatorRank && properties.contains(kRoomRankProperty)) {
                properties[kRoomRankProperty] = *creatorRank;
            }
            listed.clear();
            for (const std::string& key : lobbyKeys) {
                if (key == kRoomRankProperty && awaitsCreatorRank) continue;
                const auto found = properties.find(key);
                if (found != properties.end() && found->is_number_integer()) {
                    listed.emplace(key, found->get<std::int64_t>());
                }
            }
        }

        /// The properties listed in `lobbyKeys` that hold integers, which filters read.
        std::map<std::string, std::int64_t, std::less<>> listed;
    };

    /// Everything of one version of the game, which meets no other.
    struct Realm {
        std::vector<Member*> online;
        /// Oldest first.
        std::list<Room> rooms;

        Room* Find(const std::string& name) {
            const auto found = std::ranges::find(rooms, name, &Room::name);
            return found == rooms.end() ? nullptr : &*found;
        }
    };

    explicit State(RelayHooks given) : hooks(std::move(given)) {}

    RelayHooks hooks;
    /// Over all that follows, for the network's threads.
    std::mutex mutex;
    std::map<std::string, Realm, std::less<>> realms;
    /// One connection a player, as a game holds: a newer one takes over, and the older one leaves
    /// its room as a lost connection does. So one account holds one room at a time, and searches
    /// within one connection's steps.
    std::map<std::string, Member*, std::less<>> connected;
    /// The searches of each address and of each block, over all their connections.
    StepBudgets addressSteps{kStepsPerSecondOfAnAddress};
    StepBudgets blockSteps{kStepsPerSecondOfABlock};
};

class Relay::Member final : public GreetedSession {
public:
    Member(SocketPeer& peer, State& state)
        : GreetedSession(peer, state.hooks.checkTicket, state.mutex), state_(state) {}

    void Deliver(const Frame& frame) { Send(frame); }

    std::string name;
    Json properties = Json::object();
    /// Read by this member's own connection outside the lock.
    std::atomic<int> actor = 0;

private:
    using Room = State::Room;

    void OnWelcome(const Json& hello, const std::string& player) override {
        version_ = NeedText(hello, "Version", kMaxVersionBytes);
        if (const auto old = state_.connected.find(player); old != state_.connected.end()) {
            old->second->Quit();
        }
        state_.connected[player] = this;
        realm_ = &state_.realms[version_];
        realm_->online.push_back(this);
        SendMaster();
        AskForCard();
    }

    void OnMessage(const std::string& op, const Json& message) override {
        using Handler = void (Member::*)(const Json&);
        static const std::map<std::string, Handler, std::less<>> kHandlers = {
            {"SetPlayer", &Member::SetPlayer},
            {"Create", &Member::Create},
            {"JoinRandom", &Member::JoinRandom},
            {"JoinOrCreate", &Member::JoinOrCreate},
            {"SetRoom", &Member::SetRoom},
            {"Leave", &Member::Leave},
            {"Rpc", &Member::Rpc},
            {"RemoveRpcs", &Member::RemoveRpcs},
            {"Stats", &Member::Stats},
            {"Ping", &Member::Ping},
        };
        const auto found = kHandlers.find(op);
        if (found == kHandlers.end()) throw BadFrame{BackendError::kInvalidRequest};
        (this->*found->second)(message);
    }

    void OnGone(SocketEnd end) override {
        if (const auto self = state_.connected.find(Player());
            self != state_.connected.end() && self->second == this) {
            state_.connected.erase(self);
        }
        if (!realm_) return;
        if (room_) LeaveRoom(/*dropped=*/true, end == SocketEnd::kFellBehind);
        std::erase(realm_->online, this);
        if (realm_->online.empty()) state_.realms.erase(version_);
        realm_ = nullptr;
    }

    // The messages

    void SetPlayer(const Json& message) {
        const Json* newName = Maybe(message, "Name", Type::string);
        const Json* newProperties = Maybe(message, "Properties", Type::object);
        if (newName && newName->get_ref<const std::string&>().size() > kMaxNameBytes) {
            throw BadFrame{BackendError::kInvalidRequest};
        }
        if (newProperties) NeedWithin(*newProperties, kMaxPlayerPropertiesBytes);
        // Both games show it to the other player, as they do display names.
        if (newName) {
            name =
                CleanShownName(newName->get_ref<const std::string&>(), kMaxDisplayNameCharacters);
        }
        if (newProperties) properties = *newProperties;
        StampWhatTheServerKnows();
        ShowToOthers();
    }

    /// The others of the room see this player anew, as it now is.
    void ShowToOthers() {
        if (!room_) return;
        ToOthers(WriteFrame({{"op", "PlayerProps"},
                             {"Actor", actor.load()},
                             {"Name", name},
                             {"Properties", properties}}));
    }

    // What the server knows of the player

    /// The others see who they play by the id that the ticket names, and once the account is
    /// looked up, by its display name, or the guest's name of an account without one, and its
    /// rank, whatever was published.
    void StampWhatTheServerKnows() {
        properties[kBackendIdProperty] = Player();
        if (!card_) return;
        properties[kRankProperty] = card_->rank;
        name = card_->displayName.empty() ? std::string(kGuestNamePrefix) + Player()
                                          : card_->displayName;
    }

    void AskForCard() {
        if (!state_.hooks.describe) return;
        const std::weak_ptr<GreetedSession> weak = weak_from_this();
        state_.hooks.describe(Player(), [weak, &state = state_](RelayPlayerCard card) {
            const auto self = weak.lock();
            if (!self) return;
            const SendsAfterward wakeAfterUnlock;
            const std::lock_guard lock(state.mutex);
            static_cast<Member&>(*self).TakeCard(std::move(card));
        });
    }

    void TakeCard(RelayPlayerCard card) {
        // Past its end the connection may be gone too.
        if (!realm_) return;
        card_ = std::move(card);
        StampWhatTheServerKnows();
        ShowToOthers();
        // The creator of a room is its first actor.
        if (room_ && actor == 1 && room_->awaitsCreatorRank) StampRoomRank(*room_);
    }

    /// A room is found by the rank of its creator's account, whatever the creator published.
    void TakeAsCreator(Room& room) const {
        if (card_) {
            room.creatorRank = card_->rank;
        } else {
            room.awaitsCreatorRank = static_cast<bool>(state_.hooks.describe);
        }
        room.List();
    }

    void StampRoomRank(Room& room) {
        const Json published = room.properties.value(kRoomRankProperty, Json());
        room.creatorRank = card_->rank;
        room.awaitsCreatorRank = false;
        room.List();
        if (room.properties.value(kRoomRankProperty, Json()) != published) ToOthers(Shown(room));
    }

    /// How the others see the room, after it changed.
    static Frame Shown(const Room& room) {
        return WriteFrame({{"op", "RoomProps"},
                           {"Open", room.open},
                           {"Visible", room.visible},
                           {"Properties", room.properties}});
    }

    void Create(const Json& message) {
        Room room = RoomAsked(message);
        if (room_) return Send(Failure("CreateFailed", kWrongPlace, "Already in a room"));
        if (room.name.empty()) room.name = RandomHex(8);
        if (realm_->Find(room.name)) {
            return Send(Failure("CreateFailed", kRoomNameTaken, "A room of that name exists"));
        }
        TakeAsCreator(room);
        Enter(realm_->rooms.emplace_back(std::move(room)));
    }

    void JoinRandom(const Json& message) {
        const auto size = NeedIntegerOr(message, "MaxPlayers", 0, kMaxPlayersInRoom, 0);
        const Json expected = ObjectOr(Maybe(message, "Properties", Type::object));
        const Json* filterText = Maybe(message, "Filter", Type::string);
        if (filterText && filterText->get_ref<const std::string&>().size() > kMaxFilterBytes) {
            throw BadFrame{BackendError::kInvalidRequest};
        }
        const auto filter = Filter::Parse(filterText ? filterText->get<std::string>() : "");
        if (!filter) throw BadFrame{BackendError::kInvalidRequest};
        if (room_) return Send(Failure("JoinRandomFailed", kWrongPlace, "Already in a room"));
        const auto now = std::chrono::steady_clock::now();
        const std::string block = BlockOf(Address());
        if (state_.addressSteps.IsSpent(Address(), now) || state_.blockSteps.IsSpent(block, now)) {
            // As a search that found nothing, so that the game goes on to host a room itself.
            return Send(Failure("JoinRandomFailed", kNoMatchingRoom,
                                "Too many searches from this network; none was made"));
        }

        // Each look at a room's property is a step; the search ends with the steps of one join,
        // and a connection that asks for more steps a second than it may is cut, so that no one
        // holds the others up.
        std::size_t steps = 0;
        for (Room& room : realm_->rooms) {
            if (steps >= kMaxStepsOfAJoin) break;
            if (!room.open || !room.visible || !room.HasSeat() ||
                (size != 0 && room.maxPlayers != size)) {
                continue;
            }
            // A property's look-up goes through the room's properties in turn.
            const std::size_t lookUps =
                expected.size() * std::max<std::size_t>(room.properties.size(), 1);
            if (steps + lookUps > kMaxStepsOfAJoin) break;
            steps += lookUps;
            if (!room.Includes(expected)) continue;
            const bool passes = filter->Passes([&](std::string_view key) {
                ++steps;
                return room.ListedInteger(key);
            });
            if (passes) {
                if (!AffordSteps(steps)) throw BadFrame{BackendError::kTooManyAttempts};
                return Enter(room);
            }
        }
        if (!AffordSteps(steps)) throw BadFrame{BackendError::kTooManyAttempts};
        Send(Failure("JoinRandomFailed", kNoMatchingRoom, "No open room matches the filter"));
    }

    /// Takes a join's steps from what the connection may use, and its address and block; false
    /// once the connection has used more.
    bool AffordSteps(std::size_t steps) {
        const auto now = std::chrono::steady_clock::now();
        state_.addressSteps.Take(Address(), static_cast<double>(steps), now);
        state_.blockSteps.Take(BlockOf(Address()), static_cast<double>(steps), now);
        const double seconds = std::chrono::duration<double>(now - stepsAt_).count();
        stepsAt_ = now;
        stepsLeft_ = std::min(kStepsPerSecond, stepsLeft_ + seconds * kStepsPerSecond);
        stepsLeft_ -= static_cast<double>(steps);
        return stepsLeft_ >= 0;
    }

    void JoinOrCreate(const Json& message) {
        Room asked = RoomAsked(message);
        if (asked.name.empty()) throw BadFrame{BackendError::kInvalidRequest};
        if (room_) return Send(Failure("JoinFailed", kWrongPlace, "Already in a room"));
        Room* existing = realm_->Find(asked.name);
        if (!existing) {
            TakeAsCreator(asked);
            return Enter(realm_->rooms.emplace_back(std::move(asked)));
        }
        if (!existing->open || !existing->HasSeat()) {
            return Send(Failure("JoinFailed", kRoomFullOrClosed, "The room is full or closed"));
        }
        Enter(*existing);
    }

    void SetRoom(const Json& message) {
        const Json* open = Maybe(message, "Open", Type::boolean);
        const Json* visible = Maybe(message, "Visible", Type::boolean);
        const Json* changes = Maybe(message, "Properties", Type::object);
        Room& room = RequireRoom();
        Json merged = room.properties;
        if (changes) merged.update(*changes);
        NeedWithin(merged, kMaxRoomPropertiesBytes);
        if (open) room.open = open->get<bool>();
        if (visible) room.visible = visible->get<bool>();
        room.properties = std::move(merged);
        room.List();
        ToOthers(Shown(room));
    }

    void Leave(const Json&) {
        if (room_) LeaveRoom(/*dropped=*/false);
        Send(Json{{"op", "Left"}});
        SendMaster();
    }

    /// A call as the others get it, from the actor that the sender is now.
    static Frame CallFrom(int sender, const Json& message) {
        const auto view = NeedInteger(message, "View", 0, kMaxView);
        const std::string method = NeedText(message, "Method", kMaxNameBytes);
        const Json& args = Need(message, "Args", Type::binary);
        return WriteFrame({{"op", "Rpc"},
                           {"View", view},
                           {"Method", method},
                           {"Sender", sender},
                           {"Args", args}});
    }

    // The actor changes only in this member's own messages, so this one may read it.
    Prepared Prepare(const std::string& op, const Json& message) override {
        if (op != "Rpc") return {};
        const int sender = actor;
        return {CallFrom(sender, message), sender};
    }

    void Rpc(const Json& message) {
        const std::string target = NeedText(message, "Target", kMaxNameBytes);
        Prepared prepared = TakePrepared();
        const Frame call =
            prepared.frame && prepared.madeFor == actor ? prepared.frame : CallFrom(actor, message);
        Room& room = RequireRoom();
        if (target == "Others" || target == "All") {
            // For "All" the sender runs its own copy at once.
            ToOthers(call);
        } else if (target == "AllBuffered") {
            // Only the member over its own share is refused, so no member crowds out another.
            const int sender = actor;
            if (room.BufferedFrom(sender) >= room.BufferShare() ||
                room.BufferedBytes(sender) + call->size() > room.BufferShareInBytes()) {
                throw BadFrame{BackendError::kTooLarge};
            }
            while (room.buffered.size() >= kMaxBufferedCalls ||
                   room.BufferedBytes() + call->size() > kMaxBufferedBytes) {
                if (!DropOldestCallOfAPlayerGone(room)) break;
            }
            room.buffered.push_back({sender, call});
            ToOthers(call);
        } else if (target == "AllViaServer") {
            // One thread sends them all, so every member gets them in the same order.
            Send(call);
            ToOthers(call);
        } else {
            throw BadFrame{BackendError::kInvalidRequest};
        }
        // Only a call that the others got says anything about the battle.
        if (!room.battle.empty()) NoteBattleCall(room, message);
    }

    /// The members in the room keep within their shares, so a full buffer holds a call of
    /// somebody who has left; the oldest such call makes way. False when there is none.
    static bool DropOldestCallOfAPlayerGone(Room& room) {
        const auto gone = std::ranges::find_if(room.buffered, [&room](const auto& call) {
            return std::ranges::none_of(room.members, [&call](const Member* member) {
                return member->actor == call.sender;
            });
        });
        if (gone == room.buffered.end()) return false;
        room.buffered.erase(gone);
        return true;
    }

    void RemoveRpcs(const Json&) {
        if (room_)
            std::erase_if(room_->buffered, [&](const auto& call) { return call.sender == actor; });
    }

    void Stats(const Json&) {
        const auto inLobby = std::ranges::count_if(
            realm_->online, [](const Member* member) { return member->room_ == nullptr; });
        const auto rooms = realm_->rooms.size();
        Send(Json{
            {"op", "Stats"},
            {"Players", realm_->online.size()},
            {"Rooms", rooms},
            {"Lobbies", Json::array({{{"Name", ""}, {"Players", inLobby}, {"Rooms", rooms}}})}});
    }

    void Ping(const Json& message) {
        // The client's clock is a number; nothing else is handed back, so that a pong costs little.
        const auto time = message.find("T");
        Send(Json{{"op", "Pong"},
                  {"T", time != message.end() && time->is_number() ? *time : Json()},
                  {"ServerTime", SecondsNow()}});
    }

    // Rooms

    static std::int64_t NeedIntegerOr(const Json& message, const char* key, std::int64_t low,
                                      std::int64_t high, std::int64_t otherwise) {
        return Maybe(message, key, Type::number_integer) ? NeedInteger(message, key, low, high)
                                                         : otherwise;
    }

    static Room RoomAsked(const Json& message) {
        Room room;
        if (Maybe(message, "Room", Type::string))
            room.name = NeedText(message, "Room", kMaxNameBytes);
        const auto size = NeedIntegerOr(message, "MaxPlayers", 0, kMaxPlayersInRoom, 0);
        room.maxPlayers = size == 0 ? kMaxPlayersInRoom : static_cast<int>(size);
        room.open = FlagOr(message, "Open", true);
        room.visible = FlagOr(message, "Visible", true);
        room.properties = ObjectOr(Maybe(message, "Properties", Type::object));
        NeedWithin(room.properties, kMaxRoomPropertiesBytes);
        if (const Json* keys = Maybe(message, "Lobby", Type::array)) {
            if (keys->size() > kMaxLobbyKeys) throw BadFrame{BackendError::kInvalidRequest};
            for (const Json& key : *keys) {
                if (!key.is_string()) throw BadFrame{BackendError::kInvalidRequest};
                room.lobbyKeys.push_back(key.get<std::string>());
            }
        }
        room.List();
        return room;
    }

    Room& RequireRoom() {
        if (!room_) throw BadFrame{kWrongPlace};
        return *room_;
    }

    Json Entry() const {
        return {{"Actor", actor.load()}, {"Name", name}, {"Properties", properties}};
    }

    void Enter(Room& room) {
        room_ = &room;
        actor = room.nextActor++;
        room.members.push_back(this);
        if (room.master == 0) room.master = actor.load();

        Json players = Json::array();
        for (const Member* member : room.members) players.push_back(member->Entry());
        Send(Json{{"op", "Joined"},
                  {"Room", room.name},
                  {"Actor", actor.load()},
                  {"Master", room.master},
                  {"MaxPlayers", room.maxPlayers},
                  {"Open", room.open},
                  {"Visible", room.visible},
                  {"Properties", room.properties},
                  {"Players", std::move(players)}});
        for (const auto& call : room.buffered) Send(call.frame);
        Json joined = Entry();
        joined["op"] = "PlayerJoined";
        ToOthers(WriteFrame(joined));
        if (room.maxPlayers == kBattlePlayers && room.members.size() == kBattlePlayers &&
            room.battle.empty()) {
            PairBattle(room);
        }
    }

    void PairBattle(Room& room) {
        room.battle = RandomHex(8);
        std::vector<BattleSeatClaim> seats;
        for (const Member* member : room.members) {
            room.sides[member->actor] = member->Player();
            room.movedAt[member->actor] = Now();
            const auto bet = member->properties.find("Bet");
            const bool isStake = bet != member->properties.end() && bet->is_number_integer() &&
                                 bet->get<std::int64_t>() >= 0 &&
                                 bet->get<std::int64_t>() <= std::numeric_limits<int>::max();
            seats.push_back({member->Player(), isStake ? bet->get<int>() : 0});
        }
        if (state_.hooks.paired) state_.hooks.paired(room.battle, seats);
    }

    void NoteBattleCall(Room& room, const Json& message) const {
        // The games read a battle's calls on their synchronisers' view alone.
        if (message["View"] != kBattleCallsView) return;
        const std::string method = NeedText(message, "Method", kMaxNameBytes);
        NoteTurnChange(room, method, message["Args"]);
        room.turns.Awaits(room.turnChanges.Awaited(), Now());
        // Before its own match is over a side that says it leaves has given up, also while it
        // stays in the room; a quitter sends its score after its leave, and that score ends
        // nothing.
        if (method == kLeaveGameMethod && !room.finished.contains(actor) &&
            room.quitting.insert(actor).second && room.members.size() > 1 && state_.hooks.left) {
            state_.hooks.left(room.battle, Player(), /*dropped=*/false,
                              /*whateverItReported=*/true);
        }
        if (method == kFinalScoreMethod) NoteFinalScore(room, message["Args"]);
        if (method == kStreamMethod || method == kRequestTurnChangeMethod ||
            method == kChangeTurnMethod || method == kFinalScoreMethod || method == kReadyMethod ||
            method == kStartMethod) {
            room.movedAt[actor] = Now();
        }
        if (const int awaited = Awaited(room); awaited != room.waitsOn) {
            room.waitsOn = awaited;
            room.waitsSince = Now();
        }
        WatchTheTurnChange(room);
    }

    /// The games show the first final score that they can read, and so does the server. One that
    /// comes once the other side's leave was the normal end of the battle counts only while this
    /// side's time after the other's own end lasts. After any other leave it still counts, since
    /// the leaver went while this side's match was going on.
    void NoteFinalScore(Room& room, const Json& args) const {
        if (room.finished.contains(actor)) return;
        if (room.quitting.contains(actor)) {
            return Tell(room, fmt::format("{} had quit the battle against {} before it", Player(),
                                          OtherPlayerOf(room)));
        }
        const auto score = FinalScoreIn(args);
        if (!score) {
            return Tell(room, fmt::format("it holds nothing that the game of {} can read",
                                          OtherPlayerOf(room)));
        }
        if (const auto late = WhyTooLate(room)) return Tell(room, *late);
        const bool onTheOthersStall = EndsOnTheOthersStall(room);
        if (const auto early = WhyTooEarly(room, onTheOthersStall)) {
            // The sender quits its match before its time is over, as a side that says it leaves.
            room.quitting.insert(actor);
            if (state_.hooks.left) {
                state_.hooks.left(room.battle, Player(), /*dropped=*/false,
                                  /*whateverItReported=*/true);
            }
            return Tell(room, *early);
        }
        if (onTheOthersStall) {
            room.endedOnSilence.insert(actor);
            GiveUpForAFinishedSidesStall(room);
        }
        room.finished.emplace(actor, Now());
        if (state_.hooks.finished) state_.hooks.finished(room.battle, Player(), score->Goals());
    }

    /// The side that the battle waits on, as the games wait: at a turn change the one whose call
    /// it awaits, in a turn the one who has it, and before the start the one not ready yet, or the
    /// master client, who starts it once both are; 0 while it waits on neither.
    static int Awaited(const Room& room) {
        if (const int awaited = room.turnChanges.Awaited(); awaited != 0) return awaited;
        if (const int holder = room.turns.Holder(); holder != 0) return holder;
        if (room.ready.size() >= kBattlePlayers) return room.master;
        if (room.ready.size() != 1) return 0;
        for (const auto& [side, player] : room.sides) {
            if (!room.ready.contains(side)) return side;
        }
        return 0;
    }

    /// This side's match ends on the other's stall: the battle waits on the other, who has not
    /// moved it on for as long as a game waits, or holds a turn past its clock as long as a game
    /// waits for that. A side silent in its own turn, or at a change that awaits its own call, has
    /// stalled itself. The silence counts from the later of the other's last call that moves the
    /// battle on and the start of the wait, as a game counts it: a finished watcher has nothing
    /// to send through the other's whole turn.
    bool EndsOnTheOthersStall(const Room& room) const {
        const int awaited = Awaited(room);
        if (awaited == 0 || awaited == actor) return false;
        const auto moved = room.movedAt.find(awaited);
        UtcTime silentSince = awaited == room.waitsOn ? room.waitsSince : Now();
        if (moved != room.movedAt.end()) silentSince = std::max(silentSince, moved->second);
        if (Now() - silentSince >= kSilenceThatEndsAMatch) return true;
        return awaited == room.turns.Holder() && room.turns.IsPastItsTime(Now());
    }

    /// This side's match ends on the stall of the other, whose own match is over and who is
    /// still in the room: that side gives up, as by a leave. Its final score is in, so the two
    /// scores would otherwise settle the battle, and a finished side that is ahead on them would
    /// keep its lead by holding a turn change until this side's game stopped waiting, with this
    /// side's clock unplayed.
    void GiveUpForAFinishedSidesStall(Room& room) const {
        const int staller = Awaited(room);
        const bool stays = std::ranges::any_of(
            room.members, [staller](const Member* member) { return member->actor == staller; });
        if (!room.finished.contains(staller) || !stays || !room.quitting.insert(staller).second) {
            return;
        }
        const std::string player = SideOf(room, staller);
        if (state_.hooks.log) {
            state_.hooks.log(fmt::format(
                "Battle {}: {}, whose own match was over, held up the match of {} for as long as "
                "a game waits, which gives the battle up",
                room.battle, player, Player()));
        }
        if (state_.hooks.left) {
            state_.hooks.left(room.battle, player, /*dropped=*/false,
                              /*whateverItReported=*/true);
        }
    }

    /// Why this side's final score comes too late, if it does: the other side left at the end,
    /// this side's time after the other's own end is over, and the score is no answer to that
    /// leave, which this side's game hears of only a link's way after it.
    std::optional<std::string> WhyTooLate(const Room& room) const {
        using Seconds = std::chrono::duration<double>;
        for (const auto& [other, leftAt] : room.leftAtTheEnd) {
            const auto end = room.finished.find(other);
            if (other == actor || end == room.finished.end()) continue;
            const TurnChangesTaken taken = room.turnChanges.TakenAfter(other);
            const auto time = OtherSidesTime(taken, Now());
            if (Now() < end->second + time || Now() <= leftAt + kAnswerToTheEnd) continue;
            return fmt::format(
                "it came {:.1f} s after that of {}, who left at the end {:.1f} s before it, and "
                "the time of {} could last {:.1f} s after it, {:.1f} s of them in turn changes",
                Seconds(Now() - end->second).count(), SideOf(room, other),
                Seconds(Now() - leftAt).count(), Player(), Seconds(time).count(),
                Seconds(taken.By(Now())).count());
        }
        return std::nullopt;
    }

    /// Why this side's final score comes before its match can be over, if it does: a game sends
    /// it once its own clock has run out, or sooner only once the other side has left, quit or
    /// stalled. While the other plays on in the room and this side's clock, as the relay runs it,
    /// holds more than the leeway, the score is no end of a match but a give-up.
    std::optional<std::string> WhyTooEarly(const Room& room, bool onTheOthersStall) const {
        const Member* other = OtherSideOf(room);
        if (!other || room.quitting.contains(other->actor) || onTheOthersStall) {
            return std::nullopt;
        }
        const auto ran = std::chrono::duration_cast<std::chrono::microseconds>(
            room.turns.RanOf(actor, Now()) * state_.hooks.clockRate);
        const auto left = std::chrono::microseconds(kTurnTime) - ran;
        if (left <= kEarlyEndLeeway) return std::nullopt;
        return fmt::format(
            "it came with {:.1f} s of its clock left, while {} played on, so {} gave up",
            std::chrono::duration<double>(left).count(), OtherPlayerOf(room), Player());
    }

    /// Says in the server's log why this side's final score counts for nothing.
    void Tell(const Room& room, const std::string& why) const {
        if (!state_.hooks.log) return;
        state_.hooks.log(fmt::format("Battle {}: the final score of {} counts for nothing: {}",
                                     room.battle, Player(), why));
    }

    std::string OtherPlayerOf(const Room& room) const {
        for (const auto& [side, player] : room.sides) {
            if (side != actor) return player;
        }
        return {};
    }

    /// The player of the battle who is or was that actor; empty for one who came in later.
    static std::string SideOf(const Room& room, int side) {
        const auto found = room.sides.find(side);
        return found == room.sides.end() ? std::string() : found->second;
    }

    /// Follows a turn change through the calls that the relay passes on, as the other game acts
    /// on them. A side whose match is over never has the turn again, so only the other's stream
    /// ends turns then; the change awaits the request of the watcher, and the games take the
    /// answer of the master client alone.
    void NoteTurnChange(Room& room, std::string_view method, const Json& args) const {
        TurnChangeWatch& watch = room.turnChanges;
        if (method == kStreamMethod) {
            const Member* other = OtherSideOf(room);
            if (other && !room.finished.contains(actor)) {
                watch.Streamed(actor, IsEndMarker(args), other->actor);
            }
        } else if (method == kRequestTurnChangeMethod && IsEmptyCall(args)) {
            watch.Requested(actor, room.master);
        } else if (method == kChangeTurnMethod && actor == room.master && IsEmptyCall(args)) {
            watch.Answered();
            room.turns.Pass(NextHolder(room), Now());
        } else if (method == kStartMethod && actor == room.master && IsEmptyCall(args)) {
            room.turns.Start(actor, Now());
        } else if (method == kReadyMethod && IsEmptyCall(args)) {
            room.ready.insert(actor);
        } else if (method == kTimerMethod) {
            if (const auto left = TimerIn(args)) room.turns.Told(actor, *left, Now());
        }
    }

    /// Whose the turn is once the master has answered a change, as both games flip it: it passes
    /// to the other side, unless one side's match is over, whose turn it then never is again.
    static int NextHolder(const Room& room) {
        const int holder = room.turns.Holder();
        int other = 0;
        for (const auto& [side, player] : room.sides) {
            if (side != holder) other = side;
        }
        const bool holderDone = room.finished.contains(holder);
        const bool otherDone = room.finished.contains(other);
        if (holderDone != otherDone) return holderDone ? other : holder;
        return other;
    }

    /// The clock that a side tells with its score as a turn change begins, as the games read it:
    /// a number of sixtieths of a second within a side's time. Anything else is not read.
    static std::optional<std::chrono::microseconds> TimerIn(const Json& args) {
        constexpr std::size_t kMaxBytes = 32;
        constexpr double kTicksPerSecond = 60;
        const auto& bytes = args.get_binary();
        if (bytes.size() > kMaxBytes) return std::nullopt;
        const Json read = Json::from_msgpack(bytes, true, false);
        if (!read.is_array() || read.size() != 2 || !read[0].is_number()) return std::nullopt;
        const double ticks = read[0].get<double>();
        const double most = std::chrono::duration<double>(kTurnTime).count() * kTicksPerSecond;
        if (!std::isfinite(ticks) || ticks < 0 || ticks > most) return std::nullopt;
        return std::chrono::microseconds(std::llround(ticks / kTicksPerSecond * 1e6));
    }

    /// The games act on a turn change's calls only when their arguments are an empty list: one
    /// that holds anything else is dropped by the other game, and so moves no turn change on.
    static bool IsEmptyCall(const Json& args) {
        constexpr std::size_t kMaxBytes = 8;
        if (!args.is_binary() || args.get_binary().size() > kMaxBytes) return false;
        const Json read = Json::from_msgpack(args.get_binary(), true, false);
        return read.is_array() && read.empty();
    }

    /// Once one side has sent its final score, each turn change of the other, who plays on in the
    /// room with it, counts for the finished side's time, from the marker that ends the turn to
    /// the master's answer: in full while it waits on the finished side's calls, and while it
    /// waits on the other's own only as long as its link may take. The server hears as each
    /// starts and ends.
    void WatchTheTurnChange(Room& room) const {
        TurnChangeWatch& watch = room.turnChanges;
        int finisher = 0;
        if (watch.Awaited() != 0 && room.members.size() == kBattlePlayers) {
            const auto finished = [&room](const Member* member) {
                return room.finished.contains(member->actor);
            };
            const auto done = std::ranges::find_if(room.members, finished);
            if (std::ranges::count_if(room.members, finished) == 1) finisher = (*done)->actor;
        }
        const int was = watch.CountsFor();
        if (!watch.CountFor(finisher, Now())) return;
        for (const int side : {was, finisher}) {
            if (side == 0) continue;
            const TurnChangesTaken taken = watch.TakenAfter(side);
            if (state_.hooks.turnChanges) {
                state_.hooks.turnChanges(room.battle, SideOf(room, side), taken);
            }
            TellTimeToFinish(room, side, taken);
        }
    }

    /// The finished side's game cannot see what the relay counts, yet must stay until the other's
    /// time to finish is over, or its leave gives up: so it hears that time as each turn change
    /// begins to count, as it comes to wait on the other side's own call or on its own, and as it
    /// ends, with the most that the change under way may still add while it waits so.
    void TellTimeToFinish(const Room& room, int finisher, const TurnChangesTaken& taken) const {
        const auto member = std::ranges::find(
            room.members, finisher, [](const Member* each) { return each->actor.load(); });
        if (member == room.members.end()) return;
        using Seconds = std::chrono::duration<double>;
        (*member)->Deliver(WriteFrame({{"op", "TimeToFinish"},
                                       {"Seconds", Seconds(OtherSidesTime(taken, Now())).count()},
                                       {"Counting", taken.since.has_value()},
                                       {"AtMost", Seconds(taken.MostStillToCome(Now())).count()}}));
    }

    /// The marker that ends the stream of a turn, as the games read it: a few bytes, the figures'
    /// five lists nil. A state of the stream is far larger, so it is not read at all.
    static bool IsEndMarker(const Json& args) {
        constexpr std::size_t kMaxBytes = 256;
        const auto& bytes = args.get_binary();
        if (bytes.size() > kMaxBytes) return false;
        return IsSyncEndMarker(Json::from_msgpack(bytes, true, false));
    }

    /// The final score that a call's arguments hold, read as the games read it. Arguments that
    /// are not the few small numbers of that call are not read at all.
    static std::optional<FinalScore> FinalScoreIn(const Json& args) {
        constexpr std::size_t kMaxBytes = 64;
        const auto& bytes = args.get_binary();
        if (bytes.size() > kMaxBytes) return std::nullopt;
        return ReadFinalScore(Json::from_msgpack(bytes, true, false));
    }

    /// Both sides' matches are over and this member did not quit, so its leave now is the normal
    /// end of the battle and gives nothing up. A side whose own match alone is over still gives
    /// up by leaving, since the other may have time left to play which its leave must not take
    /// away; but not once the other has had all the time it can have, its turn changes included,
    /// and withholds its score. A finished side that holds the changes back so lengthens its own
    /// stay, and cannot leave on time with the other's clock unplayed.
    bool IsNormalEnd(const Room& room) const {
        if (room.quitting.contains(actor)) return false;
        const auto own = room.finished.find(actor);
        if (own != room.finished.end() &&
            Now() >= own->second + OtherSidesTime(room.turnChanges.TakenAfter(actor), Now())) {
            return true;
        }
        return std::ranges::all_of(room.members, [&room](const Member* member) {
            return room.finished.contains(member->actor);
        });
    }

    UtcTime Now() const {
        return state_.hooks.now ? state_.hooks.now()
                                : std::chrono::floor<std::chrono::microseconds>(
                                      std::chrono::system_clock::now());
    }

    /// `fellBehind` when this member's link was cut for what it did not take of what it was sent.
    void LeaveRoom(bool dropped, bool fellBehind = false) {
        Room& room = *room_;
        const bool normalEnd = !room.battle.empty() && IsNormalEnd(room);
        if (normalEnd) room.leftAtTheEnd.emplace(actor, Now());
        // A quitter's give-up was told as it quit.
        if (!room.battle.empty() && room.members.size() > 1 && !normalEnd &&
            !room.quitting.contains(actor) && state_.hooks.left) {
            Member* other = OtherSideOf(room);
            if (fellBehind && other && !room.quitting.contains(other->actor) &&
                other->HasOverrun()) {
                // The other side's frames past what a game streams filled this one's link: the
                // cut is the other's give-up, though it stays, judged as its leave would be: a
                // side whose own match is over takes away what this one could still play.
                const bool othersLeaveGivesUp =
                    !other->IsNormalEnd(room) && !room.endedOnSilence.contains(other->actor);
                room.quitting.insert(other->actor);
                state_.hooks.left(room.battle, other->Player(), /*dropped=*/false,
                                  othersLeaveGivesUp);
            } else {
                // A side that goes before its own final score gives up, whatever it reported. A
                // finished side that leaves sooner takes away what the other could still play,
                // unless its match ended on the other's silence: the other had stopped playing.
                state_.hooks.left(room.battle, Player(), dropped,
                                  !room.endedOnSilence.contains(actor));
            }
        }
        std::erase(room.members, this);
        if (!room.battle.empty()) WatchTheTurnChange(room);
        room_ = nullptr;
        const int leaver = actor.exchange(0);
        Json left = {{"op", "PlayerLeft"}, {"Actor", leaver}, {"Dropped", dropped}};
        // The game still playing ends its match by the scores at the normal end, and otherwise
        // shows the give-up that the server pays.
        if (!room.battle.empty()) left["AtTheEnd"] = normalEnd;
        ToRoom(room, WriteFrame(left));
        if (room.members.empty()) {
            realm_->rooms.remove_if([&](const Room& each) { return &each == &room; });
            return;
        }
        if (room.master == leaver) {
            room.master = room.members.front()->actor.load();
            ToRoom(room, WriteFrame({{"op", "MasterChanged"}, {"Actor", room.master}}));
        }
    }

    Member* OtherSideOf(const Room& room) const {
        const auto other =
            std::ranges::find_if(room.members, [this](const Member* each) { return each != this; });
        return other == room.members.end() ? nullptr : *other;
    }

    /// Counts a frame that this side of a battle sends the other: what passes the rate of a game's
    /// stream builds up its overrun, which drains at that rate.
    void CountSentToOtherSide(std::size_t bytes) {
        overrun_ = OverrunNow() + static_cast<double>(bytes);
        overrunAt_ = std::chrono::steady_clock::now();
    }

    double OverrunNow() const {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - overrunAt_).count();
        return std::max(0.0, overrun_ - seconds * kBattleStreamBytesPerSecond);
    }

    bool HasOverrun() const { return OverrunNow() >= kMaxBattleOverrunBytes; }

    /// What this member's message sends the others. A battle's two sides get all of each other's
    /// frames, since a lost one would part their games. Elsewhere a member with too much unsent
    /// does not get it, so that the many of a room cannot together drop one of them, and this
    /// member is told who did not.
    void ToOthers(const Frame& frame) {
        const bool isBattle = !room_->battle.empty();
        Json missed = Json::array();
        for (Member* member : room_->members) {
            if (member == this) continue;
            if (isBattle) {
                CountSentToOtherSide(frame->size());
                member->Deliver(frame);
            } else if (!member->Offer(frame)) {
                missed.push_back(member->actor.load());
            }
        }
        if (!missed.empty()) Send(Json{{"op", "Undelivered"}, {"Actors", std::move(missed)}});
    }

    static void ToRoom(const Room& room, const Frame& frame) {
        for (Member* member : room.members) member->Deliver(frame);
    }

    void SendMaster() { Send(Json{{"op", "Master"}, {"Players", realm_->online.size()}}); }

    State& state_;
    std::optional<RelayPlayerCard> card_;
    double stepsLeft_ = kStepsPerSecond;
    /// Of a battle's side: the bytes sent the other past the rate of a game's stream, as of
    /// `overrunAt_`.
    double overrun_ = 0;
    std::chrono::steady_clock::time_point overrunAt_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point stepsAt_ = std::chrono::steady_clock::now();
    std::string version_;
    State::Realm* realm_ = nullptr;
    Room* room_ = nullptr;
};

Relay::Relay(RelayHooks hooks) : state_(std::make_unique<State>(std::move(hooks))) {}

Relay::~Relay() = default;

std::shared_ptr<SocketSession> Relay::Open(SocketPeer& peer) {
    return std::make_shared<Member>(peer, *state_);
}

}  // namespace dravelin::server
