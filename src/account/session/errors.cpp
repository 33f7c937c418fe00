/*
 * Turns backend errors and plain texts into the account's error records, and answers calls made
 * without a usable session. Each FormatError ends in HandleError, which takes the title ID out of
 * the text and logs it. The ErrorOnInvalidState overloads return true when the caller has to stop,
 * and by then its callback, if set, has been told.
 */
#include <fmt/format.h>

#include "account/account_base.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/texts.h"
#include "platform/formats/log.h"
#include "platform/formats/unicode.h"

namespace dravelin {
namespace {

constexpr const char* kNotLoggedIn = "Player not logged in";

}  // namespace

using Account = GameEnginePlayerAccount;

GameEnginePlayerAccountError Account::FormatError(const BackendError& error) {
    GameEnginePlayerAccountError record;
    FormatError(record, error);
    return record;
}

GameEnginePlayerAccountError Account::FormatError(std::string text) {
    GameEnginePlayerAccountError record;
    FormatError(record, std::move(text));
    return record;
}

void Account::FormatError(GameEnginePlayerAccountError& record, const BackendError& error) {
    record.errorMessage = error.ErrorMessage.empty() ? "Unknown Error" : error.ErrorMessage;
    // Adds one line for each field, without the field's name. The message "Bad input" with the
    // complaints "too short" and "no digit" becomes "Bad input", then "too short, no digit" on the
    // next line.
    for (const auto& [field, complaints] : error.ErrorDetails) {
        record.errorMessage += fmt::format("\n{}", fmt::join(complaints, ", "));
    }
    record.backendError = error;
    HandleError(record);
    // IsReLoginRequired reads this flag, so a refused ticket leads to a new login at a later
    // check.
    if (error.Error == BackendError::kInvalidSessionTicket) invalidSession = true;
}

void Account::FormatError(GameEnginePlayerAccountError& record, std::string text) {
    record = {std::move(text)};
    HandleError(record);
}

void Account::HandleError(GameEnginePlayerAccountError& record) {
    const std::string& titleID = GameEngine::RequireBuildConfiguration().titleID;
    if (!titleID.empty()) {
        record.errorMessage =
            Replaced(Replaced(record.errorMessage, ToLower(titleID), ""), ToUpper(titleID), "");
    }
    LogInfo("GameEnginePlayerAccount: Error '{}'", record.errorMessage);
}

Account::OnBackendError Account::Formatting(OnError onError) {
    // The error is formatted even when onError is empty, so it is still logged and a refused
    // ticket still marks the session as invalid.
    return [this, onError = std::move(onError)](const BackendError& error) {
        CallIfSet(onError, FormatError(error));
    };
}

BackendError Account::InvalidStateError() const {
    return {BackendError::kNotAuthenticated, IsUserLoggedIn() ? "Invalid session" : kNotLoggedIn};
}

bool Account::ErrorOnInvalidState(const OnScriptError& onError) {
    if (!ErrorOnInvalidState()) return false;
    // Built directly and not through FormatError, so this case is not logged.
    if (onError) onError({{IsUserLoggedIn() ? "Invalid Session" : kNotLoggedIn}});
    return true;
}

bool Account::ErrorOnInvalidState(const OnError& onError) {
    if (!ErrorOnInvalidState()) return false;
    if (onError) onError(FormatError(InvalidStateError()));
    return true;
}

bool Account::ErrorOnInvalidState(const OnBackendError& onError) {
    if (!ErrorOnInvalidState()) return false;
    CallIfSet(onError, InvalidStateError());
    return true;
}

}  // namespace dravelin
