/*
 * Builds four inset screen edges once, from the screen size at construction, and intersects
 * segments with them by means of 2D cross products.
 */
#include "match/stadium/helpers/screen_borders.h"

#include "platform/scene/engine.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

ScreenBorders::ScreenBorders(float indent) {
    const Vec2 low(indent), high = Vec2(Engine::Get<Screen>().size) - indent;
    const Vec2 upperLeft(low.x, high.y), lowerRight(high.x, low.y);
    // Must stay in the order of BorderType, whose values index this array.
    borders_ = {{{lowerRight, high}, {low, lowerRight}, {low, upperLeft}, {upperLeft, high}}};
}

Vec2 ScreenBorders::GetIntersection(BorderType type, Vec2 lineStart, Vec2 lineEnd,
                                    bool& intersects) const {
    const auto& [start, end] = borders_[static_cast<std::size_t>(type)];
    const Vec2 line = lineEnd - lineStart, border = end - start, gap = start - lineStart;
    const float determinant = Cross(line, border);
    intersects = false;
    if (determinant == 0) return Vec2(0);
    const float onLine = Cross(gap, border) / determinant;
    const float onBorder = Cross(gap, line) / determinant;
    // Clamp01 leaves a value unchanged only from 0 to 1, so touching an end counts. For (0, 0) to
    // (10, 0) against (5, -5) to (5, 5), both fractions are 50 / 100, which gives (5, 0).
    intersects = onLine == Clamp01(onLine) && onBorder == Clamp01(onBorder);
    return intersects ? lineStart + line * onLine : Vec2(0);
}

}  // namespace dravelin
