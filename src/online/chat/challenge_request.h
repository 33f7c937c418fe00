#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/render/texture.h"

namespace dravelin {

struct GameEngineChatMessage;

/// A friend's invitation to an online battle, sent or received as a private chat message.
struct GameEngineChallengeRequest {
    /// What travels as "ChallengeData": "UID" and, once ignored, "IgnoreReason". Only texts are
    /// kept of what a peer sends.
    using Data = std::map<std::string, std::string, std::less<>>;

    GameEngineChallengeRequest() = default;
    /// One to send, with a fresh identity.
    GameEngineChallengeRequest(std::string playerID, std::string playerName,
                               TextureRef playerProfileImage);
    /// One received; a message without challenge data gives no data and no identity.
    explicit GameEngineChallengeRequest(const GameEngineChatMessage& message);

    /// The other player's display name and backend id.
    std::string playerName;
    std::string playerID;
    /// May be null.
    TextureRef playerProfileImage;
    std::string uid;
    bool sendRequest = false;
    std::optional<Data> data;
};

/// 32 hexadecimal digits in groups of 8-4-4-4-12.
std::string NewChallengeUid();

}  // namespace dravelin
