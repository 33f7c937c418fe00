/*
 * Turns UTF-8 text into characters that each carry an optional colour. `ParseText` walks the
 * decoded text once and keeps the open colours on a stack, so tags can nest. An opening tag that
 * cannot be read stays in the text as ordinary characters.
 */
#include <algorithm>

#include "platform/canvas/text/text_layout.h"
#include "platform/formats/unicode.h"

namespace dravelin {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// Light enough to read on the game's dark panels.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF4F5E},   {"orange", 0xFF9440}, {"yellow", 0xFFC632}, {"lime", 0xB8F135},
    {"green", 0x5BD65A}, {"teal", 0x2BD4C4},   {"blue", 0x35B4FF},   {"grey", 0x9FB2DE},
    {"white", 0xFFFFFF}, {"black", 0x000000},
};

constexpr std::u32string_view kOpening = U"<color=";
constexpr std::u32string_view kClosing = U"</color>";
// Counts the whole tag with its brackets, which leaves at most 12 characters for the value. A `>`
// further on does not close the tag.
constexpr std::size_t kLongestTag = 20;

struct OpeningTag {
    Color color;
    std::size_t length;
};

std::optional<OpeningTag> ReadOpeningTag(std::u32string_view text) {
    if (!text.starts_with(kOpening)) return std::nullopt;
    const std::size_t end = text.substr(0, kLongestTag).find(U'>');
    if (end == text.npos) return std::nullopt;
    const std::string value = EncodeUtf8(text.substr(kOpening.size(), end - kOpening.size()));
    const auto named = std::ranges::find(kNamedColors, value, &NamedColor::name);
    const auto color =
        named != std::end(kNamedColors) ? Color::Hex(named->rgb) : Color::Parse(value);
    if (!color) return std::nullopt;
    // `end` is the index of the `>`, so `<color=red>` has end 10 and length 11.
    return OpeningTag{*color, end + 1};
}

}  // namespace

std::vector<TextCharacter> ParseText(std::string_view text, bool colorTags) {
    const std::u32string decoded = DecodeUtf8(text);
    std::vector<TextCharacter> characters;
    // The bottom entry stands for no colour from a tag and is never popped, so `back()` always has
    // a value. A closing tag with nothing open, as when tags are off, is kept as text.
    std::vector<std::optional<Color>> colors{std::nullopt};
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (const auto tag = colorTags ? ReadOpeningTag(rest) : std::nullopt) {
            colors.push_back(tag->color);
            rest.remove_prefix(tag->length);
        } else if (colors.size() > 1 && rest.starts_with(kClosing)) {
            colors.pop_back();
            rest.remove_prefix(kClosing.size());
        } else {
            const char32_t code = rest[0] == U'\t' ? U' ' : rest[0];
            // Line breaks stay for the layout, and other control characters are dropped. Tabs have
            // already become spaces.
            if (code == U'\n' || !IsControl(code)) characters.push_back({code, colors.back()});
            rest.remove_prefix(1);
        }
    }
    return characters;
}

}  // namespace dravelin
