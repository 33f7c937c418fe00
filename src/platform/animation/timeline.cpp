/*
 * Plays a clip by moving `time_` on in the animation phase and writing the pose for that time
 * through the rig. `Play`, `Evaluate` and `Update` all end in `Show`, which binds the rig on first
 * use and again after `BindValue`.
 */
#include "platform/animation/timeline.h"

#include <utility>

#include "platform/scene/engine.h"

namespace dravelin {

Timeline::Timeline(ClipRef clip, TimeBase base)
    : timeBase(base), clip_(std::move(clip)), motion_(clip_, channels_) {}

void Timeline::OnCreate() {
    Engine::On(Phase::Animation).Subscribe(*this, [this] {
        if (playing_ && IsRunning()) Update();
    });
}

void Timeline::BindValue(std::string name, const Owner& owner, std::function<void(float)> set,
                         float rest) {
    rig_.BindValue(std::move(name), owner, std::move(set), rest);
    bound_ = false;
}

void Timeline::Play() {
    playing_ = true;
    time_ = 0;
    reportedTime_ = -1;
    Show();
}

float Timeline::CurrentTime() const {
    return static_cast<float>(clip_->Loops() ? std::fmod(time_, Duration()) : time_);
}

void Timeline::Evaluate(float time) {
    time_ = reportedTime_ = std::clamp(time, 0.0f, Duration());
    Show();
}

void Timeline::Update() {
    time_ += Time::Delta(timeBase);
    // The tolerance keeps rounding from costing an extra step at the end. `playing_` is cleared
    // before the events are raised, so a handler may call `Play` again.
    if (!clip_->Loops() && time_ + kSameMoment >= Duration()) {
        time_ = Duration();
        playing_ = false;
    }
    std::vector<const ClipEvent*> events;
    clip_->CollectEvents(std::exchange(reportedTime_, time_), time_, events);
    Show();
    for (const ClipEvent* event : events) {
        // Asked before each event, because a handler may destroy this timeline.
        if (IsAlive()) onEvent.Raise(event->name);
    }
}

void Timeline::Show() {
    if (!std::exchange(bound_, true)) rig_.Bind(GetNode(), channels_);
    pose_ = rig_.Rest();
    motion_.Sample(time_, pose_);
    rig_.Apply(pose_);
}

}  // namespace dravelin
