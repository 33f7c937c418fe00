#pragma once

#include <string>
#include <string_view>

namespace dravelin::art {

/// Red, green and blue from 0 to 255.
struct Paint {
    float r = 0, g = 0, b = 0;
};

/// Reads "#RRGGBB"; throws `std::runtime_error` for anything else.
Paint ParsePaint(std::string_view text);
std::string ToText(Paint paint);

Paint Mix(Paint from, Paint to, float share);
/// As the eye sees it, from 0 to 1.
float Brightness(Paint paint);

}  // namespace dravelin::art
