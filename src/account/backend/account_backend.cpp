#include "account/backend/account_backend.h"

#include "account/backend/requests.h"
#include "account/player_account.h"
#include "platform/formats/log.h"
#include "platform/services/backend/backend.h"
#include "platform/system/device.h"

namespace dravelin {

using Adapter = GameEnginePlayerAccountBackend;

void SendRequest(std::string_view request, const Json& fields, AccountCallback<Json> onAnswer,
                 AccountCallback<BackendError> onError) {
    Backend::Current().Send(
        *Adapter::Instance(), request, fields,
        [onAnswer = std::move(onAnswer)](const Json& answer) { CallIfSet(onAnswer, answer); },
        [onError = std::move(onError)](const BackendError& error) { CallIfSet(onError, error); });
}

BackendError UnreadableAnswer(std::string_view request, std::string_view reason) {
    LogError("GameEnginePlayerAccountBackend: bad answer to {}: {}", request, reason);
    return {BackendError::kConnectionFailed, "The server's answer cannot be read"};
}

AccountCallback<BackendError> Warning(std::string label, AccountCallback<BackendError> onError) {
    return [label = std::move(label), onError = std::move(onError)](const BackendError& error) {
        Adapter::ShowErrorMessage(label, error);
        CallIfSet(onError, error);
    };
}

BackendError BackendErrorOf(const GameEnginePlayerAccountError& error) {
    return error.backendError.value_or(BackendError{.ErrorMessage = error.errorMessage});
}

void Adapter::OnCreate() { userProfile = &PlayerAccount::Instance()->userProfile; }

bool Adapter::IsUserLoggedIn() const {
    return !userProfile->userAccountInfo.BackendId.empty() &&
           !Backend::Current().sessionTicket.empty();
}

void Adapter::InvalidateBackendSession() { Backend::Current().sessionTicket.clear(); }

bool Adapter::ErrorIfNotLoggedIn(std::string_view label, const OnError& onError) const {
    if (!Backend::Current().sessionTicket.empty()) return false;
    const BackendError error =
        GenerateBackendError("No user logged in", BackendError::kNotAuthenticated);
    CallIfSet(onError, error);
    ShowErrorMessage(label, error);
    return true;
}

std::string Adapter::GetDeviceID() const {
    return Engine::Get<Device>().UniqueId(Backend::Current().ServerName());
}

Json Adapter::GetPlayerCombinedInfoParameters(bool allInfos) {
    Json flags = {{"GetUserAccountInfo", true}};
    if (!allInfos) return flags;
    for (const char* flag :
         {"GetTitleData", "GetUserData", "GetUserInventory", "GetUserReadOnlyData",
          "GetUserVirtualCurrency", "GetPlayerProfile", "GetPlayerStatistics"}) {
        flags[flag] = true;
    }
    return flags;
}

void Adapter::ShowErrorMessage(std::string_view label, const BackendError& error) {
    LogWarning("{}: {}", label, error.ErrorMessage);
}

}  // namespace dravelin
