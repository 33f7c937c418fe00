#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/formats/json.h"
#include "platform/services/chat/chat_client.h"

namespace dravelin {

class FakeChatClient;

/// The chat service in memory, as docs/protocol.md describes it: friends' status, and private
/// messages whose sender is the one the service knows. Its clients hear of anything only in their
/// `Service`.
class FakeChatService {
public:
    /// Makes a service and puts it in `ChatServices`; it lives as long as the engine.
    static FakeChatService& Install();

    FakeChatService() = default;
    ~FakeChatService();
    FakeChatService(const FakeChatService&) = delete;
    FakeChatService& operator=(const FakeChatService&) = delete;

    std::unique_ptr<FakeChatClient> MakeClient(ChatClient::Listener& listener);

    /// While set, connections fail at once.
    bool refuseConnections = false;
    /// Every connection that was tried, by user.
    std::vector<std::string> connections;
    /// The clients that the game made, oldest first; those dropped are null.
    std::vector<FakeChatClient*> madeForGame;

    FakeChatClient* Connected(const std::string& user) const;

private:
    friend class FakeChatClient;

    void Tell(const std::string& user, int status, const std::string& message);

    std::vector<FakeChatClient*> clients_;
};

class FakeChatClient final : public ChatClient {
public:
    FakeChatClient(FakeChatService& service, ChatClient::Listener& listener)
        : service_(&service), listener_(&listener) {}
    ~FakeChatClient() override;

    /// The connection breaks, as a network fault would.
    void Drop();

    bool Connect(const RealtimeSettings& settings, const std::string& userId) override;
    void Disconnect() override;
    ChatState State() const override { return state_; }
    void Service() override;
    void AddFriends(const std::vector<std::string>& userIds) override;
    void SetOnlineStatus(int status, const std::string& message) override;
    void SendPrivateMessage(const std::string& userId, const Json& message) override;

    std::string user;
    std::vector<std::string> friends;
    /// Online with an empty message until the client sends its own.
    int status = 2;
    std::string statusMessage;

private:
    friend class FakeChatService;
    using Report = std::function<void(FakeChatClient&)>;

    void Post(Report report) { inbox_.push_back(std::move(report)); }
    bool Online() const { return service_ && online_; }
    void Gone();

    FakeChatService* service_;
    ChatClient::Listener* listener_;
    std::deque<Report> inbox_;
    ChatState state_ = ChatState::Disconnected;
    bool online_ = false;
};

}  // namespace dravelin
