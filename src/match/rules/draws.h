#pragma once

#include "platform/math/random.h"

/// Draws from the shared generator, as the match words them. Each call is a new draw, so give each
/// a statement of its own.
namespace dravelin {

inline float Draw() { return Random().Value(); }
inline float Draw(float min, float max) { return Random().Range(min, max); }
/// Up to `reach` either way.
inline float Jitter(float reach) { return reach * Draw(-1, 1); }
inline bool Chance(float probability) { return Draw() < probability; }

/// One of a list that is not empty.
template <class List>
const auto& DrawFrom(const List& list) {
    return list[Random().Range(0, static_cast<int>(list.size()))];
}

}  // namespace dravelin
