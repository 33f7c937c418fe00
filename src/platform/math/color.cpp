/*
 * Reads a colour from hexadecimal text, where the number of digits decides the layout.
 */
#include "platform/math/color.h"

#include <charconv>

namespace dravelin {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, value, 16);
    // Fails on no digits, on overflow and on a stray character.
    if (parsed.ec != std::errc() || parsed.ptr != end) return std::nullopt;

    switch (text.size()) {
        // Spreads the digits, then doubles them: 0xF80 becomes 0xF0800, times 0x11 is 0xFF8800.
        case 3: return Hex(((value & 0xF00) << 8 | (value & 0xF0) << 4 | (value & 0xF)) * 0x11);
        case 6: return Hex(value);
        case 8: return Hex(value >> 8, (value & 255) / 255.0f);
        default: return std::nullopt;
    }
}

}  // namespace dravelin
