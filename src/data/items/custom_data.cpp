/*
 * Flattens a JSON object into a map from key to text and converts a value to the requested type
 * when it is read. Nested objects stay as JSON text, which Object hands back to Parse.
 */
#include "data/items/custom_data.h"

#include "framework/helpers/json.h"
#include "framework/helpers/numbers.h"
#include "framework/helpers/texts.h"

namespace dravelin {

std::optional<CustomData> CustomData::Parse(std::string_view json) {
    if (json.empty()) return std::nullopt;
    Json object;
    try {
        object = GameEngineJson::Parse(json);
    } catch (const GameEngineJson::Error&) {
        // Malformed input becomes an empty result, so callers need not handle the parser's
        // exceptions.
        return std::nullopt;
    }
    if (!object.is_object()) return std::nullopt;
    CustomData data;
    for (const auto& [key, value] : object.items()) {
        // Skipping null makes Contains answer false for it, as for a missing key.
        if (value.is_null()) continue;
        // Both 5 and "5" are stored as 5, and {"a":1} is stored as that very text. A nested object
        // therefore reads the same whether it was sent as an object or as a string holding one.
        data.values_[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return data;
}

std::optional<std::string> CustomData::Text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

std::optional<int> CustomData::Int(std::string_view key) const {
    return ParseNumber<int>(Text(key).value_or(""));
}

std::optional<float> CustomData::Float(std::string_view key) const {
    return ParseNumber<float>(Text(key).value_or(""));
}

std::optional<bool> CustomData::Bool(std::string_view key) const {
    return ParseBool(Text(key).value_or(""));
}

std::optional<CustomData> CustomData::Object(std::string_view key) const {
    // A missing key turns into empty text, which Parse refuses.
    return Parse(Text(key).value_or(""));
}

}  // namespace dravelin
