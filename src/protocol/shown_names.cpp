#include "protocol/shown_names.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace dravelin {
namespace {

/// Accents enough for any script's names, but no tower that reaches into the lines around.
constexpr int kMaxMarksOnACharacter = 3;

/// The braille blank is a symbol, but draws as a gap like a space.
constexpr UChar32 kBrailleBlank = 0x2800;

/// The fullwidth forms of ASCII, which draw like the plain characters.
constexpr UChar32 kFirstFullwidth = 0xFF01;
constexpr UChar32 kLastFullwidth = 0xFF5E;
constexpr UChar32 kFullwidthOffset = 0xFEE0;

bool IsSpace(UChar32 character) {
    return u_isUWhiteSpace(character) || character == '\t' || character == '\n' ||
           character == '\r' || character == kBrailleBlank;
}

UChar32 Folded(UChar32 character) {
    const bool isFullwidth = character >= kFirstFullwidth && character <= kLastFullwidth;
    return isFullwidth ? character - kFullwidthOffset : character;
}

/// What is not valid UTF-8 comes as a negative number.
bool IsShownAsItself(UChar32 character) {
    if (character < 0 || character == '<' || character == '>') return false;
    if (u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT)) return false;
    switch (u_charType(character)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED:
        case U_LINE_SEPARATOR:
        case U_PARAGRAPH_SEPARATOR: return false;
        default: return true;
    }
}

bool IsCombiningMark(UChar32 character) {
    const std::int8_t type = u_charType(character);
    return type == U_NON_SPACING_MARK || type == U_COMBINING_SPACING_MARK ||
           type == U_ENCLOSING_MARK;
}

}  // namespace

std::string CleanShownName(std::string_view name, int maxCharacters) {
    std::string clean;
    int characters = 0;
    int marks = 0;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t at = 0; at < length;) {
        UChar32 character = 0;
        U8_NEXT(bytes, at, length, character);
        character = Folded(character);
        if (IsSpace(character)) {
            if (!clean.empty() && !clean.ends_with(' ')) clean += ' ';
            continue;
        }
        if (!IsShownAsItself(character)) continue;
        if (!IsCombiningMark(character)) {
            marks = 0;
        } else if (clean.empty() || clean.ends_with(' ') || ++marks > kMaxMarksOnACharacter) {
            continue;
        }
        if (++characters > maxCharacters) break;
        char encoded[U8_MAX_LENGTH];
        std::int32_t size = 0;
        U8_APPEND_UNSAFE(encoded, size, character);
        clean.append(encoded, static_cast<std::size_t>(size));
    }
    if (clean.ends_with(' ')) clean.pop_back();
    return clean;
}

}  // namespace dravelin
