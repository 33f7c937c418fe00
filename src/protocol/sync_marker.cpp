/*
 * Decides whether the values of a "ReceiveSyncData" are a marker that ends a turn, testing them
 * field by field and stopping at the first that does not fit. Every float, alone or in a vector,
 * goes through ReadSyncNumber, so one range holds for all.
 */
#include "protocol/sync_marker.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace dravelin {

std::optional<float> ReadSyncNumber(const Json& value) {
    constexpr double kMax = 1e6;
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    // NaN compares false with kMax, so only the finite test stops it. Both tests come before the
    // narrowing to float.
    if (!std::isfinite(number) || std::abs(number) > kMax) return std::nullopt;
    return static_cast<float>(number);
}

std::optional<std::array<float, 3>> ReadSyncVector(const Json& value) {
    if (!value.is_array() || value.size() != 3) return std::nullopt;
    std::array<float, 3> vector{};
    for (std::size_t i = 0; i < vector.size(); ++i) {
        const auto component = ReadSyncNumber(value[i]);
        if (!component) return std::nullopt;
        vector[i] = *component;
    }
    return vector;
}

bool IsSyncEndMarker(const Json& args) {
    // The size is tested first because the indices up to 10 below are read without a bounds check.
    if (!args.is_array() || args.size() != kSyncFields) return false;
    const Json& reason = args[0];
    // A reason written as 10.0 is a floating-point number and is refused, although 10 is known.
    if (!reason.is_number_integer() || !IsKnownSyncReason(reason.get<std::int64_t>())) {
        return false;
    }
    if (!ReadSyncVector(args[1]) || !ReadSyncVector(args[2])) return false;
    // These are the indices 3 to 7.
    const auto lists = args.begin() + kSyncFirstList;
    if (!std::all_of(lists, lists + kSyncLists, [](const Json& list) { return list.is_null(); })) {
        return false;
    }
    const Json& sound = args[8];
    if (!sound.is_null() &&
        (!sound.is_string() || sound.get_ref<const std::string&>().size() > kMaxSyncSoundBytes)) {
        return false;
    }
    const auto volume = ReadSyncNumber(args[9]);
    const auto time = ReadSyncNumber(args[10]);
    return volume && *volume >= 0 && time && *time >= 0;
}

}  // namespace dravelin
