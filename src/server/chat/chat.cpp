#include "server/chat/chat.h"

#include <map>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

#include "protocol/errors.h"

namespace dravelin::server {
namespace {

using Type = Json::value_t;

constexpr std::size_t kMaxIdBytes = 64;
constexpr std::size_t kMaxStatusMessageBytes = 256;
constexpr std::size_t kMaxFollowed = 1000;

// The status codes of docs/protocol.md.
constexpr int kOffline = 0;
constexpr int kInvisible = 1;
constexpr int kOnline = 2;
constexpr int kHighestStatus = 6;

Json OfflineStatusOf(const std::string& player) {
    return {{"op", "Status"}, {"User", player}, {"Status", kOffline}, {"Message", ""}};
}

}  // namespace

struct Chat::State {
    State(CheckTicket ticket, FindFriends friends)
        : checkTicket(std::move(ticket)), findFriends(std::move(friends)) {}

    CheckTicket checkTicket;
    FindFriends findFriends;
    /// Over all that follows, for the network's threads.
    std::mutex mutex;
    /// One connection a player: a newer one takes over.
    std::map<std::string, User*, std::less<>> connected;
    /// By the player followed.
    std::map<std::string, std::set<User*>, std::less<>> followers;
};

class Chat::User final : public GreetedSession {
public:
    User(SocketPeer& peer, State& state)
        : GreetedSession(peer, state.checkTicket, state.mutex), state_(state) {}

    /// What another player sends: lost, as to someone offline, while this connection has too
    /// much unsent, so that many senders together cannot drop it.
    void Deliver(const Frame& frame) { std::ignore = Offer(frame); }

    /// As followers see it: an invisible player shows as offline.
    Json StatusMessage() const {
        const bool shown = status_ != kInvisible;
        return {{"op", "Status"},
                {"User", Player()},
                {"Status", shown ? status_ : kOffline},
                {"Message", shown ? message_ : ""}};
    }

    void TakenOver() {
        TellFollowersOffline();
        Disconnect();
    }

private:
    void OnWelcome(const Json&, const std::string& player) override {
        if (const auto old = state_.connected.find(player); old != state_.connected.end()) {
            old->second->TakenOver();
        }
        state_.connected[player] = this;
        welcomed_ = true;
        Send(Json{{"op", "Connected"}, {"User", player}});
        TellFollowers();
    }

    void OnMessage(const std::string& op, const Json& message) override {
        if (op == "Friends") return Follow(message);
        if (op == "Status") return SetStatus(message);
        if (op == "Private") return Forward(message);
        if (op == "Ping") {
            const auto time = message.find("T");
            return Send(Json{{"op", "Pong"},
                             {"T", time != message.end() && time->is_number() ? *time : Json()}});
        }
        throw BadFrame{BackendError::kInvalidRequest};
    }

    void OnGone(SocketEnd) override {
        asked_.clear();
        if (!welcomed_) return;
        welcomed_ = false;
        if (const auto self = state_.connected.find(Player());
            self != state_.connected.end() && self->second == this) {
            state_.connected.erase(self);
            TellFollowersOffline();
        }
        for (const std::string& other : followed_) StopFollowing(other);
        followed_.clear();
    }

    /// A friend who has since left this player's friends list, or whose list this player has
    /// left, is no longer followed, by the lists as they stand now: so a removed friend sees no
    /// more of the player's presence than a minute's worth.
    void OnTicketStillGood() override {
        state_.findFriends(Player(),
                           [weak = weak_from_this(), were = followed_](const auto& friends) {
                               const auto self = std::static_pointer_cast<User>(weak.lock());
                               // Lists that could not be read just now change nothing until the
                               // next look.
                               if (!self || !friends) return;
                               const SendsAfterward wakeAfterUnlock;
                               const std::lock_guard lock(self->state_.mutex);
                               if (!self->welcomed_) return;
                               // Those followed since the look began were found mutual later than
                               // it.
                               for (const std::string& other : were) {
                                   if (friends->contains(other) || !self->followed_.erase(other))
                                       continue;
                                   self->StopFollowing(other);
                                   self->Send(OfflineStatusOf(other));
                               }
                           });
    }

    void StopFollowing(const std::string& other) {
        const auto entry = state_.followers.find(other);
        if (entry == state_.followers.end()) return;
        entry->second.erase(this);
        if (entry->second.empty()) state_.followers.erase(entry);
    }

    /// Only friends are followed, who have this player in their friends lists too, by the lists as
    /// they stand once the ids have come; the ids that come while they are looked up wait for the
    /// next look. A one-sided `AddFriend` thus shows nobody's presence.
    void Follow(const Json& message) {
        const Json& ids = Need(message, "Add", Type::array);
        for (const Json& id : ids) {
            if (!id.is_string() || id.get_ref<const std::string&>().size() > kMaxIdBytes) {
                throw BadFrame{BackendError::kInvalidRequest};
            }
        }
        if (followed_.size() + asked_.size() + ids.size() > kMaxFollowed) {
            throw BadFrame{BackendError::kTooLarge};
        }
        for (const Json& id : ids) asked_.push_back(id.get<std::string>());
        if (!isLookingUp_) LookUpFriends();
    }

    void LookUpFriends() {
        isLookingUp_ = true;
        state_.findFriends(Player(),
                           [weak = weak_from_this(), count = asked_.size()](const auto& found) {
                               const auto self = std::static_pointer_cast<User>(weak.lock());
                               if (!self) return;
                               const SendsAfterward wakeAfterUnlock;
                               const std::lock_guard lock(self->state_.mutex);
                               self->isLookingUp_ = false;
                               if (!self->welcomed_) return;
                               // Lists that could not be read show the ids asked for as offline, as
                               // strangers.
                               self->FollowFriends(count, found.value_or(std::set<std::string>()));
                               if (!self->asked_.empty()) self->LookUpFriends();
                           });
    }

    /// The first `count` ids asked for; others than the mutual `friends` show as offline and are
    /// not followed.
    void FollowFriends(std::size_t count, const std::set<std::string>& friends) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string& other = asked_[i];
            const auto found = state_.connected.find(other);
            const bool isFriend = friends.contains(other);
            if (isFriend) {
                followed_.insert(other);
                state_.followers[other].insert(this);
            }
            Send(isFriend && found != state_.connected.end() ? found->second->StatusMessage()
                                                             : OfflineStatusOf(other));
        }
        asked_.erase(asked_.begin(), asked_.begin() + static_cast<std::ptrdiff_t>(count));
    }

    void SetStatus(const Json& message) {
        const auto status = NeedInteger(message, "Status", kOffline, kHighestStatus);
        const Json* text = Maybe(message, "Message", Type::string);
        if (text && text->get_ref<const std::string&>().size() > kMaxStatusMessageBytes) {
            throw BadFrame{BackendError::kInvalidRequest};
        }
        status_ = static_cast<int>(status);
        message_ = text ? text->get<std::string>() : "";
        TellFollowers();
    }

    /// The server says who sends, whatever the message claims.
    void Forward(const Json& message) {
        const std::string to = NeedText(message, "To", kMaxIdBytes);
        Json content = Need(message, "Message", Type::object);
        content["SenderPlayerID"] = Player();
        const auto found = state_.connected.find(to);
        if (found == state_.connected.end()) return;
        found->second->Deliver(WriteFrame({{"op", "Private"},
                                           {"From", Player()},
                                           {"Channel", Player() + ":" + to},
                                           {"Message", std::move(content)}}));
    }

    void TellFollowers() const { Tell(WriteFrame(StatusMessage())); }

    void TellFollowersOffline() const { Tell(WriteFrame(OfflineStatusOf(Player()))); }

    void Tell(const Frame& frame) const {
        const auto found = state_.followers.find(Player());
        if (found == state_.followers.end()) return;
        for (User* follower : found->second) follower->Deliver(frame);
    }

    /// Leaves the connection to end by itself, without telling anybody more.
    void Disconnect() {
        state_.connected.erase(Player());
        Quit();
    }

    State& state_;
    bool welcomed_ = false;
    int status_ = kOnline;
    std::string message_;
    std::set<std::string> followed_;
    /// To follow once they are found in the friends list.
    std::vector<std::string> asked_;
    bool isLookingUp_ = false;
};

Chat::Chat(CheckTicket checkTicket, FindFriends findFriends)
    : state_(std::make_unique<State>(std::move(checkTicket), std::move(findFriends))) {}

Chat::~Chat() = default;

std::shared_ptr<SocketSession> Chat::Open(SocketPeer& peer) {
    return std::make_shared<User>(peer, *state_);
}

}  // namespace dravelin::server
