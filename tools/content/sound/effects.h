#pragma once

#include "content/sound/fields.h"
#include "content/sound/signal.h"

/// Each does what the layer's members ask of it, and nothing when they are missing. `length` is
/// the layer's, in seconds up to its release.
namespace dravelin::sound {

/// "filters"
void ApplyFilters(Signal& signal, const Fields& layer, float length);

/// "drive": rounds the peaks off, which adds body and grit.
void ApplyDrive(Signal& signal, const Fields& layer);

/// "gain", "decay", "tremolo" and "flutter"
void ApplyLoudness(Signal& signal, const Fields& layer, float length);

/// Equal-power fades, so that a release laid over an attack of the same length keeps noise level.
void FadeIn(Signal& signal, float seconds);
void FadeOut(Signal& signal, float seconds);

/// "reverb": lengthens the signal by the tail.
void ApplyReverb(Signal& signal, const Fields& layer);

}  // namespace dravelin::sound
