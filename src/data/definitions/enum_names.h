/*
 * Converts enumeration values to the names used in content and back. Each enumeration has its own
 * array of names, and a value's number is its index there: EnumName looks up by index and
 * EnumFromName searches for the text. The general template holds only a null pointer, so using
 * either function on an enumeration without names does not compile.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "data/definitions/character_definition.h"
#include "data/definitions/game_mode_definition.h"
#include "data/definitions/trophy_definition.h"

// How content files and the catalog spell the values of enumerations.

namespace dravelin {

/// The names of `Enum`'s values, in their order from 0.
template <class Enum>
inline constexpr std::nullptr_t kEnumNames = nullptr;

// Names must stand in the order in which the enumeration declares its values. One inserted in the
// wrong place shifts the meaning of all that follow. The array's length is taken from the list, so
// the compiler does not notice a forgotten name.
template <>
inline constexpr std::array kEnumNames<ItemType>{
    "AlwaysUnlocked",    "Purchasable", "Rewardable", "VideoWatch", "FacebookLike",
    "TwitterLike",       "RateApp",     "Spin",       "Grantable",  "FacebookAccount",
    "RechargeGrantable", "Offer",       "Reward",     "OfferWall"};
template <>
inline constexpr std::array kEnumNames<ItemAvailable>{"Always",
                                                      "OwnsInstance",
                                                      "DoesntOwnInstance",
                                                      "HasVirtualCurrency",
                                                      "DoesntOwnInstanceAndHasVirtualCurrency",
                                                      "Never"};
template <>
inline constexpr std::array kEnumNames<CatalogUpload>{"None", "Upload", "Protect"};
// The enumeration writes out its numbers: Event is 6 and so the seventh name. None is the last
// value here, not 0.
template <>
inline constexpr std::array kEnumNames<GameMode>{
    "QuickGame", "League", "Season", "Worldcup", "Tutorial", "Shootout", "Event", "Online", "None"};
template <>
inline constexpr std::array kEnumNames<TrophyUnlock>{
    "GoalsOverall", "GoalsInGame", "WinsOverall", "WinDivision", "WinGame", "WinsDaily", "Master"};
template <>
inline constexpr std::array kEnumNames<TrophyDifficulty>{"Easy", "Medium", "Hard", "Pro", "None"};
// CharacterDefinition starts out with Goal, the value 0.
template <>
inline constexpr std::array kEnumNames<CharacterType>{"Goal", "Midfielder", "Striker"};
template <>
inline constexpr std::array kEnumNames<FigureBuild>{"Regular",  "Slim",  "Stocky",
                                                    "Muscular", "Woman", "Round"};
template <>
inline constexpr std::array kEnumNames<FigureOutfit>{"Player", "Keeper", "Referee", "Trunks"};
template <>
inline constexpr std::array kEnumNames<FigureHair>{"None",     "Short",  "Long",      "Ponytail",
                                                   "Bun",      "Mohawk", "Afro",      "Spikes",
                                                   "Pigtails", "Quiff",  "Dreadlocks"};
// None comes first, as it does for hair, face, accessory and effect, so a zero value means nothing
// is worn.
template <>
inline constexpr std::array kEnumNames<FigureHat>{
    "None",   "Headband", "Cap",      "TopHat",  "Wizard",     "Crown",
    "Helmet", "Horns",    "Halo",     "Antenna", "Viking",     "Cowboy",
    "Pirate", "Chef",     "Sombrero", "Beanie",  "RabbitEars", "CatEars"};
template <>
inline constexpr std::array kEnumNames<FigureFace>{
    "None", "Eyes", "Sunglasses", "Visor", "Mask", "EyePatch", "Beard", "Moustache", "Nose"};
template <>
inline constexpr std::array kEnumNames<FigureAccessory>{
    "None", "Cape", "Wings", "Scarf", "Jetpack", "Tail", "ShoulderPads", "SwimRing", "Tutu"};
template <>
inline constexpr std::array kEnumNames<FigureEffect>{
    "None", "Fire", "Ice", "Lightning", "Stars", "Leaves", "Smoke", "Rainbow", "Hearts"};

// The text is a literal and lives as long as the program. A value past the end of the list makes
// at() throw, or stops compilation in a constant expression.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    return kEnumNames<Enum>.at(static_cast<std::size_t>(value));
}

/// Letter case counts.
template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
    // "Striker" matches at index 2 and becomes CharacterType::Striker, while "striker" matches
    // nothing.
    for (std::size_t value = 0; value < kEnumNames<Enum>.size(); ++value) {
        if (kEnumNames<Enum>[value] == name) return static_cast<Enum>(value);
    }
    // Empty and unknown text end here, so callers must handle a missing value.
    return std::nullopt;
}

}  // namespace dravelin
