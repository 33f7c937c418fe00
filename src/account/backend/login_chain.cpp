#include "account/backend/requests.h"
#include "account/player_account.h"
#include "account/services/push_notification.h"
#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/version.h"
#include "online/network_manager.h"
#include "platform/formats/log.h"
#include "platform/services/backend/backend.h"
#include "platform/system/device.h"

// What every way of logging in goes through once the backend has accepted it.

namespace dravelin {
namespace {

/// Notes what title data asks of the game's version. A text that is no version asks nothing.
bool PassesVersionGate(PlayerAccount& account) {
    using Versions = GameEnginePlayerAccountTitleDataVersion;
    const Versions versions = account.titleData.Version.value_or(Versions());
    const std::string minimum =
        Versions::Entry::GetValue(versions.MinimumRequiredGameVersion, "0.0.0");
    account.recommendedGameVersion =
        Versions::Entry::GetValue(versions.RecommendedGameVersion, "0.0.0");

    const std::string& own = GameEngine::RequireBuildConfiguration().gameVersion;
    account.invalidGameVersion = Version::Parse(own) < Version::Parse(minimum);
    if (!account.invalidGameVersion) return true;
    account.requiredGameVersion = minimum;
    LogWarning("GameEnginePlayerAccountBackend: Local version {} lower than minimum version {}",
               own, minimum);
    return false;
}

}  // namespace

using Adapter = GameEnginePlayerAccountBackend;

bool Adapter::PrepareLogin(const OnError& onError) {
    if (!GameProfile::Instance()->simulateOfflineMode) return true;
    FailingLogin(onError)(GenerateBackendError("Offline simulation active", 0));
    return false;
}

void Adapter::PerformPlayerLogin(const LoginAnswer& answer, const LoginAttempt& attempt) {
    PlayerAccount& account = *PlayerAccount::Instance();
    Backend::Current().sessionTicket = answer.SessionTicket;
    account.invalidSession = false;
    userProfile->userPlayerAccountID = answer.BackendId;
    userProfile->Reset();
    account.GetTitleNews();

    const Device& device = Engine::Get<Device>();
    account.ExecuteServerScript(
        "PlayerLogin",
        {{"DeviceModel", device.Model()},
         {"OS", device.OperatingSystem()},
         {"LoginReason", std::exchange(loginReason, "Manual relogin")}},
        [=, this](const Json&) { LoadProfile(attempt); },
        [fail = FailingLogin(attempt.onError)](const auto& error) { fail(BackendErrorOf(error)); });
}

void Adapter::LoadProfile(const LoginAttempt& attempt) {
    GameEnginePushNotification::Instance()->RelinkPlayerAccount();
    PlayerAccount::Instance()->LoginStatus("LOADING PROFILE");
    SendRequest<PlayerInfo>(
        request::kGetPlayerInfo,
        {{"BackendId", userProfile->userPlayerAccountID},
         {"InfoRequestParameters", GetPlayerCombinedInfoParameters(/*allInfos=*/true)}},
        [=, this](const PlayerInfo& info) { CompletePlayerLogin(info, attempt); },
        FailingLogin(attempt.onError));
}

void Adapter::CompletePlayerLogin(const PlayerInfo& info, const LoginAttempt& attempt) {
    PlayerAccount& account = *PlayerAccount::Instance();
    const OnError fail = FailingLogin(attempt.onError);
    try {
        account.TitleDataReceived(info.TitleData.value_or(std::map<std::string, std::string>()));
    } catch (const GameEngineJson::Error& error) {
        return fail(UnreadableAnswer(request::kGetTitleData, error.what()));
    }
    if (!PassesVersionGate(account)) {
        return fail(GenerateBackendError("Invalid game version", BackendError::kVersionNotFound));
    }
    account.UpdateCatalog({}, {}, {});
    ReceivedAccountInfo(*userProfile, info);
    PlayerMaintenance(0, attempt);
}

void Adapter::PlayerMaintenance(int count, const LoginAttempt& attempt) {
    const auto finish = [attempt] {
        PlayerAccount::Instance()->OnPlayerLogin({});
        NetworkManager::Instance()->PlayerAccountChanged();
        CallIfSet(attempt.onSuccess, attempt.newlyCreated);
    };
    const auto onResult = [=, this](const Json& result) {
        bool again = false;
        GameEngineDictionaryExtensions::TryGetValue(result, "Again", again);
        again ? PlayerMaintenance(count + 1, attempt) : finish();
    };
    // The player can play without it, so a failure does not fail the login.
    PlayerAccount::Instance()->ExecuteServerScript("PlayerMaintenance", {{"Count", count}},
                                                   onResult, IgnoringResult(finish));
}

Adapter::OnError Adapter::FailingLogin(OnError onError) {
    return [this, onError = std::move(onError)](const BackendError& error) {
        OnLoginError(error);
        CallIfSet(onError, error);
    };
}

void Adapter::OnLoginError(const BackendError& error) {
    ShowErrorMessage("OnLoginError", error);
    PlayerAccount& account = *PlayerAccount::Instance();
    account.OnPlayerLogin({.error = account.FormatError(error)});
}

}  // namespace dravelin
