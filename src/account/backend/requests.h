#pragma once

#include <string>
#include <string_view>

#include "account/backend/account_backend.h"
#include "framework/helpers/json.h"
#include "protocol/answers.h"
#include "protocol/requests.h"

// How the adapter's own files send a request.

namespace dravelin {

void SendRequest(std::string_view request, const Json& fields, AccountCallback<Json> onAnswer,
                 AccountCallback<BackendError> onError);

BackendError UnreadableAnswer(std::string_view request, std::string_view reason);

/// An answer that is no `Answer` takes the path of an error.
template <class Answer>
void SendRequest(std::string_view request, const Json& fields, AccountCallback<Answer> onAnswer,
                 const AccountCallback<BackendError>& onError) {
    const auto read = [request, onAnswer = std::move(onAnswer), onError](const Json& json) {
        Answer answer;
        try {
            GameEngineJson::FromJson(json, answer);
        } catch (const GameEngineJson::Error& error) {
            return CallIfSet(onError, UnreadableAnswer(request, error.what()));
        }
        CallIfSet(onAnswer, answer);
    };
    SendRequest(request, fields, AccountCallback<Json>(read), onError);
}

/// Logs the error under `label`, then passes it on.
AccountCallback<BackendError> Warning(std::string label, AccountCallback<BackendError> onError);

/// What went wrong with a server-side function, as the backend's error.
BackendError BackendErrorOf(const GameEnginePlayerAccountError& error);

}  // namespace dravelin
