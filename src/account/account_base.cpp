#include "account/account_base.h"

#include "data/items/item_definition.h"
#include "framework/helpers/json.h"

namespace dravelin {
namespace {

void ReportNotAuthenticated(const GameEnginePlayerAccount::OnError& onError, const char* message) {
    if (onError) onError({message, BackendError{BackendError::kNotAuthenticated, message}});
}

int ValueOr(const std::map<std::string, int, std::less<>>& values, std::string_view key,
            int fallback) {
    const auto found = values.find(key);
    return found != values.end() ? found->second : fallback;
}

}  // namespace

bool GameEnginePlayerAccount::ErrorOnInvalidState(const OnError& onError) const {
    if (IsUserLoggedIn()) return false;
    ReportNotAuthenticated(onError, "Player not logged in");
    return true;
}

void GameEnginePlayerAccount::TitleDataReceived(const std::map<std::string, std::string>& texts) {
    Json joined = Json::object();
    for (const auto& [key, text] : texts) {
        if (!text.empty()) joined[key] = GameEngineJson::Parse(text);
    }
    titleData = GameEngineJson::FromJson<PlayerAccountTitleData>(joined);
}

void GameEnginePlayerAccount::UpdatePlayerData(std::string key, std::string value) {
    UpdatePlayerData(PlayerDataUpdate{{std::move(key), std::move(value)}}, {}, {});
}

int GameEnginePlayerAccount::GetPlayerStatisticValue(
    std::string_view name, int defaultValue, const GameEnginePlayerAccountProfile* profile) const {
    return ValueOr((profile ? *profile : userProfile).userStatistics, name, defaultValue);
}

void GameEnginePlayerAccount::ExecuteServerScript(std::string_view, const Json&, OnResult,
                                                  OnError onError) {
    ReportNotAuthenticated(onError, "No user logged in");
}

void GameEnginePlayerAccount::CallIfValid(std::string_view function, const Json& arguments,
                                          OnSuccess onSuccess, OnError onError) {
    if (ErrorOnInvalidState(onError)) return;
    const auto onResult = [onSuccess = std::move(onSuccess)](const Json&) {
        if (onSuccess) onSuccess();
    };
    ExecuteServerScript(function, arguments, onResult, std::move(onError));
}

const GameEnginePlayerAccountCurrencyConfiguration*
GameEnginePlayerAccount::GetCurrencyConfiguration(std::string_view code) const {
    for (const auto& currency : currencyConfiguration) {
        if (currency.shortName == code) return &currency;
    }
    return nullptr;
}

int GameEnginePlayerAccount::GetVirtualCurrencyBalance(
    std::string_view code, const GameEnginePlayerAccountProfile* profile) const {
    return ValueOr((profile ? *profile : userProfile).userVirtualCurrency, code, 0);
}

bool GameEnginePlayerAccount::IsItemFundable(const GameEngineItemDefinition&,
                                             const GameEngineStoreItemPrices& prices) const {
    return GetVirtualCurrencyBalance(prices.purchaseCurrencyID) >= prices.purchasePrice;
}

void GameEnginePlayerAccount::GrantItem(const GameEngineItemDefinition& item, OnSuccess onSuccess,
                                        OnError onError) {
    CallIfValid("GrantItem", {{"Item", item.itemID}}, std::move(onSuccess), std::move(onError));
}

void GameEnginePlayerAccount::ConsumeItem(const GameEngineItemInstance& instance, OnSuccess,
                                          OnError onError) {
    instance.itemDefinition->ConsumeInstance(instance);
    ReportNotAuthenticated(onError, "No user logged in");
}

}  // namespace dravelin
