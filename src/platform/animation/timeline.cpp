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

void Timeline::AddActivationSpan(Node& node, float from, float to) {
    spans_.push_back({node, from, to});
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
    if (!clip_->Loops() && time_ + kSameMoment >= Duration()) {
        time_ = Duration();
        playing_ = false;
    }
    std::vector<const ClipEvent*> events;
    clip_->CollectEvents(std::exchange(reportedTime_, time_), time_, events);
    Show();
    for (const ClipEvent* event : events) {
        if (IsAlive()) onEvent.Raise(event->name);
    }
}

void Timeline::Show() {
    if (!std::exchange(bound_, true)) rig_.Bind(GetNode(), channels_);
    pose_ = rig_.Rest();
    motion_.Sample(time_, pose_);
    rig_.Apply(pose_);

    const float now = CurrentTime() + kSameMoment;
    // By index, because activating a node runs hooks that may add spans.
    for (std::size_t i = 0; i < spans_.size(); ++i) {
        Node* node = spans_[i].node.Get();
        if (!node) continue;
        node->SetActive(std::ranges::any_of(spans_, [node, now](const Span& span) {
            return span.node.Get() == node && now >= span.from && now < span.to;
        }));
    }
}

}  // namespace dravelin
