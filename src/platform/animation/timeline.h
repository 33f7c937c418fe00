#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/rig.h"
#include "platform/scene/event.h"

namespace dravelin {

/// Plays one clip, once or in a loop, on its node and the nodes below it, and switches nodes on and
/// off along the way. Keys are relative to the bind pose, so a camera that is keyed in its parent's
/// space starts at the origin.
///
/// It advances in `Phase::Animation`. Disabling it or deactivating its node holds it where it is.
class Timeline : public Component {
public:
    explicit Timeline(ClipRef clip, TimeBase base = TimeBase::Scaled);

    TimeBase timeBase;
    /// The clip's events, by name. Only playing raises them.
    Event<std::string_view> onEvent;

    /// See `Rig::BindValue`.
    void BindValue(std::string name, const Owner& owner, std::function<void(float)> set,
                   float rest = 0);

    /// Starts from the beginning, whose pose it shows at once.
    void Play();
    /// Leaves everything as it is.
    void Stop() { playing_ = false; }
    /// False once it was stopped or has reached its end.
    bool IsPlaying() const { return playing_; }

    float Duration() const { return clip_->Duration(); }
    /// Seconds from the start of the clip.
    float CurrentTime() const;
    /// Jumps to that time and shows it, playing or not. Events on the way are passed over.
    void Evaluate(float time);

    void OnCreate() override;

private:
    void Update();
    void Show();

    const ClipRef clip_;
    std::vector<ClipChannel> channels_;
    ClipMotion motion_;
    Rig rig_;
    RigPose pose_;
    double time_ = 0;
    /// The events up to here have been raised or passed over.
    double reportedTime_ = -1;
    bool playing_ = false;
    bool bound_ = false;
};

}  // namespace dravelin
