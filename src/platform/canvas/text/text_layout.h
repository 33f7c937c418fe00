#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/canvas/alignment.h"
#include "platform/canvas/text/font.h"
#include "platform/math/color.h"

namespace dravelin {

struct TextStyle {
    FontFace face = FontFace::Regular;
    /// Canvas units.
    float size = 20;
    Align align = Align::Center;
    /// Breaks lines between words, and inside a word only when no allowed size fits it.
    bool wrap = false;
    /// Above 0, a text that does not fit its rectangle shrinks, down to this size. If it still does
    /// not fit, it is cut short with an ellipsis.
    float minSize = 0;
    /// Multiplies the font's line height.
    float lineSpacing = 1;
    /// Reads <color=red> or <color=#RRGGBB> up to </color>. Turn it off for what users type.
    bool colorTags = true;
    /// With `wrap`, evens out the lines of each paragraph that takes more than one, in as many
    /// lines as it takes anyway, so that no word is left alone at its end.
    bool balance = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextCharacter {
    char32_t code = 0;
    /// From a tag.
    std::optional<Color> color;
};

/// Takes the colour tags out. Whatever is no valid tag stays as it is written.
std::vector<TextCharacter> ParseText(std::string_view text, bool colorTags);

struct PlacedCharacter {
    TextCharacter character;
    /// On the baseline.
    Vec2 pen;
};

struct TextLayout {
    /// Without line breaks and the blanks at which lines were wrapped.
    std::vector<PlacedCharacter> characters;
    /// After shrinking.
    float fontSize = 0;
    int lineCount = 0;
    /// Of the block of lines.
    Vec2 size;
};

/// The size of the block at the style's full size, wrapped to `width` if the style wraps.
Vec2 MeasureText(std::span<const TextCharacter> text, const TextStyle& style, float width);

/// Capitals stand in the middle of their line, so a centred caption looks centred.
TextLayout LayOutText(std::span<const TextCharacter> text, const TextStyle& style, const Rect& box);

}  // namespace dravelin
