#include "account/backend/account_backend.h"
#include "account/player/function_result.h"
#include "framework/core/game_engine.h"
#include "platform/formats/log.h"
#include "protocol/answers.h"

namespace dravelin {
namespace {

/// An `InventoryAnswer` in which a missing member changes nothing.
struct EconomyUpdate {
    std::optional<std::vector<ItemInstance>> Inventory;
    std::optional<Balances> VirtualCurrency;
    RechargeTimes VirtualCurrencyRechargeTimes;

    void Fields(auto&& field) {
        field("Inventory", Inventory);
        field("VirtualCurrency", VirtualCurrency);
        field("VirtualCurrencyRechargeTimes", VirtualCurrencyRechargeTimes);
    }
};

void ReportScriptError(std::string_view function, const FunctionError& cause,
                       const std::vector<FunctionLog>& logs,
                       const GameEnginePlayerAccount::OnScriptError& onError) {
    const GameEnginePlayerAccountErrorExecuteServerScript error{
        {fmt::format("Script Execution Error, {} , {}", cause.Error, cause.Message),
         BackendError{BackendError::kServerScriptError,
                      fmt::format("{}(), {}", function, cause.Error)}}};
    std::string logText;
    for (const FunctionLog& log : logs) logText += log.Message + "\n";
    LogError("GameEnginePlayerAccount: '{}' Error '{}'.\nStack: {}\nLogs: {}", function,
             error.errorMessage, cause.StackTrace, logText);
    CallIfSet(onError, error);
}

}  // namespace

using Account = GameEnginePlayerAccount;

void Account::ExecuteServerScript(std::string_view function, const Json& arguments,
                                  const OnResult& onResult, const OnScriptError& onError) {
    ExecuteServerScriptIterate(std::string(function), arguments, onResult, onError, 0);
}

void Account::ExecuteServerScriptIterate(const std::string& function, const Json& arguments,
                                         const OnResult& onResult, const OnScriptError& onError,
                                         int iteration) {
    const auto apply = [=, this](const Json& result) {
        try {
            if (result.is_object()) ExecuteServerScriptParseResultArguments(result);
        } catch (const GameEngineJson::Error& error) {
            return ReportUnreadableResult(function, error.what(), onError);
        }
        if (!result.contains("Iterate")) return CallIfSet(onResult, result);
        ExecuteServerScriptIterate(function, arguments, onResult, onError, iteration + 1);
    };
    RequestFunction(function, arguments, iteration, apply, onError);
}

void Account::RequestFunction(const std::string& function, Json arguments, int iteration,
                              const OnResult& onResult, const OnScriptError& onError) {
    const auto onAnswer = [=](const FunctionAnswer& answer) {
        for (const FunctionLog& log : answer.Logs) {
            LogWarning("ExecuteServerScript (#{}: {}): {}", iteration, function, log.Message);
        }
        if (answer.Error) return ReportScriptError(function, *answer.Error, answer.Logs, onError);
        onResult(answer.FunctionResult);
    };
    const auto onFailure = [=, this](const BackendError& cause) {
        GameEnginePlayerAccountErrorExecuteServerScript error;
        FormatError(error, cause);
        CallIfSet(onError, error);
    };
    arguments["Iteration"] = iteration;
    GameEnginePlayerAccountBackend::Instance()->ExecuteServerScript(function, arguments, onAnswer,
                                                                    onFailure);
}

void Account::ReportUnreadableResult(std::string_view function, std::string_view reason,
                                     const OnScriptError& onError) {
    ReportScriptError(function, {"UnreadableResult", std::string(reason)}, {}, onError);
}

Json Account::ExecuteServerScriptBuildArguments(Json arguments) const {
    arguments.emplace("Platform", kBackendPlatform);
    arguments.emplace("GameVersion", GameEngine::RequireBuildConfiguration().gameVersion);
    arguments.emplace("IsGuest", IsGuest());
    arguments.emplace("IsFacebook", userProfile.IsFacebookAccount());
    return arguments;
}

void Account::ExecuteServerScriptParseResultArguments(const Json& result) {
    const auto economy = ResultRecord<EconomyUpdate>(result, "UserInventory");
    const auto data = ResultRecord<PlayerDataAnswer>(result, "UserData");
    const auto readOnlyData = ResultRecord<PlayerDataAnswer>(result, "UserReadOnlyData");
    const auto statistics = ResultRecord<std::vector<StatisticValue>>(result, "UserStatistics");

    if (economy) {
        UpdateLocalEconomy(economy->Inventory, economy->VirtualCurrency,
                           economy->VirtualCurrencyRechargeTimes);
    }
    if (data) userProfile.UpdateLocalUserData(data->Data);
    if (readOnlyData) userProfile.UpdateLocalUserReadOnly(readOnlyData->Data);
    if (statistics) {
        userProfile.UpdateStatistics(*statistics);
        OnAccountInfoUpdated();
    }
    if (const auto news = result.find("Notifications"); news != result.end() && !news->is_null()) {
        UpdateNotifications(ResultText(*news));
    }
}

}  // namespace dravelin
