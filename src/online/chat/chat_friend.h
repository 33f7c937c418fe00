#pragma once

#include <string>

namespace dravelin {

/// A friend as the chat service sees them.
struct GameEngineChatFriend {
    /// The chat service's codes.
    static constexpr int kOffline = 0;
    static constexpr int kOnline = 2;

    /// The friend's backend player id.
    std::string userID;
    /// Offline until the chat service tells otherwise.
    int onlineStatus = kOffline;
    /// As the account's friends list names them; empty until it has come.
    std::string displayName;
};

}  // namespace dravelin
