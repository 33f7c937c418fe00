/*
 * Registers running listeners and reverb zones with `Audio` in the order of their enabling, and
 * takes out the component's own entry on disabling.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio.h"

namespace dravelin {

void AudioListener::OnEnable() { Audio::Get().listeners_.push_back(this); }

void AudioListener::OnDisable() { std::erase(Audio::Get().listeners_, this); }

void ReverbZone::OnEnable() { Audio::Get().zones_.push_back(this); }

void ReverbZone::OnDisable() { std::erase(Audio::Get().zones_, this); }

}  // namespace dravelin
