#pragma once

#include <functional>
#include <type_traits>

#include "platform/animation/easing.h"
#include "platform/scene/node.h"

namespace dravelin {

struct TweenOptions {
    static constexpr int kForever = -1;

    /// Of one pass.
    float seconds = 0.25f;
    /// Nothing is written before it is over.
    float delay = 0;
    Ease ease = Ease::Out;
    int passes = 1;
    /// Every second pass runs backwards.
    bool yoyo = false;
    TimeBase timeBase = TimeBase::Scaled;
    /// After the last value was written; not when the tween is cancelled.
    std::function<void()> onComplete;
};

/// Calls `apply` with the eased progress from 0 to 1 in every `Phase::Tweens`, the last time with
/// exactly the end value. It goes on while its owner is inactive, and ends silently with it.
/// Two tweens of one value fight: cancel the first one's ticket.
Ticket Tween(const Owner& owner, std::function<void(float)> apply, TweenOptions options);

/// For numbers, vectors and colours.
template <class T>
Ticket TweenValue(const Owner& owner, T from, T to,
                  std::type_identity_t<std::function<void(T)>> set, TweenOptions options) {
    auto apply = [from, to, set = std::move(set)](float t) {
        set(t == 1 ? to : Lerp(from, to, t));
    };
    return Tween(owner, std::move(apply), std::move(options));
}

// These belong to the node, and set out from where it is when their delay is over.

Ticket TweenPosition(Node& node, Vec3 to, TweenOptions options);
Ticket TweenLocalScale(Node& node, Vec3 to, TweenOptions options);

}  // namespace dravelin
