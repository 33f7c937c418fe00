#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/system/clock.h"

namespace dravelin {

class GameEnginePropertyList;
struct PropertyValue;

using PropertyArray = std::vector<PropertyValue>;

/// One value of a property list.
struct PropertyValue {
    using Dictionary = std::shared_ptr<GameEnginePropertyList>;

    /// Null when it is of another kind.
    template <class Kind>
    const Kind* As() const {
        return std::get_if<Kind>(&val);
    }
    GameEnginePropertyList* AsPropertyList() const {
        return As<Dictionary>() ? As<Dictionary>()->get() : nullptr;
    }

    // Conversions between texts, numbers and bools. Nothing where there is none.

    std::string ToText() const;
    /// A real is rounded, halves to the even neighbour.
    std::optional<int> ToInt() const;
    std::optional<double> ToDouble() const;
    /// Reads the texts "true" and "false", unlike `GameEnginePropertyList::getBool`.
    std::optional<bool> ToBool() const;

    std::variant<std::string, int, float, double, bool, UtcTime, Dictionary, PropertyArray> val;
};

/// A dictionary of typed values, read and written as an XML property list. Keys that differ only in
/// letter case are one key, spelt as it was first stored.
///
/// The getters read a key with "/" as a path through nested dictionaries, and answer the default
/// for a value that is absent or cannot be converted. The setters take a key as it stands, so keys
/// that the game writes never hold "/".
class GameEnginePropertyList {
public:
    struct Entry {
        std::string key;
        PropertyValue value;
    };

    GameEnginePropertyList() = default;
    // A copy would share its nested dictionaries with the original.
    GameEnginePropertyList(GameEnginePropertyList&&) = default;
    GameEnginePropertyList& operator=(GameEnginePropertyList&&) = default;

    // Documents. A failed read keeps the entries read before the failure.

    /// Replaces the content. Without a key the file is plain text.
    bool LoadFromFile(const std::filesystem::path& path,
                      std::optional<std::string_view> decryptKey = std::nullopt);
    /// Merges: dictionaries are joined, lists appended to, other values replaced.
    bool LoadFromString(std::string_view text);
    /// False, with the reason logged, leaves the old file as it was.
    bool SaveToFile(const std::filesystem::path& path,
                    std::optional<std::string_view> encryptKey = std::nullopt) const;

    // Reading. Pointers lead into the document and are null for what is absent.

    const PropertyValue* GetValue(std::string_view keyOrPath) const;
    const PropertyValue* GetValueForPath(std::string_view path,
                                         const PropertyValue* fallback = nullptr) const;
    GameEnginePropertyList* getPropertyList(std::string_view keyOrPath) const;
    std::string getString(std::string_view key, std::string_view fallback) const;
    int getInt(std::string_view key, int fallback) const;
    double getDouble(std::string_view key, double fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    /// Of texts, only "yes" in any letter case is true.
    bool getBool(std::string_view key, bool fallback) const;
    UtcTime getDate(std::string_view key, UtcTime fallback) const;

    // Writing. Each replaces a value of any kind and answers the new one.

    std::string setString(std::string_view key, std::string value);
    int setInt(std::string_view key, int value);
    double setDouble(std::string_view key, double value);
    bool setBool(std::string_view key, bool value);
    UtcTime setDate(std::string_view key, UtcTime value);
    /// Wraps on overflow. A value that is no integer stays, and the answer is 0.
    int addInt(std::string_view key, int amount);
    void Set(std::string_view key, PropertyValue value);

    // The plain dictionary, which knows no paths.

    const PropertyValue* Find(std::string_view key) const;
    PropertyValue* Find(std::string_view key);
    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    bool Remove(std::string_view key);
    /// The predicate sees the dictionary unchanged throughout.
    void RemoveKeys(
        const std::function<bool(const GameEnginePropertyList&, const Entry&)>& predicate);
    void Clear() { entries_.clear(); }
    int Count() const { return static_cast<int>(entries_.size()); }
    /// In no particular order.
    std::vector<std::reference_wrapper<const Entry>> Entries() const;

    /// Writes the content to the log.
    void Dump(int indent = 0) const;

private:
    // By folded key.
    std::map<std::string, Entry> entries_;
};

}  // namespace dravelin
