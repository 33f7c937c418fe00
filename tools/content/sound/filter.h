#pragma once

#include <algorithm>
#include <cmath>

#include "content/sound/signal.h"

namespace dravelin::sound {

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
public:
    enum class Kind { Low, Band, High };

    void Tune(float hertz, float q) {
        constexpr float kHighestShareOfRate = 0.45f;
        slope_ = std::tan(kTurn / 2 * std::min(hertz / kRate, kHighestShareOfRate));
        damping_ = 1 / q;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    float Pass(Kind kind, float input) {
        // Keeps a dying state clear of denormal numbers, which are very slow.
        constexpr float kBias = 1e-18f;
        const float band = scale_ * (band_ + slope_ * (input + kBias - low_));
        const float low = low_ + slope_ * band;
        band_ = 2 * band - band_ + kBias;
        low_ = 2 * low - low_;
        if (kind == Kind::Low) return low;
        return kind == Kind::Band ? band * damping_ : input - band * damping_ - low;
    }

private:
    float slope_ = 0;
    float damping_ = 1;
    float scale_ = 1;
    float band_ = 0;
    float low_ = 0;
};

}  // namespace dravelin::sound
