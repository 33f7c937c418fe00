/*
 * Holds typed values under case-folded keys and converts them on request. A getter first resolves
 * its key or path to a value and then converts that, and either step can end in the caller's
 * default. The setters all store through `Set`, which takes the key literally and replaces
 * whatever was there.
 */
#include "framework/storage/property_list.h"

#include <utility>

#include "framework/helpers/iso_date.h"
#include "framework/helpers/numbers.h"
#include "framework/helpers/texts.h"
#include "platform/formats/log.h"

namespace dravelin {

// Dictionaries and lists give only a fixed name, never their content. Each kind needs its own
// overload: without the one for bool, a flag would silently convert to int and print as 1.
std::string PropertyValue::ToText() const {
    struct Writer {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int number) const { return fmt::format("{}", number); }
        std::string operator()(float number) const { return fmt::format("{}", number); }
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(UtcTime date) const { return ToIsoDate(date); }
        std::string operator()(const Dictionary&) const { return "GameEnginePropertyList"; }
        std::string operator()(const PropertyArray&) const { return "PropertyArray"; }
    };
    return std::visit(Writer{}, val);
}

std::optional<int> PropertyValue::ToInt() const {
    if (const auto* text = As<std::string>()) return ParseNumber<int>(*text);
    const auto number = ToDouble();
    return number ? RoundedInt(*number) : std::nullopt;
}

// Dates, dictionaries and lists have no number, and through this method `ToInt` and `ToBool`
// refuse them as well.
std::optional<double> PropertyValue::ToDouble() const {
    if (const auto* text = As<std::string>()) return ParseNumber<double>(*text);
    if (const auto* number = As<int>()) return *number;
    if (const auto* number = As<float>()) return *number;
    if (const auto* number = As<double>()) return *number;
    if (const auto* flag = As<bool>()) return *flag ? 1 : 0;
    return std::nullopt;
}

// A text never takes the numeric way. For numbers anything but zero is true, so 0.5 is true here
// although `ToInt` rounds it to 0.
std::optional<bool> PropertyValue::ToBool() const {
    if (const auto* text = As<std::string>()) return ParseBool(*text);
    if (const auto number = ToDouble()) return *number != 0;
    return std::nullopt;
}

// A key with a slash is never looked up literally here; an entry stored under such a key can only
// be reached through `Find`.
const PropertyValue* GameEnginePropertyList::GetValue(std::string_view keyOrPath) const {
    return keyOrPath.find('/') == keyOrPath.npos ? Find(keyOrPath) : GetValueForPath(keyOrPath);
}

const PropertyValue* GameEnginePropertyList::GetValueForPath(std::string_view path,
                                                             const PropertyValue* fallback) const {
    const GameEnginePropertyList* current = this;
    const PropertyValue* value = nullptr;
    // For "a/b/c" this finds "a" here, "b" in the dictionary of "a", and "c" in that of "b". If
    // "b" holds a number instead, `current` becomes null and the step for "c" answers the
    // fallback.
    for (std::string_view key : SplitText(path, '/')) {
        value = current && !key.empty() ? current->Find(key) : nullptr;
        if (!value) return fallback;
        current = value->AsPropertyList();
    }
    return value;
}

// The pointer is not const although the method is, so changes made through it alter the nested
// dictionary in place.
GameEnginePropertyList* GameEnginePropertyList::getPropertyList(std::string_view keyOrPath) const {
    const PropertyValue* value = GetValue(keyOrPath);
    return value ? value->AsPropertyList() : nullptr;
}

std::string GameEnginePropertyList::getString(std::string_view key,
                                              std::string_view fallback) const {
    const PropertyValue* value = GetValue(key);
    // Every kind has a text, so the fallback serves only an absent key. A dictionary answers its
    // fixed name.
    return value ? value->ToText() : std::string(fallback);
}

int GameEnginePropertyList::getInt(std::string_view key, int fallback) const {
    const PropertyValue* value = GetValue(key);
    return value ? value->ToInt().value_or(fallback) : fallback;
}

double GameEnginePropertyList::getDouble(std::string_view key, double fallback) const {
    const PropertyValue* value = GetValue(key);
    return value ? value->ToDouble().value_or(fallback) : fallback;
}

float GameEnginePropertyList::getFloat(std::string_view key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

bool GameEnginePropertyList::getBool(std::string_view key, bool fallback) const {
    const PropertyValue* value = GetValue(key);
    if (!value) return fallback;
    // Tested before `ToBool`, so a text that is present never yields the fallback: "true" and "no"
    // both read as false.
    if (const auto* text = value->As<std::string>()) return EqualsIgnoringCase(*text, "yes");
    return value->ToBool().value_or(fallback);
}

UtcTime GameEnginePropertyList::getDate(std::string_view key, UtcTime fallback) const {
    const PropertyValue* value = GetValue(key);
    // Dates are not converted, so one held as text answers the fallback.
    return value && value->As<UtcTime>() ? *value->As<UtcTime>() : fallback;
}

std::string GameEnginePropertyList::setString(std::string_view key, std::string value) {
    Set(key, {value});
    return value;
}

int GameEnginePropertyList::setInt(std::string_view key, int value) {
    Set(key, {value});
    return value;
}

double GameEnginePropertyList::setDouble(std::string_view key, double value) {
    Set(key, {value});
    return value;
}

bool GameEnginePropertyList::setBool(std::string_view key, bool value) {
    Set(key, {value});
    return value;
}

UtcTime GameEnginePropertyList::setDate(std::string_view key, UtcTime value) {
    Set(key, {value});
    return value;
}

int GameEnginePropertyList::addInt(std::string_view key, int amount) {
    // Looks up the plain key, as `Set` does, so reading and writing meet the same entry. An absent
    // key counts as 0.
    const PropertyValue* held = Find(key);
    if (!held) return setInt(key, amount);
    if (!held->As<int>()) return 0;
    // Added in 64 bits because overflowing an int is undefined. The cast then wraps: 2147483647
    // plus 1 gives -2147483648.
    return setInt(key, static_cast<int>(std::int64_t{*held->As<int>()} + amount));
}

void GameEnginePropertyList::Set(std::string_view key, PropertyValue value) {
    // An existing entry is left as it is by `try_emplace`, so only a new one takes the spelling.
    // After "Gold" and then "gold" there is one entry, still spelt "Gold", with the second value.
    const auto [place, isNew] = entries_.try_emplace(CaseFolded(key));
    if (isNew) place->second.key = key;
    place->second.value = std::move(value);
}

const PropertyValue* GameEnginePropertyList::Find(std::string_view key) const {
    // Map nodes don't move, so the pointer outlasts the adding of other keys and ends with the
    // removal of its own entry.
    const auto found = entries_.find(CaseFolded(key));
    return found == entries_.end() ? nullptr : &found->second.value;
}

PropertyValue* GameEnginePropertyList::Find(std::string_view key) {
    return const_cast<PropertyValue*>(std::as_const(*this).Find(key));
}

bool GameEnginePropertyList::Remove(std::string_view key) {
    return entries_.erase(CaseFolded(key)) > 0;
}

void GameEnginePropertyList::RemoveKeys(
    const std::function<bool(const GameEnginePropertyList&, const Entry&)>& predicate) {
    // Chosen first and erased afterwards, because erasing during the pass would invalidate the
    // loop's iterator and change what the predicate sees.
    std::vector<std::string> chosen;
    for (const auto& [folded, entry] : entries_) {
        if (predicate(*this, entry)) chosen.push_back(folded);
    }
    for (const std::string& folded : chosen) entries_.erase(folded);
}

std::vector<std::reference_wrapper<const GameEnginePropertyList::Entry>>
GameEnginePropertyList::Entries() const {
    // These are references into the map, so removing an entry leaves its reference dangling.
    std::vector<std::reference_wrapper<const Entry>> all;
    for (const auto& [folded, entry] : entries_) all.emplace_back(entry);
    return all;
}

void GameEnginePropertyList::Dump(int indent) const {
    for (const Entry& entry : Entries()) {
        // The indentation is an empty text padded to a width. A negative width would be an error
        // in fmt, hence the lower bound of 0.
        LogInfo("{:{}}'{}' => '{}'", "", std::max(indent, 0), entry.key, entry.value.ToText());
        if (const auto* nested = entry.value.AsPropertyList()) nested->Dump(indent + 2);
    }
}

}  // namespace dravelin
