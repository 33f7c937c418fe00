#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "content/sound/curve.h"

namespace dravelin::sound {

using Json = nlohmann::json;

/// Reads one object of a recipe. Wherever a number may stand, so may a note ("F#4", in hertz) or a
/// range ("80..220"), from which each reading draws anew. Every reading throws
/// `std::runtime_error` for a value of the wrong shape or outside its limits.
class Fields {
public:
    struct Limits {
        float lowest;
        float highest;
    };
    static constexpr Limits kAnySign{-1e5f, 1e5f};
    static constexpr Limits kPositive{1e-4f, 1e5f};
    static constexpr Limits kSeconds{0, 120};
    static constexpr Limits kShare{0, 1};

    /// Throws when `object` has a member that is not `known`, which is most likely a typo.
    Fields(const Json& object, std::initializer_list<std::string_view> known, Dice& dice);

    bool Has(const char* key) const;
    const Json& operator[](const char* key) const;
    Dice& GetDice() const { return dice_; }

    /// A member without a `fallback` is required.
    float Number(const char* key, Limits limits, std::optional<float> fallback = {}) const;
    std::string Text(const char* key) const;
    /// A number, a list of numbers spread evenly over `length`, or a list of [seconds, number].
    Curve CurveOf(const char* key, Limits limits, float length,
                  std::optional<float> fallback = {}) const;
    /// The same, kept in octaves above 1 Hz, so that a sweep sounds even.
    Curve OctavesOf(const char* key, float length, std::optional<float> fallback = {}) const;

    Fields Object(const char* key, std::initializer_list<std::string_view> known) const;
    /// Empty when the member is missing.
    std::vector<Fields> Objects(const char* key,
                                std::initializer_list<std::string_view> known) const;

private:
    float Read(const Json& value, const char* key, Limits limits) const;

    const Json& object_;
    Dice& dice_;
};

}  // namespace dravelin::sound
