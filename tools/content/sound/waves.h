#pragma once

#include "content/sound/fields.h"
#include "content/sound/signal.h"

namespace dravelin::sound {

/// What a layer plays where it does not say so itself: its note's or its group's values.
struct Tone {
    /// Seconds up to the release.
    float length = 0;
    float hertz = 440;
};

/// The raw sound that a layer's "wave" names, before filters and envelope.
Samples MakeWave(const Fields& layer, Tone tone, std::size_t count);

}  // namespace dravelin::sound
