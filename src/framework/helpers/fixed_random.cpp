/*
 * Advances a linear congruential generator held in `holdrand_` and fits its 15-bit draws into
 * integer and float ranges, the float one by way of the integer one.
 */
#include "framework/helpers/fixed_random.h"

#include "framework/helpers/numbers.h"

namespace dravelin {

int GameEngineFixedRandom::Random() {
    holdrand_ = holdrand_ * 214013 + 2531011;
    return static_cast<int>(holdrand_ >> 16 & 0x7fff);
}

int GameEngineFixedRandom::Random(int from, int to) {
    const int draw = Random();
    // Tested after the draw, so that an empty range still moves the sequence on by one.
    if (from >= to) return from;
    return from + static_cast<int>(draw % (std::int64_t{to} - from + 1));
}

float GameEngineFixedRandom::Random(float from, float to) {
    constexpr float kStepsPerUnit = 10000;
    const int steps = Random(SaturatedInt(from * kStepsPerUnit), SaturatedInt(to * kStepsPerUnit));
    return static_cast<float>(steps) / kStepsPerUnit;
}

}  // namespace dravelin
