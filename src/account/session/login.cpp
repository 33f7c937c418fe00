/*
 * Starts the ways into an account and out of it, and brings the backend's answers back to the
 * caller. Each login here hands the backend a callback from CompletingLogin for success and one
 * from Formatting for failure. Input that is clearly incomplete is answered without asking the
 * backend. Of the logins here, only Login drops the current session before it starts.
 */
#include <utility>

#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "framework/helpers/misc.h"
#include "platform/formats/log.h"
#include "platform/services/social_network.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;
using Adapter = GameEnginePlayerAccountBackend;

AccountCallback<bool> Account::CompletingLogin(OnLogin onSuccess) {
    // The login time is set and the offline storage synced before the caller hears of the success,
    // so onSuccess runs with both steps already started.
    return [this, onSuccess = std::move(onSuccess)](bool newlyCreated) {
        const GameEnginePlayerAccountLoginResult result{.newPlayerAccount = newlyCreated};
        OnPlayerLoggedIn(result);
        SyncOfflineStorage();
        CallIfSet(onSuccess, result);
    };
}

void Account::OnPlayerLoggedIn(const GameEnginePlayerAccountLoginResult&) {
    // HasLoginTimeExpired compares this with LocalNow, so both have to read the same kind of time.
    loginTime = Engine::Get<Clock>().LocalNow();
}

void Account::Login(OnLogin onSuccess, OnError onError) {
    InvalidateSession();
    // ReportRelogin stays silent once this is set. Clearing it lets the next loss of the session
    // be reported again.
    reloginReasonReported = false;
    LoginStatus("CONNECTING");
    Adapter::Instance()->Login(CompletingLogin(std::move(onSuccess)),
                               Formatting(std::move(onError)));
}

void Account::LoginWithBrenvoltixID(const std::string& userName, const std::string& password,
                                    OnLogin onSuccess, OnError onError) {
    // The text goes through FormatError, so a missing field is logged like a backend error.
    if (userName.empty()) return CallIfSet(onError, FormatError("Please specify a username"));
    if (password.empty()) return CallIfSet(onError, FormatError("No password provided"));
    Adapter::Instance()->LoginWithBrenvoltixID(
        userName, password, CompletingLogin(std::move(onSuccess)), Formatting(std::move(onError)));
}

void Account::LoginWithGooglePlay(OnLogin onSuccess, OnError onError) {
    LogInfo("GameEnginePlayerAccount: LoginWithGooglePlay...");
    Adapter::Instance()->LoginWithGooglePlay(/*createAccount=*/true,
                                             CompletingLogin(std::move(onSuccess)),
                                             Formatting(std::move(onError)));
}

void Account::AddBrenvoltixID(
    const std::string& userName, const std::string& password, const std::string& mail,
    AccountCallback<GameEnginePlayerAccountAddBrenvoltixIDResult> onSuccess, OnError onError) {
    Adapter::Instance()->AddBrenvoltixID(userName, password, mail,
                                         WithEmptyResult(std::move(onSuccess)),
                                         Formatting(std::move(onError)));
}

void Account::LogOut(AccountCallback<GameEnginePlayerAccountLogOutResult> onSuccess,
                     OnError onError) {
    // The picture and the social login go before the backend is asked, so they are gone even when
    // unlinking the device fails.
    GameEngineMisc::RemoveTexture(kProfilePictureFile);
    if (SocialNetwork& network = Engine::Get<SocialNetwork>(); network.IsLoggedIn()) {
        network.LogOut();
    }
    // The flag in the answer is not needed: whichever value it has, the storage is synced first
    // and then the caller is told.
    const auto onNewGuest = [this, onSuccess = std::move(onSuccess)](bool) {
        SyncOfflineStorage();
        CallIfSet(onSuccess, GameEnginePlayerAccountLogOutResult());
    };
    Adapter::Instance()->UnlinkDeviceID(onNewGuest, Formatting(std::move(onError)));
}

void Account::SendRecoveryMail(
    const std::string& mail,
    AccountCallback<GameEnginePlayerAccountSendRecoveryMailResult> onSuccess, OnError onError) {
    Adapter::Instance()->SendRecoveryMail(mail, WithEmptyResult(std::move(onSuccess)),
                                          Formatting(std::move(onError)));
}

}  // namespace dravelin
