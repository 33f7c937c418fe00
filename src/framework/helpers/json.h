#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/json.h"
#include "platform/system/clock.h"

/// Records to and from JSON. A record is a struct with defaults that names its fields once:
///
///     struct Prize {
///         std::string Name;
///         std::optional<int> Coins;
///         void Fields(auto&& field) { field("Name", Name); field("Coins", Coins); }
///     };
///
/// A field may be a bool, number, enumeration, text, `UtcTime`, duration (as seconds), `Json`,
/// record, or an optional, vector or map of those. A vector of (text, value) pairs is an object
/// whose order is kept. Any other type goes through its own `to_json` and `from_json`.
///
/// Reading is lenient: names match in any letter case, a missing member leaves the default, unknown
/// ones are ignored, and texts, numbers and bools convert into one another.
namespace dravelin::GameEngineJson {

/// The text is not JSON, or a value does not fit its field.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `Error`, also for a text larger, deeper or wider than any record could need.
Json Parse(std::string_view json);

/// On one line, without the members that are null.
std::string Dump(Json json);

/// The member of that name, or else of that name in another letter case. Null when there is none
/// or `object` is no object.
const Json* FindMember(const Json& object, std::string_view name);

namespace detail {

template <class T>
concept Record = requires(T& record) {
    record.Fields([](std::string_view, auto&) {});
};

template <class T, template <class...> class Template>
inline constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIs<Template<Args...>, Template> = true;

template <class T>
concept Members = kIs<T, std::map> ||(kIs<T, std::vector>&& kIs<typename T::value_type, std::pair>);

// Each throws `Error` for a value that does not convert.
std::string ReadText(const Json& json);
bool ReadBool(const Json& json);
double ReadReal(const Json& json);
std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max);
UtcTime ReadDate(const Json& json);
const Json& Expect(const Json& json, Json::value_t kind);

std::string WriteDate(UtcTime date);
/// The double that prints with the float's own few digits.
double Widen(float number);

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    using namespace detail;
    if constexpr (Record<T>) {
        Json object = Json::object();
        // Fields serves reading too and so is not const. Nothing is changed here.
        const_cast<T&>(value).Fields(
            [&](std::string_view name, auto& field) { object[std::string(name)] = ToJson(field); });
        return object;
    } else if constexpr (kIs<T, std::optional>) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (Members<T>) {
        Json object = Json::object();
        for (const auto& [name, member] : value) object[ReadText(ToJson(name))] = ToJson(member);
        return object;
    } else if constexpr (kIs<T, std::vector>) {
        Json array = Json::array();
        for (const typename T::value_type& item : value) array.push_back(ToJson(item));
        return array;
    } else if constexpr (std::same_as<T, UtcTime>) {
        return WriteDate(value);
    } else if constexpr (kIs<T, std::chrono::duration>) {
        return std::chrono::duration<double>(value).count();
    } else if constexpr (std::same_as<T, float>) {
        return Widen(value);
    } else {
        return Json(value);
    }
}

/// Null empties an optional and leaves anything else as it is. Throws `Error`.
template <class T>
void FromJson(const Json& json, T& value) {
    using namespace detail;
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (kIs<T, std::optional>) {
        if (json.is_null()) return value.reset();
        FromJson(json, value ? *value : value.emplace());
    } else if (json.is_null()) {
        return;
    } else if constexpr (Record<T>) {
        Expect(json, Json::value_t::object);
        value.Fields([&](std::string_view name, auto& field) {
            if (const Json* member = FindMember(json, name)) FromJson(*member, field);
        });
    } else if constexpr (Members<T>) {
        value.clear();
        for (const auto& [name, member] : Expect(json, Json::value_t::object).items()) {
            std::remove_const_t<typename T::value_type::first_type> key{};
            typename T::value_type::second_type item{};
            FromJson(Json(name), key);
            FromJson(member, item);
            value.insert(value.end(), {std::move(key), std::move(item)});
        }
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        for (const Json& element : Expect(json, Json::value_t::array)) {
            typename T::value_type item{};
            FromJson(element, item);
            value.push_back(std::move(item));
        }
    } else if constexpr (std::same_as<T, std::string>) {
        value = ReadText(json);
    } else if constexpr (std::same_as<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::signed_integral<T>) {
        using Limits = std::numeric_limits<T>;
        value = static_cast<T>(ReadInteger(json, Limits::min(), Limits::max()));
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(ReadReal(json));
    } else if constexpr (std::same_as<T, UtcTime>) {
        value = ReadDate(json);
    } else if constexpr (kIs<T, std::chrono::duration>) {
        const std::chrono::duration<double> seconds(static_cast<float>(ReadReal(json)));
        if (!(abs(seconds) < T::max())) throw Error("time span out of range");
        value = std::chrono::duration_cast<T>(seconds);
    } else {
        try {
            json.get_to(value);
        } catch (const Json::exception& error) {
            throw Error(error.what());
        }
    }
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    FromJson(json, value);
    return value;
}

template <class T>
std::string SerializeObject(const T& obj) {
    return Dump(ToJson(obj));
}

/// Throws `Error`.
template <class T>
T DeserializeObject(std::string_view json) {
    return FromJson<T>(Parse(json));
}

}  // namespace dravelin::GameEngineJson

namespace dravelin::GameEngineDictionaryExtensions {

/// The member of exactly that name, converted to `T`. False, with `T`'s default in `value`, when
/// `dict` is no object or the member is missing, null or does not convert.
template <class T>
bool TryGetValue(const Json& dict, std::string_view key, T& value) {
    value = T{};
    const auto found = dict.find(std::string(key));
    if (found == dict.end() || found->is_null()) return false;
    try {
        value = GameEngineJson::FromJson<T>(*found);
        return true;
    } catch (const GameEngineJson::Error&) {
        return false;
    }
}

}  // namespace dravelin::GameEngineDictionaryExtensions
