/*
 * Fills the message map from the local account and reads values back out of it. The readers treat
 * the map as untrusted in shape: a missing key or a value of another type gives an empty result.
 */
#include "online/chat/chat_message.h"

#include "account/player_account.h"
#include "framework/helpers/misc.h"

namespace dravelin {

namespace {

/// A picture travels as JPEG text of at most this many characters; anything longer is refused
/// unread.
constexpr int kMaxPictureText = 30000;

}  // namespace

GameEngineChatMessage::GameEngineChatMessage(const std::string& userID, const std::string& message,
                                             Json payload, bool sendProfileImage) {
    const PlayerAccountProfile& own = PlayerAccount::Instance()->userProfile;
    dictionary[kSenderPlayerID] = own.userPlayerAccountID;
    dictionary[kSenderPlayerName] = own.userDisplayName;
    dictionary[kMessage] = message;
    dictionary[kPayload] = std::move(payload);
    dictionary[kReceiverPlayerID] = userID;
    if (!sendProfileImage) return;
    // Without a picture text the key is left out altogether, which `senderPlayerImage` reads as
    // null.
    if (const auto picture = GameEngineMisc::TextureToString(
            own.userProfilePicture, PixelFormat::RGB24, true, kMaxPictureText)) {
        dictionary[kSenderPlayerImage] = *picture;
    }
}

TextureRef GameEngineChatMessage::senderPlayerImage() const {
    const auto found = dictionary.find(kSenderPlayerImage);
    if (found == dictionary.end() || !found->is_string()) return nullptr;
    const auto& text = found->get_ref<const std::string&>();
    // The length is checked before decoding, against the same limit that the constructor hands to
    // `TextureToString`.
    if (text.empty() || text.size() > static_cast<std::size_t>(kMaxPictureText)) return nullptr;
    return GameEngineMisc::StringToAvatar(text);
}

const Json& GameEngineChatMessage::payload() const {
    // The result is a reference, so the fallback must outlive the call. It is a null value, which
    // fails the `is_object` check of a received challenge.
    static const Json kNone;
    const auto found = dictionary.find(kPayload);
    return found == dictionary.end() ? kNone : *found;
}

std::string GameEngineChatMessage::Text(const char* key) const {
    const auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : "";
}

}  // namespace dravelin
