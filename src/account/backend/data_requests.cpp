#include <utility>

#include "account/backend/requests.h"
#include "account/player_account.h"
#include "data/profile/game_profile.h"

namespace dravelin {
namespace {

/// For the answers that have nothing but their member `Data`.
template <class Answer, class Data>
void RequestData(std::string_view name, const Json& fields, AccountCallback<Data> onSuccess,
                 AccountCallback<BackendError> onError) {
    SendRequest<Answer>(
        name, fields, [onSuccess](const Answer& answer) { CallIfSet(onSuccess, answer.Data); },
        std::move(onError));
}

}  // namespace

using Adapter = GameEnginePlayerAccountBackend;

void Adapter::GetTitleData(AccountCallback<std::map<std::string, std::string>> onSuccess,
                           OnError onError) {
    RequestData<TitleDataAnswer>(request::kGetTitleData, Json::object(), std::move(onSuccess),
                                 Warning("GetTitleData", std::move(onError)));
}

void Adapter::GetUserData(const std::vector<std::string>& keys,
                          AccountCallback<UserDataRecords> onSuccess, OnError onError) {
    RequestData<PlayerDataAnswer>(request::kGetPlayerData, {{"Keys", keys}}, std::move(onSuccess),
                                  Warning("GetUserData", std::move(onError)));
}

void Adapter::GetUserReadOnlyData(const std::vector<std::string>& keys,
                                  AccountCallback<UserDataRecords> onSuccess, OnError onError) {
    RequestData<PlayerDataAnswer>(request::kGetReadOnlyData, {{"Keys", keys}}, std::move(onSuccess),
                                  Warning("GetUserReadOnlyData", std::move(onError)));
}

void Adapter::UpdateUserData(const PlayerDataUpdate& updates, std::string_view permission,
                             OnSuccess onSuccess, OnError onError) {
    for (const auto& [key, value] : updates) userProfile->userData[key] = value;
    SendRequest(request::kUpdatePlayerData,
                {{"Data", GameEngineJson::ToJson(updates)}, {"Permission", permission}},
                IgnoringResult(std::move(onSuccess)),
                Warning("UpdateUserData", std::move(onError)));
}

void Adapter::ExecuteServerScript(std::string_view function, const Json& arguments,
                                  AccountCallback<FunctionAnswer> onSuccess,
                                  const OnError& onError) {
    if (ErrorIfNotLoggedIn("ExecuteServerScript", onError)) return;
    Json fields = {{"FunctionName", function},
                   {"FunctionParameter",
                    PlayerAccount::Instance()->ExecuteServerScriptBuildArguments(arguments)}};
    if (GameProfile::Instance()->isDebugBuild) fields["RevisionSelection"] = "Latest";
    SendRequest<FunctionAnswer>(request::kCallFunction, fields, std::move(onSuccess),
                                Warning("ExecuteServerScript", onError));
}

void Adapter::WritePlayerEvent(std::string_view eventName, const Json& body) {
    if (!PlayerAccount::Instance()->IsUserLoggedIn()) return;
    SendRequest(request::kWriteEvent, {{"EventName", eventName}, {"Body", body}}, {}, {});
}

void Adapter::GetTitleNews(AccountCallback<NewsAnswer> onSuccess, OnError onError) {
    constexpr int kMostNews = 100;
    SendRequest<NewsAnswer>(request::kGetNews, {{"Count", kMostNews}}, std::move(onSuccess),
                            Warning("GetTitleNews", std::move(onError)));
}

}  // namespace dravelin
