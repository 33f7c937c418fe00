#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/waveform.h"

namespace dravelin {

/// A sound that can be played. It is plain memory, so it works without a sound device.
class AudioClip {
public:
    AudioClip(std::string name, Waveform waveform);
    /// The content file `sounds/<name>.wav`. Its samples are read only once they are asked for,
    /// which a silent game never does. Throws `ContentError`.
    explicit AudioClip(std::string name);

    /// As given to `LoadAudioClip`, folder included.
    const std::string& Name() const { return name_; }
    /// In seconds.
    float Length() const { return length_; }
    const Waveform& GetWaveform() const;

private:
    std::string name_;
    float length_;
    mutable std::optional<Waveform> waveform_;
};

/// Empty stands for no sound: playing it does nothing.
using AudioClipRef = std::shared_ptr<const AudioClip>;

/// The sound built from `content/sounds/<name>.json`, as "ui/Click". One name gives the same clip
/// for the whole run. Throws `ContentError` when there is none.
AudioClipRef LoadAudioClip(std::string_view name);

}  // namespace dravelin
