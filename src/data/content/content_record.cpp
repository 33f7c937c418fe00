/*
 * Walks a JSON object through callbacks and converts its members to the types of the definitions.
 * Each member asked for is noted in `asked_`, and what remains unasked at the end is an error.
 * Nested reads wrap one another's exceptions, so a message gathers its path on the way out.
 */
#include "data/content/content_record.h"

namespace dravelin {
namespace {

/// Says where a complaint of `read` arose.
void Within(const std::string& place, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        // Without a place the exception passes on unchanged. Otherwise each level adds its prefix,
        // as in `classic: events: cup: 'name' is missing` for an event `cup` of the mode
        // `classic`.
        if (place.empty()) throw;
        throw std::runtime_error(place + ": " + error.what());
    }
}

}  // namespace

void ContentRecord::Read(const Json& json, const std::function<void(ContentRecord&)>& read) {
    RequireContent(json.is_object(), "an object was expected, not {}", json.dump());
    Within(json.value("id", ""), [&] {
        ContentRecord record(json);
        read(record);
        // This has to wait until `read` is done. `Has` alone does not count as asking, so a member
        // that is only tested for still ends up here as unknown.
        for (const auto& member : json.items()) {
            RequireContent(record.asked_.contains(member.key()), "unknown member '{}'",
                           member.key());
        }
    });
}

void ContentRecord::With(const char* key, const std::function<void(const Json&)>& read) {
    Skip(key);
    if (Has(key)) Within(key, [&] { read(json_.at(key)); });
}

void ContentRecord::Object(const char* key, const std::function<void(ContentRecord&)>& read) {
    With(key, [&](const Json& object) { Read(object, read); });
}

void ContentRecord::Each(const char* key, const std::function<void(ContentRecord&)>& read) {
    With(key, [&](const Json& list) {
        RequireContent(list.is_array(), "a list was expected");
        for (const Json& object : list) Read(object, read);
    });
}

void ContentRecord::Convert(const Json& value, Color& color) {
    const auto parsed = Color::Parse(value.get<std::string>());
    RequireContent(parsed.has_value(), "{} is not a colour", value.dump());
    color = *parsed;
}

void ContentRecord::Convert(const Json& value, TextureRef& texture) {
    texture = FindTexture(value.get<std::string>());
    RequireContent(texture != nullptr, "there is no picture {}", value.dump());
}

// Overload resolution prefers this to the template in the header, so these names come from the
// table and not from `EnumFromName`.
void ContentRecord::Convert(const Json& value, RewardConditionType& type) {
    using enum RewardConditionType;
    constexpr std::pair<const char*, RewardConditionType> kNames[] = {
        {"NoCondition", NoCondition},
        {"LikeFacebook", LikeFacebook},
        {"LikeTwitter", LikeTwitter},
        {"WatchVideo", WatchVideo},
        {"RateApp", RateApp},
        {"GamesPlayed", GamesPlayed},
        {"TutorialStarted", TutorialStarted},
        {"TutorialFinished", TutorialFinished},
        {"OpenedRewardMenu", OpenedRewardMenu}};
    for (const auto& [name, named] : kNames) {
        // A value that is not a string equals none of the names and falls through to the complaint
        // below.
        if (value != name) continue;
        type = named;
        return;
    }
    RequireContent(false, "{} is not a known name", value.dump());
}

void ContentRecord::Convert(const Json& value,
                            std::vector<GameEngineItemDefinitionContentTemplate>& list) {
    RequireContent(value.is_object(), "an object was expected");
    for (const auto& [id, amount] : value.items()) {
        // The parser stores a whole number without a minus sign as unsigned, so `3` passes while
        // `-1`, `1.5` and `"3"` are refused.
        RequireContent(amount.is_number_unsigned(), "{} is not an amount", amount.dump());
        list.push_back({id, amount.get<std::uint32_t>()});
    }
}

}  // namespace dravelin
