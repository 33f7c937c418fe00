#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace dravelin {

enum class MixerGroup { Effects, Interface, Crowd, Music, Count };

/// The level that stands for silence.
inline constexpr float kSilentDecibels = -80;

/// A level for each group, in decibels and in the order of `MixerGroup`.
using MixerSnapshot = std::array<float, static_cast<std::size_t>(MixerGroup::Count)>;

/// The balance between the groups of sources. `Audio::mixer` is the one in use.
class AudioMixer {
public:
    /// Decibels of echo on everything but music, beside that of the reverb zones.
    float reverbLevel = kSilentDecibels;

    /// Null when there is none of that name. "Default" has every group at 0 dB.
    const MixerSnapshot* FindSnapshot(std::string_view name) const;
    /// Moves the levels there evenly over that much real time; at once for 0.
    void BlendTo(const MixerSnapshot& snapshot, float seconds);

    /// The factor by which the group's sources are scaled now.
    float Gain(MixerGroup group) const;
    float ReverbGain() const;

    void Advance(float seconds);

private:
    std::map<std::string, MixerSnapshot, std::less<>> snapshots_{{"Default", {}}};
    MixerSnapshot levels_{};
    MixerSnapshot target_{};
    float secondsLeft_ = 0;
};

}  // namespace dravelin
