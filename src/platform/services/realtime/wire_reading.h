/*
 * Reads single members out of server frames without throwing over their type, so handlers can take
 * a frame apart without checking each field first. The price is that a default looks the same as a
 * sent value; where the difference matters, the caller has to look the member up itself.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "platform/formats/json.h"

namespace dravelin::wire {

// Readers of a frame from the server: a missing member, or one of another type, gives the default.

inline int Int(const Json& frame, const char* key, int fallback = 0) {
    const auto found = frame.find(key);
    if (found == frame.end() || !found->is_number_integer()) return fallback;
    const auto value = found->get<std::int64_t>();
    // Compared as 64 bits before narrowing: 3000000000 gives the fallback instead of wrapping to a
    // negative number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(value);
}

inline bool Bool(const Json& frame, const char* key, bool fallback = false) {
    const auto found = frame.find(key);
    return found != frame.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

inline std::string Text(const Json& frame, const char* key) {
    const auto found = frame.find(key);
    return found != frame.end() && found->is_string() ? found->get<std::string>() : std::string();
}

inline Json Map(const Json& frame, const char* key) {
    const auto found = frame.find(key);
    return found != frame.end() && found->is_object() ? *found : Json::object();
}

}  // namespace dravelin::wire
