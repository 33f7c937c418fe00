/*
 * Passes statuses and private messages between chat clients within one process. A call changes the
 * shared state at once, but what a listener hears waits in its client's inbox until that client's
 * Service runs it. The service and its clients point at each other without owning: a client that
 * goes removes itself from the service, and a service that goes first leaves its clients with a
 * null pointer, which makes them act as offline.
 */
#include "support/fake_chat.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace dravelin {

namespace {

struct FakeChatHolder : Service {
    std::unique_ptr<FakeChatService> service = std::make_unique<FakeChatService>();
};

/// Shown as offline to those who follow.
constexpr int kOffline = 0;
constexpr int kInvisible = 1;

}  // namespace

FakeChatService& FakeChatService::Install() {
    FakeChatService& service = *Engine::Get<FakeChatHolder>().service;
    Engine::Get<ChatServices>().makeChatClient = [&service](ChatClient::Listener& listener) {
        auto client = service.MakeClient(listener);
        // The game owns the client. The destructor turns this entry into null instead of erasing
        // it, so the later ones keep their indexes.
        service.madeForGame.push_back(client.get());
        return std::unique_ptr<ChatClient>(std::move(client));
    };
    return service;
}

FakeChatService::~FakeChatService() {
    for (FakeChatClient* client : clients_) client->service_ = nullptr;
}

std::unique_ptr<FakeChatClient> FakeChatService::MakeClient(ChatClient::Listener& listener) {
    auto client = std::make_unique<FakeChatClient>(*this, listener);
    clients_.push_back(client.get());
    return client;
}

// Goes by online_, which Connect sets at once, so a client counts here before its own listener has
// heard of the connection.
FakeChatClient* FakeChatService::Connected(const std::string& user) const {
    const auto found = std::ranges::find_if(clients_, [&user](const FakeChatClient* client) {
        return client->online_ && client->user == user;
    });
    return found == clients_.end() ? nullptr : *found;
}

void FakeChatService::Tell(const std::string& user, int status, const std::string& message) {
    // Status 1 goes out as 0; other values pass unchanged.
    const int shown = status == kInvisible ? kOffline : status;
    for (FakeChatClient* follower : clients_) {
        if (!follower->online_ ||
            std::ranges::find(follower->friends, user) == follower->friends.end()) {
            continue;
        }
        follower->Post([user, shown, message](FakeChatClient& self) {
            self.listener_->OnStatusUpdate(user, shown, true, Json(message));
        });
    }
}

FakeChatClient::~FakeChatClient() {
    if (!service_) return;
    if (online_) Gone();
    std::erase(service_->clients_, this);
    std::ranges::replace(service_->madeForGame, this, nullptr);
}

void FakeChatClient::Gone() {
    // Cleared before Tell, so a client that follows itself is not told of its own going.
    online_ = false;
    if (service_) service_->Tell(user, kOffline, "");
}

bool FakeChatClient::Connect(const RealtimeSettings& /*settings*/, const std::string& userId) {
    if (!service_ || state_ != ChatState::Disconnected) return false;
    user = userId;
    service_->connections.push_back(userId);
    state_ = ChatState::Connecting;
    // A refused attempt still counts as started: it returns true and is kept in connections, and
    // the failure arrives through OnDisconnected.
    if (service_->refuseConnections) {
        Post([](FakeChatClient& self) {
            self.state_ = ChatState::Disconnected;
            self.listener_->OnDisconnected();
        });
        return true;
    }
    online_ = true;
    service_->Tell(user, status, statusMessage);
    Post([](FakeChatClient& self) {
        self.state_ = ChatState::Connected;
        self.listener_->OnChatStateChange(ChatState::Connected);
        self.listener_->OnConnected();
    });
    return true;
}

void FakeChatClient::Disconnect() {
    if (state_ == ChatState::Disconnected) return;
    if (online_) Gone();
    // Reports not yet delivered are lost. The inbox is cleared before the closing report is
    // posted, which would otherwise go with them.
    inbox_.clear();
    state_ = ChatState::Disconnecting;
    Post([](FakeChatClient& self) {
        self.state_ = ChatState::Disconnected;
        self.listener_->OnDisconnected();
    });
}

// Unlike Disconnect, this keeps the inbox, so reports already on their way reach the listener
// ahead of the break, and the state changes with the last of them.
void FakeChatClient::Drop() {
    if (!Online()) return;
    Gone();
    Post([](FakeChatClient& self) {
        self.state_ = ChatState::Disconnected;
        self.listener_->OnDisconnected();
    });
}

void FakeChatClient::Service() {
    while (!inbox_.empty()) {
        // Taken out before it runs, because a report may post more or clear the inbox. Those added
        // meanwhile are delivered in the same call.
        Report report = std::move(inbox_.front());
        inbox_.pop_front();
        report(*this);
    }
}

void FakeChatClient::AddFriends(const std::vector<std::string>& userIds) {
    if (!Online()) return;
    for (const std::string& id : userIds) {
        friends.push_back(id);
        const FakeChatClient* other = service_->Connected(id);
        const int shown = !other || other->status == kInvisible ? kOffline : other->status;
        const std::string message = other ? other->statusMessage : "";
        Post([id, shown, message](FakeChatClient& self) {
            self.listener_->OnStatusUpdate(id, shown, true, Json(message));
        });
    }
}

void FakeChatClient::SetOnlineStatus(int newStatus, const std::string& message) {
    if (!Online()) return;
    status = newStatus;
    statusMessage = message;
    service_->Tell(user, status, message);
}

void FakeChatClient::SendPrivateMessage(const std::string& userId, const Json& message) {
    if (!Online() || !message.is_object()) return;
    FakeChatClient* receiver = service_->Connected(userId);
    // A message to someone who is not connected is dropped without an error; nothing is stored for
    // later.
    if (!receiver) return;
    Json delivered = message;
    // Replaces whatever sender the message names. The channel for a message from a to b is "a:b",
    // and the answer comes on "b:a".
    delivered["SenderPlayerID"] = user;
    receiver->Post([from = user, delivered, channel = user + ":" + userId](FakeChatClient& self) {
        self.listener_->OnPrivateMessage(from, delivered, channel);
    });
}

}  // namespace dravelin
