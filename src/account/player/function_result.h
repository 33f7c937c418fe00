#pragma once

#include <optional>
#include <string>

#include "account/account_base.h"
#include "framework/helpers/json.h"

// Reading what a server-side function returned. It may nest a record as it is, or as JSON text.

namespace dravelin {

/// A string's own text, and anything else as JSON.
inline std::string ResultText(const Json& value) {
    return value.is_string() ? value.get<std::string>() : GameEngineJson::Dump(value);
}

/// Nothing when the result has no such key. Throws `GameEngineJson::Error`.
template <class Record>
std::optional<Record> ResultRecord(const Json& result, const char* key) {
    const auto value = result.find(key);
    if (value == result.end()) return std::nullopt;
    if (!value->is_string()) return GameEngineJson::FromJson<Record>(*value);
    return GameEngineJson::DeserializeObject<Record>(ResultText(*value));
}

template <class Record>
void GameEnginePlayerAccount::ExecuteServerScript(std::string_view function, const Json& arguments,
                                                  AccountCallback<std::optional<Record>> onResult,
                                                  const OnScriptError& onError) {
    const std::string name(function);
    const auto read = [=](const Json& result) {
        std::optional<Record> record;
        try {
            GameEngineJson::FromJson(result, record);
        } catch (const GameEngineJson::Error& error) {
            return ReportUnreadableResult(name, error.what(), onError);
        }
        CallIfSet(onResult, record);
    };
    RequestFunction(name, arguments, 0, read, onError);
}

}  // namespace dravelin
