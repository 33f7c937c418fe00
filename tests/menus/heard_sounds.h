#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/owner.h"

namespace dravelin {

/// Notes the name of every sound that plays from now on, as "ui/Click".
class HeardSounds : public Owner {
public:
    HeardSounds() {
        Audio::Get().onPlayed.Subscribe(*this, [this](const AudioSource&, const AudioClip& clip,
                                                      float) { names.push_back(clip.Name()); });
    }

    bool Heard(std::string_view name) const {
        return std::ranges::find(names, name) != names.end();
    }
    void Forget() { names.clear(); }

    std::vector<std::string> names;
};

}  // namespace dravelin
