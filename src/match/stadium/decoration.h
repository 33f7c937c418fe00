#pragma once

#include <iterator>

#include "platform/math/color.h"
#include "platform/math/random.h"

namespace dravelin {

class TeamDefinition;

/// The generator of all decoration. It is apart from the shared one, so that dressing the stadium
/// differently never changes a match.
RandomGenerator& DecorRandom();

/// One of a list that is not empty.
template <class List>
const auto& DecorChoice(const List& list) {
    return list[DecorRandom().Range(0, static_cast<int>(std::size(list)))];
}

/// Null while no teams are selected.
const TeamDefinition* HomeTeam();
const TeamDefinition* AwayTeam();

namespace palette {
inline constexpr Color kNight = Color::Hex(0x0A1430);
inline constexpr Color kNavy = Color::Hex(0x16264F);
inline constexpr Color kBlue = Color::Hex(0x2C4382);
inline constexpr Color kSteel = Color::Hex(0x9FB2DE);
inline constexpr Color kChalk = Color::Hex(0xEEF3FC);
inline constexpr Color kLime = Color::Hex(0xB8F135);
inline constexpr Color kGold = Color::Hex(0xFFC632);
inline constexpr Color kCoral = Color::Hex(0xFF4F5E);
inline constexpr Color kSky = Color::Hex(0x35B4FF);
}  // namespace palette

/// Darker or lighter, and as opaque as before.
constexpr Color Shaded(Color color, float light) { return (color * light).WithAlpha(color.a); }

}  // namespace dravelin
