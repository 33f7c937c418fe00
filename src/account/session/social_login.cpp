/*
 * Sets up the Facebook kit and logs the player in through it, either for the picture alone or for
 * the backend account too. WithFacebook is the shared first step: it initialises the network where
 * needed, activates the app and then runs the step it was given. FacebookLoginUser does the login
 * itself and chooses between the two endings.
 */
#include <exception>

#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "framework/core/game_engine.h"
#include "platform/formats/log.h"
#include "platform/services/social_network.h"

namespace dravelin {
namespace {

bool IsSupported() { return GameEngine::RequireBuildConfiguration().isFacebookSDKSupported(); }

SocialNetwork& Network() { return Engine::Get<SocialNetwork>(); }

}  // namespace

using Account = GameEnginePlayerAccount;

void Account::WithFacebook(OnSuccess next, const OnSuccess& onUnavailable) {
    // Takes its own copy of onUnavailable, because activate may run after this call has returned.
    const auto guarded = [onUnavailable](const auto& step) {
        try {
            step();
        } catch (const std::exception&) {
            CallIfSet(onUnavailable);
        }
    };
    const auto activate = [=] {
        // Asked again because activate also serves as the callback of Initialize, which says
        // nothing about whether it worked.
        if (!Network().IsInitialized()) return CallIfSet(onUnavailable);
        guarded([&] {
            Network().ActivateApp();
            CallIfSet(next);
        });
    };
    if (Network().IsInitialized()) return activate();
    guarded([&] { Network().Initialize(*this, activate); });
}

void Account::InitializeFacebook() {
    if (IsSupported() && !Network().IsInitialized()) WithFacebook({}, {});
}

void Account::UpdateFacebook() {
    const auto logInIfNeeded = [this] {
        if (!Network().IsLoggedIn()) FacebookLoginUser(/*loginToBackend=*/false, {}, {});
    };
    if (IsSupported()) WithFacebook(logInIfNeeded, {});
}

void Account::LoginWithFacebook(const OnLogin& onSuccess, const OnError& onError) {
    LogInfo("GameEnginePlayerAccount: LoginWithFacebook...");
    if (!IsSupported()) {
        return CallIfSet(onError, FormatError("Facebook SDK not supported on this platform"));
    }
    WithFacebook([=, this] { FacebookLoginUser(/*loginToBackend=*/true, onSuccess, onError); },
                 [=, this] { CallIfSet(onError, FormatError("Failed to initialize Facebook")); });
}

void Account::FacebookLoginUser(bool loginToBackend, const OnLogin& onSuccess,
                                const OnError& onError) {
    Network().LogIn(*this, {"public_profile"}, [=, this] {
        // The callback brings no result, so the login state has to tell. Whatever left the player
        // logged out is reported with this one text.
        if (!Network().IsLoggedIn()) {
            return CallIfSet(onError, FormatError("User cancelled facebook login"));
        }
        // The login was only for the picture here, so neither callback is called.
        if (!loginToBackend) return UpdateLocalUserAvatar();
        GameEnginePlayerAccountBackend::Instance()->LoginWithFacebook(
            Network().AccessToken(), /*createAccount=*/true, CompletingLogin(onSuccess),
            Formatting(onError));
    });
}

}  // namespace dravelin
