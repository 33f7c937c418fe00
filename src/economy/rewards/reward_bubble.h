#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace dravelin {

class GameEngineItemDefinition;
class Image;
class Text;

/// The small notice of an item unlocked by playing: its picture, its name and what unlocked it.
/// Its animation calls `OnFullyVisible` and `OnAnimationDone`.
class RewardBubble : public Component {
public:
    Handle<Text> rewardText, rewardCondition, labelImageText;
    Handle<Image> rewardImage;
    /// Set before `Show`.
    GameEngineItemDefinition* rewardItem = nullptr;
    /// Heard once it is fully visible; none for silence.
    AudioClipRef audioClip;

    /// Gone this long after its animation has ended.
    static constexpr float kLingerSeconds = 0.1f;

    void Show();
    void OnFullyVisible() const;
    void OnAnimationDone();
};

}  // namespace dravelin
