/*
 * Turns the members of one JSON object into checked numbers, texts, curves and nested objects. The
 * constructor refuses unknown members, then numeric readings go through Read, which takes a plain
 * number or has Draw work out a text. Nested objects share their parent's dice, so the order in
 * which members are read decides which draw each one gets.
 */
#include "content/sound/fields.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "content/sound/score.h"

namespace dravelin::sound {
namespace {

[[noreturn]] void Refuse(std::string_view key, std::string_view reason) {
    throw std::runtime_error(fmt::format("\"{}\" {}", key, reason));
}

float Draw(std::string_view text, Dice& dice) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) return ParseNumberOrNote(text);
    return dice.Between(ParseNumberOrNote(text.substr(0, dots)),
                        ParseNumberOrNote(text.substr(dots + 2)));
}

}  // namespace

// Keeps a reference to `object`, which must outlive this and every Fields made from its members.
// `known` is needed only during the call.
Fields::Fields(const Json& object, std::initializer_list<std::string_view> known, Dice& dice)
    : object_(object), dice_(dice) {
    if (!object.is_object()) throw std::runtime_error(object.dump() + " must be an object");
    for (const auto& member : object.items()) {
        if (std::ranges::find(known, member.key()) == known.end()) {
            Refuse(member.key(), "is not known here");
        }
    }
}

bool Fields::Has(const char* key) const { return object_.contains(key); }

const Json& Fields::operator[](const char* key) const {
    // The const `[]` of the JSON library must not be given a missing key, so this check has to
    // come first.
    if (!Has(key)) Refuse(key, "is missing");
    return object_[key];
}

float Fields::Read(const Json& value, const char* key, Limits limits) const {
    if (!value.is_number() && !value.is_string()) Refuse(key, "must be a number");
    const float number =
        value.is_number() ? value.get<float>() : Draw(value.get_ref<const std::string&>(), dice_);
    // Written as a negated test so that NaN is refused too.
    if (!(number >= limits.lowest && number <= limits.highest)) {
        Refuse(key, fmt::format("must be from {} to {}", limits.lowest, limits.highest));
    }
    return number;
}

// The fallback is returned as it stands, without a check against the limits.
float Fields::Number(const char* key, Limits limits, std::optional<float> fallback) const {
    return fallback && !Has(key) ? *fallback : Read((*this)[key], key, limits);
}

std::string Fields::Text(const char* key) const {
    if (!(*this)[key].is_string()) Refuse(key, "must be a text");
    return object_[key];
}

Curve Fields::CurveOf(const char* key, Limits limits, float length,
                      std::optional<float> fallback) const {
    if (!Has(key) || !object_[key].is_array()) {
        return Curve::Constant(Number(key, limits, fallback));
    }
    const Json& list = object_[key];
    if (list.size() < 2) Refuse(key, "needs at least two points");
    Curve curve;
    for (const Json& entry : list) {
        const bool timed = entry.is_array() && entry.size() == 2;
        // Plain numbers are placed by how many points are there already: three over 2 seconds land
        // at 0, 1 and 2. Each entry is judged by itself, so [100, 200] is two spread values, not
        // one timed point.
        const float time = timed ? Read(entry[0], key, kSeconds)
                                 : length * curve.points.size() / (list.size() - 1);
        curve.points.push_back({time, Read(timed ? entry[1] : entry, key, limits)});
    }
    // Equal neighbouring times pass; only a step backwards is refused.
    if (!std::ranges::is_sorted(curve.points, {}, &Curve::Point::time)) {
        Refuse(key, "goes back in time");
    }
    return curve;
}

Curve Fields::OctavesOf(const char* key, float length, std::optional<float> fallback) const {
    Curve curve = CurveOf(key, kPositive, length, fallback);
    // kPositive keeps the logarithm finite for values that were read, but a fallback is unchecked
    // and must be above zero.
    for (Curve::Point& point : curve.points) point.value = std::log2(point.value);
    return curve;
}

Fields Fields::Object(const char* key, std::initializer_list<std::string_view> known) const {
    return {(*this)[key], known, dice_};
}

std::vector<Fields> Fields::Objects(const char* key,
                                    std::initializer_list<std::string_view> known) const {
    std::vector<Fields> objects;
    if (!Has(key)) return objects;
    if (!object_[key].is_array()) Refuse(key, "must be a list");
    for (const Json& entry : object_[key]) objects.emplace_back(entry, known, dice_);
    return objects;
}

}  // namespace dravelin::sound
