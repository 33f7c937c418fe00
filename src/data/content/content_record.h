#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "data/definitions/enum_names.h"
#include "platform/formats/json.h"

namespace dravelin {

/// Throws unless a rule for content holds.
template <class... Args>
void RequireContent(bool holds, fmt::format_string<Args...> reason, Args&&... args) {
    if (!holds) throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// One JSON object of a content file. Unlike records from the backend it is read strictly, so that
/// a slip of the pen stops the game's tests instead of silently leaving a default.
class ContentRecord {
public:
    /// Hands `json` to `read`. Throws for a member that `read` did not ask for, and puts the
    /// record's id in front of every complaint.
    static void Read(const Json& json, const std::function<void(ContentRecord&)>& read);

    /// Leaves `field` at its default when the member is missing.
    template <class T>
    void Optional(const char* key, T& field) {
        With(key, [&field](const Json& value) { Convert(value, field); });
    }
    template <class T>
    void Required(const char* key, T& field) {
        RequireContent(Has(key), "'{}' is missing", key);
        Optional(key, field);
    }
    template <class T>
    T Get(const char* key) {
        T value{};
        Required(key, value);
        return value;
    }
    template <class T>
    T Get(const char* key, T fallback) {
        Optional(key, fallback);
        return fallback;
    }

    bool Has(const char* key) const { return json_.contains(key); }
    // Each of these does nothing when the member is missing.
    void With(const char* key, const std::function<void(const Json&)>& read);
    void Object(const char* key, const std::function<void(ContentRecord&)>& read);
    void Each(const char* key, const std::function<void(ContentRecord&)>& read);
    /// For a member that the build's tools read.
    void Skip(const char* key) { asked_.insert(key); }

private:
    explicit ContentRecord(const Json& json) : json_(json) {}

    static void Convert(const Json& value, Color& color);
    static void Convert(const Json& value, TextureRef& texture);
    static void Convert(const Json& value, RewardConditionType& type);
    /// From an object of ids and positive amounts.
    static void Convert(const Json& value,
                        std::vector<GameEngineItemDefinitionContentTemplate>& list);
    template <class T>
    static void Convert(const Json& value, T& field) {
        if constexpr (std::is_enum_v<T>) {
            const auto named = EnumFromName<T>(value.get<std::string>());
            RequireContent(named.has_value(), "{} is not a known name", value.dump());
            field = *named;
        } else {
            value.get_to(field);
        }
    }

    const Json& json_;
    std::set<std::string, std::less<>> asked_;
};

/// Definitions of one kind by their id.
template <class Definition>
class ContentIndex {
public:
    explicit ContentIndex(const char* kind) : kind_(kind) {}

    void Add(const std::string& id, Definition& definition) {
        RequireContent(byId_.emplace(id, &definition).second, "duplicate {} '{}'", kind_, id);
    }
    Definition* Resolve(const std::string& id) const {
        const auto found = byId_.find(id);
        RequireContent(found != byId_.end(), "unknown {} '{}'", kind_, id);
        return found->second;
    }
    std::vector<Definition*> ResolveAll(const std::vector<std::string>& ids) const {
        std::vector<Definition*> all;
        all.reserve(ids.size());
        for (const std::string& id : ids) all.push_back(Resolve(id));
        return all;
    }
    /// Null when the record has no such member.
    Definition* ResolveMember(ContentRecord& record, const char* key) const {
        return record.Has(key) ? Resolve(record.Get<std::string>(key)) : nullptr;
    }

private:
    const char* kind_;
    std::map<std::string, Definition*> byId_;
};

}  // namespace dravelin
