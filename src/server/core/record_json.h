#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/core/texts.h"

// Records that name their members in `Fields`, to and from JSON. Unlike the game's reader this one
// is strict: names match exactly, and a text is never a number.

namespace dravelin::server {
namespace shape {

template <class T>
concept Record = requires(T& record) {
    record.Fields([](const char*, auto&) {});
};

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

template <class T>
concept Named = requires(T& all) {
    all.begin()->second;
}
&&!std::same_as<T, Json>;

}  // namespace shape

/// Absent members are left out.
template <class T>
Json Write(const T& value) {
    if constexpr (shape::Record<T>) {
        Json object = Json::object();
        // Fields serves reading too and so is not const.
        const_cast<T&>(value).Fields([&](const char* name, const auto& field) {
            if (Json member = Write(field); !member.is_null()) object[name] = std::move(member);
        });
        return object;
    } else if constexpr (shape::Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (shape::Named<T>) {
        Json object = Json::object();
        for (const auto& [name, member] : value) object[name] = Write(member);
        return object;
    } else if constexpr (shape::List<T>) {
        Json list = Json::array();
        for (const auto& element : value) list.push_back(Write(element));
        return list;
    } else if constexpr (std::same_as<T, UtcTime>) {
        return WriteTime(value);
    } else {
        return Json(value);
    }
}

/// A missing or null member keeps its default. Throws, naming the member that does not fit.
template <class T>
T Read(const Json& json) {
    T value{};
    if constexpr (shape::Record<T>) {
        if (!json.is_object()) throw std::runtime_error("expected an object");
        value.Fields([&]<class Field>(const char* name, Field& field) {
            const auto member = json.find(name);
            if (member == json.end() || member->is_null()) return;
            try {
                field = Read<Field>(*member);
            } catch (const std::exception& error) {
                throw std::runtime_error(std::string(name) + ": " + error.what());
            }
        });
    } else if constexpr (shape::Optional<T>) {
        value = Read<typename T::value_type>(json);
    } else if constexpr (shape::Named<T>) {
        for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
            value.emplace(name, Read<typename T::mapped_type>(member));
        }
    } else if constexpr (shape::List<T>) {
        for (const Json& element : json.get_ref<const Json::array_t&>()) {
            value.push_back(Read<typename T::value_type>(element));
        }
    } else if constexpr (std::same_as<T, UtcTime>) {
        value = ReadTime(json.get<std::string>());
    } else {
        json.get_to(value);
    }
    return value;
}

template <class T>
std::string Serialize(const T& value) {
    return Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dravelin::server
