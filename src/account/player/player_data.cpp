#include <utility>

#include <fmt/format.h>

#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "framework/helpers/json.h"

namespace dravelin {
namespace {

template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

}  // namespace

using Account = GameEnginePlayerAccount;
using Adapter = GameEnginePlayerAccountBackend;

void Account::TitleDataReceived(const std::map<std::string, std::string>& texts) {
    titleData = GameEngineJson::DeserializeObject<PlayerAccountTitleData>(
        JSONDictionaryToJSONString(texts));
}

std::string Account::JSONDictionaryToJSONString(const std::map<std::string, std::string>& texts) {
    std::vector<std::string> members;
    for (const auto& [key, text] : texts) {
        // A key may hold anything; a text goes in as it is, so that one that is no JSON fails the
        // reading of the whole.
        const std::string name = Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        if (!text.empty()) members.push_back(fmt::format("{} : {}", name, text));
    }
    return fmt::format("{{{}}}", fmt::join(members, " , "));
}

void Account::UpdatePlayerData(std::string key, std::string value) {
    UpdatePlayerData(PlayerDataUpdate{{std::move(key), std::move(value)}}, {}, {});
}

void Account::UpdatePlayerData(const PlayerDataUpdate& update, OnSuccess onSuccess,
                               OnBackendError onError) {
    if (!IsUserLoggedIn()) return;
    Adapter::Instance()->UpdateUserData(update, "Public", std::move(onSuccess), std::move(onError));
}

std::optional<std::string> Account::GetLocalUserData(std::string_view key, Profile profile) const {
    return Find(ProfileOrLocal(profile).userData, key);
}

std::optional<std::string> Account::GetLocalReadOnlyUserData(std::string_view key,
                                                             Profile profile) const {
    return Find(ProfileOrLocal(profile).userDataReadOnly, key);
}

int Account::GetPlayerStatisticValue(std::string_view name, int defaultValue,
                                     Profile profile) const {
    return Find(ProfileOrLocal(profile).userStatistics, name).value_or(defaultValue);
}

void Account::UpdateAccountData(
    AccountCallback<GameEnginePlayerAccountUpdateAccountDataResult> onSuccess, OnError onError) {
    Adapter::Instance()->UpdateAccountInfo(userProfile, WithEmptyResult(std::move(onSuccess)),
                                           Formatting(std::move(onError)));
    UpdateLocalUserAvatar();
}

void Account::GetPlayerProfile(const std::string& playerID,
                               AccountCallback<PlayerAccountProfile> onSuccess, OnError onError) {
    const auto profile =
        std::make_shared<PlayerAccountProfile>(PlayerAccountProfile::Create(/*isLocalUser=*/false));
    profile->userPlayerAccountID = playerID;
    Adapter::Instance()->UpdateAccountInfo(
        *profile, [profile, onSuccess = std::move(onSuccess)] { CallIfSet(onSuccess, *profile); },
        Formatting(std::move(onError)));
}

}  // namespace dravelin
