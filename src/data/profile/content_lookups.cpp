/*
 * Answers queries on the profile's definition lists. The single look-ups return the first match or
 * null, and the list queries build new vectors of the same pointers, so no definition is copied.
 * Special characters are the exception in that they are filtered once per category and then served
 * from specialCharacterDefinitions_, which the indexed look-up and the count go through too.
 */
#include <algorithm>
#include <iterator>

#include "data/profile/game_profile.h"

namespace dravelin {
namespace {

// `property` is a pointer to a member that ranges::find applies through each list entry, so the
// entries must not be null.
template <class T>
T* FirstWith(const std::vector<T*>& list, auto property, const auto& value) {
    const auto found = std::ranges::find(list, value, property);
    return found != list.end() ? *found : nullptr;
}

// `holds` may be a member pointer or a lambda taking the entry; the matches keep the order of the
// list.
template <class T>
std::vector<T*> Where(const std::vector<T*>& list, auto holds) {
    std::vector<T*> chosen;
    std::ranges::copy_if(list, std::back_inserter(chosen), holds);
    return chosen;
}

}  // namespace

GameModeDefinition* GameProfile::GetGameModeDefinition(GameMode mode) const {
    return FirstWith(gameModeDefinitions, &GameModeDefinition::gameMode, mode);
}

GameModeDefinition* GameProfile::GetGameModeDefinitionWithName(std::string_view name) const {
    return FirstWith(gameModeDefinitions, &GameModeDefinition::name, name);
}

EventDefinition* GameProfile::GetOnlineEventDefinitionWithID(std::string_view eventID) const {
    // Only the online modes are searched. The result points at the event inside its mode, so it
    // lasts no longer than that element.
    for (GameModeDefinition* mode : onlineGameModeDefinitions) {
        for (EventDefinition& event : mode->eventDefinitions) {
            if (event.eventID == eventID) return &event;
        }
    }
    return nullptr;
}

DivisionDefinition* GameProfile::GetDivisionByName(std::string_view name) const {
    return FirstWith(seasonDefinitions, &DivisionDefinition::seasonName, name);
}

DivisionDefinition* GameProfile::GetDivisionByID(std::string_view id) const {
    return FirstWith(seasonDefinitions, &DivisionDefinition::seasonID, id);
}

DivisionList GameProfile::GetLeagueDefinitions() const {
    return Where(seasonDefinitions, &DivisionDefinition::isLeague);
}

DivisionList GameProfile::GetSeasonDefinitions() const {
    return Where(seasonDefinitions, &DivisionDefinition::isSeason);
}

DivisionList GameProfile::GetWorldCupDefinitions() const {
    return Where(seasonDefinitions, &DivisionDefinition::isWorldcup);
}

DivisionList GameProfile::GetQuickGameDefinitions() const {
    DivisionList divisions = Where(seasonDefinitions, &DivisionDefinition::isQuickGameEligible);
    // Stable, so divisions with the same itemSortOrder keep their profile order: A(2), B(1), C(1)
    // becomes B, C, A.
    std::ranges::stable_sort(divisions, {}, &DivisionDefinition::itemSortOrder);
    return divisions;
}

const CharacterList& GameProfile::GetSpecialCharacters(std::string_view category) {
    // An existing entry is returned as it is, so characters added to the profile after the first
    // request for a category do not show up in it. An empty result is remembered as well.
    const auto [entry, isNew] = specialCharacterDefinitions_.try_emplace(std::string(category));
    if (isNew) {
        entry->second =
            Where(characterDefinitions, [category](const CharacterDefinition* character) {
                return character->itemType == ItemType::Purchasable &&
                       character->itemCategory == category;
            });
    }
    return entry->second;
}

CharacterDefinition* GameProfile::GetSpecialCharacter(std::string_view category, int index) {
    const CharacterList& characters = GetSpecialCharacters(category);
    // With 3 characters the indices 0 to 2 are valid; -1 and 3 give null. The signed size keeps
    // the comparison with `index` free of unsigned conversion.
    return index >= 0 && index < std::ssize(characters) ? characters[index] : nullptr;
}

int GameProfile::GetSpecialCharacterCount(std::string_view category) {
    return static_cast<int>(GetSpecialCharacters(category).size());
}

std::vector<GameEngineItemDefinition*> GameProfile::GetUploadableCatalogItems() const {
    // Trophies come first, then characters, then packs, and the erase below keeps that order.
    std::vector<GameEngineItemDefinition*> items(trophyDefinitions.begin(),
                                                 trophyDefinitions.end());
    items.insert(items.end(), characterDefinitions.begin(), characterDefinitions.end());
    items.insert(items.end(), characterPackDefinitions.begin(), characterPackDefinitions.end());
    // Items marked Upload and items marked Protect both stay in the list.
    std::erase_if(items,
                  [](const auto* item) { return item->catalogUpload == CatalogUpload::None; });
    return items;
}

}  // namespace dravelin
