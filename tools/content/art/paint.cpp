#include "content/art/paint.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace dravelin::art {

Paint ParsePaint(std::string_view text) {
    unsigned rgb = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        throw std::runtime_error(fmt::format("\"{}\" is not a colour", text));
    }
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF); };
    return {channel(16), channel(8), channel(0)};
}

std::string ToText(Paint paint) {
    return fmt::format("#{:02X}{:02X}{:02X}", std::lround(paint.r), std::lround(paint.g),
                       std::lround(paint.b));
}

Paint Mix(Paint from, Paint to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share),
            std::lerp(from.b, to.b, share)};
}

float Brightness(Paint paint) {
    return (0.299f * paint.r + 0.587f * paint.g + 0.114f * paint.b) / 255;
}

}  // namespace dravelin::art
