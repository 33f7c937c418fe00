#pragma once

#include <string>

#include "platform/formats/json.h"
#include "platform/render/texture.h"

namespace dravelin {

/// A private chat message: exactly the map that travels.
struct GameEngineChatMessage {
    /// The keys of the wire, in their order.
    static constexpr const char* kSenderPlayerID = "SenderPlayerID";
    static constexpr const char* kSenderPlayerName = "SenderPlayerName";
    static constexpr const char* kMessage = "Message";
    static constexpr const char* kPayload = "Payload";
    static constexpr const char* kReceiverPlayerID = "ReceiverPlayerID";
    static constexpr const char* kSenderPlayerImage = "SenderPlayerImage";
    static constexpr const char* kChannelName = "ChannelName";

    GameEngineChatMessage() = default;
    explicit GameEngineChatMessage(Json received) : dictionary(std::move(received)) {}
    /// One from the local account to `userID`, with its picture when `sendProfileImage`.
    GameEngineChatMessage(const std::string& userID, const std::string& message, Json payload,
                          bool sendProfileImage);

    Json dictionary = Json::object();

    // Each is "" when the key is missing or holds no text.
    std::string senderPlayerName() const { return Text(kSenderPlayerName); }
    std::string senderPlayerID() const { return Text(kSenderPlayerID); }
    std::string message() const { return Text(kMessage); }
    std::string receiverPlayerID() const { return Text(kReceiverPlayerID); }
    /// Null when there is none or it does not decode.
    TextureRef senderPlayerImage() const;
    /// Null when missing.
    const Json& payload() const;

private:
    std::string Text(const char* key) const;
};

}  // namespace dravelin
