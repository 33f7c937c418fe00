#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/account_error.h"
#include "platform/formats/json_fwd.h"

namespace dravelin {

/// How the account tells of an outcome. It may be empty. It is kept until the backend answers, so
/// wrap one that uses a screen in that screen's `Guarded`.
template <class... Args>
using AccountCallback = std::function<void(const Args&...)>;

template <class Signature, class... Args>
void CallIfSet(const std::function<Signature>& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// For a caller who wants to hear that it happened, but not what came of it.
inline auto IgnoringResult(AccountCallback<> callback) {
    return [callback = std::move(callback)](const auto&...) { CallIfSet(callback); };
}

/// For a result that has no fields.
template <class Result>
auto WithEmptyResult(AccountCallback<Result> callback) {
    return [callback = std::move(callback)](const auto&...) { CallIfSet(callback, Result()); };
}

/// Keys and values of player data, in the order in which they are written.
using PlayerDataUpdate = std::vector<std::pair<std::string, std::string>>;

struct GameEnginePlayerAccountLoginResult {
    /// The backend made the account with this login.
    bool newPlayerAccount = false;
    std::optional<GameEnginePlayerAccountError> error;

    bool IsInvalidVersion() const {
        return error && error->HasCode(BackendError::kVersionNotFound);
    }
};

/// What a server-side function returned; null for nothing.
using GameEnginePlayerAccountExecuteServerScriptResult = Json;

// These say only that the operation succeeded.

struct GameEnginePlayerAccountUpdateAccountDataResult {};
struct GameEnginePlayerAccountGrantItemResult {};
struct GameEnginePurchaseItemResult {};
struct GameEnginePlayerAccountAddBrenvoltixIDResult {};
struct GameEnginePlayerAccountLogOutResult {};
struct GameEnginePlayerAccountSendRecoveryMailResult {};

}  // namespace dravelin
