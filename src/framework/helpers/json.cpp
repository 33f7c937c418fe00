/*
 * Parses and prints JSON and does the lenient conversions that the templates in the header call
 * for single values. ReadText and ReadReal fill an optional according to the JSON type, and
 * ValueOrError throws when it stayed empty. ReadBool, ReadInteger and ReadDate build on these two.
 */
#include "framework/helpers/json.h"

#include <cmath>

#include <fmt/core.h>

#include "framework/helpers/iso_date.h"
#include "framework/helpers/numbers.h"
#include "framework/helpers/texts.h"
#include "protocol/json_bounds.h"

namespace dravelin::GameEngineJson {
namespace {

void RemoveNullMembers(Json& json) {
    if (!json.is_structured()) return;
    for (auto member = json.begin(); member != json.end();) {
        RemoveNullMembers(*member);
        // `erase` answers with the next member, so the loop must not step on as well. Nulls in
        // arrays stay, because removing one would shift the elements after it.
        member = json.is_object() && member->is_null() ? json.erase(member) : std::next(member);
    }
}

template <class T>
T ValueOrError(const std::optional<T>& value, const Json& json, std::string_view wanted) {
    if (!value) throw Error(fmt::format("cannot read this {} as {}", json.type_name(), wanted));
    return *value;
}

}  // namespace

Json Parse(std::string_view json) {
    if (!IsJsonWithin(json)) throw Error("JSON is too large, nested too deeply or too wide");
    try {
        return Json::parse(json, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& error) {
        throw Error(error.what());
    }
}

std::string Dump(Json json) {
    RemoveNullMembers(json);
    // Bytes that are not valid UTF-8 are replaced; the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* FindMember(const Json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    // The exact name goes first: with both "id" and "ID" present, asking for "ID" finds "ID".
    if (const auto exact = object.find(std::string(name)); exact != object.end()) return &*exact;
    for (auto member = object.begin(); member != object.end(); ++member) {
        if (EqualsIgnoringCase(member.key(), name)) return &*member;
    }
    return nullptr;
}

namespace detail {

std::string ReadText(const Json& json) {
    std::optional<std::string> text;
    if (json.is_string()) text = json.get<std::string>();
    if (json.is_number_integer()) text = json.dump();
    if (json.is_number_float()) text = fmt::format("{}", json.get<double>());
    if (json.is_boolean()) text = json.get<bool>() ? "True" : "False";
    return ValueOrError(text, json, "a text");
}

bool ReadBool(const Json& json) {
    if (json.is_string()) return ValueOrError(ParseBool(ReadText(json)), json, "a bool");
    // Any number but 0 is true, 0.5 included.
    return ReadReal(json) != 0;
}

double ReadReal(const Json& json) {
    std::optional<double> number;
    if (json.is_number()) number = json.get<double>();
    if (json.is_boolean()) number = json.get<bool>() ? 1 : 0;
    if (json.is_string()) number = ParseNumber<double>(ReadText(json));
    return ValueOrError(number, json, "a number");
}

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    const double rounded = std::nearbyint(ReadReal(json));
    // For a `max` of 127, 127.4 rounds to 127 and fits, while 128 does not. At the 64-bit maximum
    // the conversion to double already gives 2^63, so the comparison must be strict to keep 2^63
    // away from the cast. NaN fails both comparisons.
    const bool fits = rounded >= static_cast<double>(min) && rounded < static_cast<double>(max) + 1;
    if (!fits) throw Error(fmt::format("{} is out of range", rounded));
    // A double has too few digits for the largest integers.
    return json.is_number_integer() ? json.get<std::int64_t>() : static_cast<std::int64_t>(rounded);
}

UtcTime ReadDate(const Json& json) {
    return ValueOrError(ParseIsoDate(ReadText(json)), json, "a date");
}

const Json& Expect(const Json& json, Json::value_t kind) {
    if (json.type() == kind) return json;
    // An empty value of the wanted kind is built only to ask for its type name.
    throw Error(fmt::format("expected {}, found {}", Json(kind).type_name(), json.type_name()));
}

std::string WriteDate(UtcTime date) {
    // Six digits of fraction at most, and none that is a trailing zero.
    std::string text = ToIsoDate(date);
    // Keeps the point and six digits, dropping the seventh digit and the Z. Then ".500000" becomes
    // ".5". In "17:05:00.000000" the search stops at the point, so the zeros of the seconds
    // survive.
    text.resize(text.find('.') + 7);
    text.resize(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + "Z";
}

double Widen(float number) {
    // 0.1f prints as "0.1", which reads back as the double 0.1; a plain conversion would give
    // about 0.100000001.
    return ParseNumber<double>(fmt::format("{}", number)).value_or(number);
}

}  // namespace detail
}  // namespace dravelin::GameEngineJson
