/*
 * Turns the frames of a `WebSocketLink` into listener calls, and the client's calls into frames
 * tagged by "op". `Connect` opens the link, and `Service` then pulls its events one by one. A
 * session goes from `Connecting` to `Connected` when the server's "Connected" frame arrives, and
 * ends at `Disconnected` with the link's close event. Outgoing messages are dropped unless the
 * state is `Connected`.
 */
#include "platform/services/chat/websocket_chat_client.h"

#include "platform/services/realtime/websocket_link.h"
#include "platform/services/realtime/wire_reading.h"

namespace dravelin {

namespace {

using wire::Int;
using wire::Text;

class WebSocketChatClient final : public ChatClient {
public:
    explicit WebSocketChatClient(Listener& listener) : listener_(listener) {}

    bool Connect(const RealtimeSettings& settings, const std::string& /*userId*/) override {
        if (state_ != ChatState::Disconnected) return false;
        link_ = std::make_unique<WebSocketLink>();
        if (!link_->Open(settings.serverUrl, "/chat",
                         {{"op", "Hello"}, {"Ticket", settings.ticket}})) {
            link_ = nullptr;
            return false;
        }
        // The listener hears of a connection only once `Open` has succeeded; a failed one leaves
        // the state as it was and is told by the result alone.
        SetState(ChatState::Connecting);
        return true;
    }

    void Disconnect() override {
        // A closed link is kept until the next `Connect` replaces it, so a link alone does not
        // mean there is something to close.
        if (!link_ || state_ == ChatState::Disconnected) return;
        // The state changes before the link closes, so that `OnFrame` drops whatever still
        // arrives. `Disconnected` follows only from the close event, so `Service` must go on being
        // called.
        SetState(ChatState::Disconnecting);
        link_->Close();
    }

    ChatState State() const override { return state_; }

    void Service() override {
        while (link_) {
            auto event = link_->Next();
            if (!event) return;
            Handle(*event);
        }
    }

    void AddFriends(const std::vector<std::string>& userIds) override {
        if (state_ == ChatState::Connected) link_->Send({{"op", "Friends"}, {"Add", userIds}});
    }

    void SetOnlineStatus(int status, const std::string& message) override {
        if (state_ == ChatState::Connected) {
            link_->Send({{"op", "Status"}, {"Status", status}, {"Message", message}});
        }
    }

    void SendPrivateMessage(const std::string& userId, const Json& message) override {
        if (state_ == ChatState::Connected && message.is_object()) {
            link_->Send({{"op", "Private"}, {"To", userId}, {"Message", message}});
        }
    }

private:
    void SetState(ChatState state) {
        state_ = state;
        listener_.OnChatStateChange(state);
    }

    void Handle(const WebSocketLink::Event& event) {
        switch (event.kind) {
            case WebSocketLink::Event::Kind::Opened: return;
            case WebSocketLink::Event::Kind::Closed:
                // The state must be `Disconnected` before `OnDisconnected` runs, or a `Connect`
                // made inside it would be refused.
                SetState(ChatState::Disconnected);
                listener_.DebugReturn(
                    0, std::string("chat closed: ") + std::string(NameOf(event.cause)));
                return listener_.OnDisconnected();
            case WebSocketLink::Event::Kind::Frame: return OnFrame(event.frame);
        }
    }

    void OnFrame(const Json& frame) {
        // A client being closed, as one replaced inside its own callback, tells only its end.
        if (state_ == ChatState::Disconnecting) return;
        const std::string op = Text(frame, "op");
        if (op == "Connected") {
            // A second "Connected" is ignored, so `OnConnected` comes once per connection.
            if (state_ != ChatState::Connecting) return;
            SetState(ChatState::Connected);
            return listener_.OnConnected();
        }
        if (state_ != ChatState::Connected) return;
        if (op == "Status") {
            const auto message = frame.find("Message");
            // Only the field's presence counts: a null message is still reported as one, and an
            // absent one is passed as null.
            const bool gotMessage = message != frame.end();
            return listener_.OnStatusUpdate(Text(frame, "User"), Int(frame, "Status"), gotMessage,
                                            gotMessage ? *message : Json());
        }
        if (op == "Private") {
            const auto message = frame.find("Message");
            if (message == frame.end() || !message->is_object()) return;
            return listener_.OnPrivateMessage(Text(frame, "From"), *message,
                                              Text(frame, "Channel"));
        }
    }

    Listener& listener_;
    std::unique_ptr<WebSocketLink> link_;
    ChatState state_ = ChatState::Disconnected;
};

}  // namespace

std::unique_ptr<ChatClient> MakeWebSocketChatClient(ChatClient::Listener& listener) {
    return std::make_unique<WebSocketChatClient>(listener);
}

}  // namespace dravelin
