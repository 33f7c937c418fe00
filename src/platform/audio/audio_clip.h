#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/waveform.h"

namespace dravelin {

/// A sound that can be played. It is plain memory, so it works without a sound device.
class AudioClip {
public:
    AudioClip(std::string name, Waveform waveform)
        : name_(std::move(name)), waveform_(std::move(waveform)) {}

    /// As given to `LoadAudioClip`, folder included.
    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return static_cast<float>(waveform_.Seconds()); }
    const Waveform& GetWaveform() const { return waveform_; }

private:
    std::string name_;
    Waveform waveform_;
};

/// Empty stands for no sound: playing it does nothing.
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// The sound built from `content/sounds/<name>.json`, as "ui/Click". One name gives the same clip
/// for the whole run. Throws `ContentError` when there is none.
AudioClipRef LoadAudioClip(std::string_view name);

}  // namespace dravelin
