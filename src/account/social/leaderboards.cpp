#include "account/account_base.h"
#include "account/backend/account_backend.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;

void Account::GetResetTime(const std::string& statistic,
                           AccountCallback<std::optional<UtcTime>> onTime, OnError onError) {
    if (const auto cached = leaderboardCacheResetTime.find(statistic);
        cached != leaderboardCacheResetTime.end()) {
        const UtcTime time = cached->second;
        CallIfSet(onTime, time);
        if (time > Engine::Get<Clock>().UtcNow()) return;
    }
    if (ErrorOnInvalidState(onError)) return;
    const auto onAnswer = [=, this](const std::optional<UtcTime>& time) {
        if (time) leaderboardCacheResetTime[statistic] = *time;
        CallIfSet(onTime, time);
    };
    GameEnginePlayerAccountBackend::Instance()->GetLeaderboardResetTime(statistic, onAnswer,
                                                                        Formatting(onError));
}

}  // namespace dravelin
