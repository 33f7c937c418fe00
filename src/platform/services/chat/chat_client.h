#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/formats/json.h"
#include "platform/scene/engine.h"
#include "platform/services/realtime/realtime_client.h"

namespace dravelin {

enum class ChatState { Disconnected, Connecting, Connected, Disconnecting };

/// The client of the chat service: friends' online status and private messages. Like the realtime
/// client, it reports only from `Service`, on the caller's thread.
class ChatClient {
public:
    class Listener {
    public:
        virtual void DebugReturn(int level, const std::string& message) = 0;
        virtual void OnDisconnected() = 0;
        virtual void OnConnected() = 0;
        virtual void OnChatStateChange(ChatState state) = 0;
        virtual void OnGetMessages(const std::string& channelName,
                                   const std::vector<std::string>& senders,
                                   const Json& messages) = 0;
        /// `sender` is who the server says sent it; `message` is the sender's map.
        virtual void OnPrivateMessage(const std::string& sender, const Json& message,
                                      const std::string& channelName) = 0;
        virtual void OnSubscribed(const std::vector<std::string>& channels,
                                  const std::vector<bool>& results) = 0;
        virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
        virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage,
                                    const Json& message) = 0;
        virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
        virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~ChatClient() = default;

    /// `userId` must be the one that the ticket names, or the server refuses.
    virtual bool Connect(const RealtimeSettings& settings, const std::string& userId) = 0;
    virtual void Disconnect() = 0;
    virtual ChatState State() const = 0;
    /// Delivers what has arrived.
    virtual void Service() = 0;

    virtual void AddFriends(const std::vector<std::string>& userIds) = 0;
    virtual void SetOnlineStatus(int status, const std::string& message) = 0;
    /// `message` must be a map.
    virtual void SendPrivateMessage(const std::string& userId, const Json& message) = 0;
};

/// Makes chat clients; see `RealtimeServices`.
struct ChatServices : Service {
    std::function<std::unique_ptr<ChatClient>(ChatClient::Listener&)> makeChatClient;
};

}  // namespace dravelin
