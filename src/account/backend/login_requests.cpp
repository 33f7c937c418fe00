#include <utility>

#include "account/backend/requests.h"
#include "account/services/game_center.h"
#include "framework/core/game_engine.h"
#include "platform/formats/log.h"

namespace dravelin {
namespace {

const std::string& TitleId() { return GameEngine::RequireBuildConfiguration().titleID; }

}  // namespace

using Adapter = GameEnginePlayerAccountBackend;

void Adapter::SendLogin(std::string_view name, Json fields, const OnLogin& onSuccess,
                        const OnError& onError, const OnSuccess& onAccountNotFound) {
    fields["TitleId"] = TitleId();
    fields["InfoRequestParameters"] = GetPlayerCombinedInfoParameters(/*allInfos=*/false);
    const auto onAnswer = [=, this](const LoginAnswer& answer) {
        PerformPlayerLogin(answer, {onSuccess, onError, answer.NewlyCreated});
        if (name != request::kLoginWithDevice) AddDeviceID();
    };
    const auto onRefusal = [=, this](const BackendError& error) {
        const bool canLink = onAccountNotFound && error.Error == BackendError::kAccountNotFound;
        canLink ? onAccountNotFound() : FailingLogin(onError)(error);
    };
    SendRequest<LoginAnswer>(name, fields, onAnswer, onRefusal);
}

void Adapter::Login(const OnLogin& onSuccess, const OnError& onError) {
    if (!PrepareLogin(onError)) return;
    SendLogin(request::kLoginWithDevice,
              {{"AndroidDeviceId", GetDeviceID()}, {"CreateAccount", true}}, onSuccess, onError);
}

void Adapter::LoginWithBrenvoltixID(const std::string& userName, const std::string& password,
                                    const OnLogin& onSuccess, const OnError& onError) {
    if (!PrepareLogin(onError)) return;
    SendLogin(request::kLoginWithPassword, {{"Username", userName}, {"Password", password}},
              onSuccess, onError);
}

void Adapter::LoginWithFacebook(const std::string& accessToken, bool createAccount,
                                const OnLogin& onSuccess, const OnError& onError) {
    if (!PrepareLogin(onError)) return;
    const OnSuccess link = [=, this] { LinkFacebookAccount(accessToken, onSuccess, onError); };
    SendLogin(request::kLoginWithSocialNetwork, {{"AccessToken", accessToken}}, onSuccess, onError,
              createAccount ? link : nullptr);
}

void Adapter::LoginWithGooglePlay(bool createAccount, const OnLogin& onSuccess,
                                  const OnError& onError) {
    if (!PrepareLogin(onError)) return;
    const OnSuccess link = [=, this] {
        LogInfo("GameEnginePlayerAccount: Google Play account not found. Linking...");
        LinkGooglePlayAccount(onSuccess, onError);
    };
    const auto logIn = [=, this](const std::string& code) {
        SendLogin(request::kLoginWithGameServices, {{"ServerAuthCode", code}}, onSuccess, onError,
                  createAccount ? link : nullptr);
    };
    WithAccessCode(logIn, onError);
}

void Adapter::LinkFacebookAccount(const std::string& accessToken, const OnLogin& onSuccess,
                                  const OnError& onError) {
    LogInfo("GameEnginePlayerAccount: Trying to link with Facebook Account...");
    const auto onLinked = [=, this](const Json&) {
        LogInfo("GameEnginePlayerAccount: Linked Facebook account");
        AddDeviceID();
        LoginWithFacebook(accessToken, /*createAccount=*/false, onSuccess, onError);
    };
    SendRequest(request::kLinkSocialNetwork, {{"AccessToken", accessToken}, {"ForceLink", true}},
                onLinked, FailingLogin(onError));
}

void Adapter::LinkGooglePlayAccount(const OnLogin& onSuccess, const OnError& onError) {
    LogInfo("GameEnginePlayerAccount: Trying to link with Google Play Account...");
    const auto onLinked = [=, this](const Json&) {
        LogInfo("GameEnginePlayerAccount: Link Google Play account");
        AddDeviceID();
        LoginWithGooglePlay(/*createAccount=*/false, onSuccess, onError);
    };
    const auto link = [=, this](const std::string& code) {
        SendRequest(request::kLinkGameServices, {{"ServerAuthCode", code}, {"ForceLink", true}},
                    onLinked, FailingLogin(onError));
    };
    WithAccessCode(link, onError);
}

void Adapter::WithAccessCode(const AccountCallback<std::string>& onCode, OnError onError) {
    const auto onNoCode = [fail = FailingLogin(std::move(onError))](const std::string& reason) {
        fail(GenerateBackendError(reason, BackendError::kGameServicesError));
    };
    GameEngineGameCenter::Instance()->GetGooglePlayAccessToken(onCode, onNoCode);
}

void Adapter::AddDeviceID() {
    SendRequest(request::kLinkDevice, {{"AndroidDeviceId", GetDeviceID()}, {"ForceLink", true}}, {},
                {});
}

void Adapter::UnlinkDeviceID(const OnLogin& onSuccess, const OnError& onError) {
    SendRequest(
        request::kUnlinkDevice, {{"AndroidDeviceId", GetDeviceID()}},
        [=, this](const Json&) { Login(onSuccess, onError); }, Warning("UnlinkDeviceID", onError));
}

void Adapter::AddBrenvoltixID(const std::string& userName, const std::string& password,
                              const std::string& mail, const OnSuccess& onSuccess,
                              OnError onError) {
    LogInfo("GameEnginePlayerAccount:Add Brenvoltix ID...");
    // The account is registered by now, whatever becomes of its shown name.
    const auto finish = [=, this](const auto&) {
        UpdateAccountInfo(*userProfile, {}, {});
        CallIfSet(onSuccess);
    };
    const auto onAdded = [=, this](const Json&) {
        LogInfo("GameEnginePlayerAccount: brenvoltix ID added");
        userProfile->userDisplayName = userName;
        SetUserDisplayName(userName, finish, finish);
    };
    SendRequest(request::kAddCredentials,
                {{"Username", userName}, {"Password", password}, {"Email", mail}}, onAdded,
                Warning("AddBrenvoltixID", std::move(onError)));
}

void Adapter::SendRecoveryMail(const std::string& mail, OnSuccess onSuccess, OnError onError) {
    SendRequest(request::kSendRecoveryMail, {{"TitleId", TitleId()}, {"Email", mail}},
                IgnoringResult(std::move(onSuccess)),
                Warning("SendRecoveryMail (" + mail + ")", std::move(onError)));
}

}  // namespace dravelin
