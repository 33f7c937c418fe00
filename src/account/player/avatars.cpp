/*
 * Finds the address of the local player's picture, downloads pictures and keeps them in the
 * account's avatarCache, keyed by address. UpdateLocalUserAvatar also saves the local player's
 * picture to kProfilePictureFile, from which GetCachedProfilePicture can restore it without a
 * download. Pictures are handed over through callbacks, with null standing for no picture.
 */
#include "account/backend/account_backend.h"
#include "account/player_account.h"
#include "account/services/game_center.h"
#include "framework/helpers/misc.h"
#include "platform/formats/log.h"
#include "platform/services/http/http_client.h"
#include "platform/services/social_network.h"

namespace dravelin {
namespace {

/// Percent-encodes what may not stand in an address. What is already encoded stays.
std::string EscapedAddress(std::string_view url) {
    constexpr std::string_view kUnsafe = "\"<>\\^`{|}";
    std::string escaped;
    for (const char character : url) {
        const auto byte = static_cast<unsigned char>(character);
        // The unsigned byte matters: a signed char above 127 would be negative. A space becomes
        // "%20" and a UTF-8 "é" becomes "%C3%A9", while "%" itself passes, so existing escapes are
        // not encoded twice.
        const bool isSafe = byte > ' ' && byte <= '~' && kUnsafe.find(character) == kUnsafe.npos;
        escaped += isSafe ? std::string(1, character) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

std::string FacebookPictureAddress(const std::string& id, std::string_view query) {
    return fmt::format("{}/{}/picture?{}", Engine::Get<SocialNetwork>().GraphAddress(), id, query);
}

}  // namespace

using Account = GameEnginePlayerAccount;

// Facebook comes first when an account has several links. Empty for an account with none of these
// services.
std::string Account::GetLocalUserAvatarURL() const {
    if (userProfile.IsFacebookAccount()) {
        return FacebookPictureAddress(userProfile.FacebookID(), "type=square&width=128&height=128");
    }
    if (userProfile.IsGooglePlayAccount() || userProfile.IsGameCenterAccount()) {
        return GameEngineGameCenter::Instance()->GetAvatarURL();
    }
    return {};
}

void Account::SetLocalUserAvatarURL() {
    const std::string url = GetLocalUserAvatarURL();
    if (!url.empty()) GameEnginePlayerAccountBackend::Instance()->SetUserAvatarURL(url);
}

void Account::UpdateLocalUserAvatar() {
    const std::string url = GetLocalUserAvatarURL();
    GetAvatarFromURL(url, [this, url](const TextureRef& picture) {
        // Somebody else may have logged in meanwhile.
        if (!picture || url != GetLocalUserAvatarURL()) return;
        GameEngineMisc::SaveTextureToFile(picture, kProfilePictureFile);
        userProfile.userProfilePicture = picture;
        OnAccountInfoUpdated();
    });
}

void Account::GetAvatarFromURL(const std::string& url, const OnPicture& onPicture) {
    if (url.empty()) return CallIfSet(onPicture, nullptr);
    Account& account = *Instance();
    if (const auto cached = account.avatarCache.find(url); cached != account.avatarCache.end()) {
        // A cached picture, like an empty address, is answered before this method returns, so
        // callers must be ready for onPicture to run at once.
        return CallIfSet(onPicture, cached->second);
    }

    // Other players choose these addresses. The client and the decoder bound scheme, time and size,
    // and the cache keeps a small copy.
    const auto onResponse = [=, &account](const HttpResponse& response) {
        const TextureRef picture =
            response.IsOk() ? GameEngineMisc::DecodeAvatar(response.body) : nullptr;
        if (picture) {
            // Only successes are kept, so a failed address is requested again next time. If two
            // requests for one address overlap, emplace keeps the first picture.
            account.avatarCache.emplace(url, picture);
        } else {
            LogWarning("GetAvatarFromURL_: failed to download '{}' with {}", url,
                       response.IsOk() ? "no usable picture" : response.error);
        }
        CallIfSet(onPicture, picture);
    };
    // Only the request uses the escaped form; the cache is keyed by the address as given.
    Engine::Get<HttpClient>().Get(account, EscapedAddress(url), onResponse);
}

void Account::GetUserFacebookAvatar(const std::string& facebookID, const OnPicture& onPicture) {
    GetAvatarFromURL(FacebookPictureAddress(facebookID, "type=large"), onPicture);
}

void Account::GetCachedProfilePicture(GameEnginePlayerAccountProfile& profile) const {
    // Without a saved picture the profile keeps the one it has.
    if (TextureRef saved = GameEngineMisc::LoadTextureFromFile(kProfilePictureFile)) {
        profile.userProfilePicture = std::move(saved);
    }
}

}  // namespace dravelin
