#pragma once

#include <string>
#include <string_view>

namespace dravelin {

/// The longest display name, in code points; a player in a battle is shown by theirs.
inline constexpr int kMaxDisplayNameCharacters = 25;

/// A name as others may be shown it: without what could make it pass for another, that is what
/// is not valid UTF-8, controls, format characters such as the bidi overrides and the zero-width
/// joiners, what Unicode says to draw as nothing, private and unassigned code points, angle
/// brackets, which the game reads as colour tags, combining marks past the third on one character
/// and those on none. Fullwidth letters, digits and signs become the plain ones that they look
/// like. Spaces of every kind, and blanks that draw as one, become one plain space between words.
/// At most `maxCharacters` code points; empty when nothing of it is left.
std::string CleanShownName(std::string_view name, int maxCharacters);

}  // namespace dravelin
