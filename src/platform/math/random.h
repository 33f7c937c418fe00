#pragma once

#include <cstdint>

namespace dravelin {

/// A generator whose draws depend on the seed alone, not on the compiler or its library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state_(seed) {}

    /// In [0, 1], both ends included.
    float Value();
    /// In [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// In [min, max); `min` when that range is empty.
    int Range(int min, int max);

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

/// The generator that all game logic shares. Decoration that depends on the quality level or on
/// the screen draws from a generator of its own, so that it cannot change a match.
///
/// C++ leaves the order of a call's arguments open: never draw twice in one expression.
RandomGenerator& Random();

}  // namespace dravelin
