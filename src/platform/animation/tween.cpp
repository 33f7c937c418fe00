/*
 * Runs tweens as subscriptions to the tween phase. `Tween` shares one `RunningTween` between the
 * subscription and itself, so that it can store the ticket with which `Step` later ends the
 * subscription.
 */
#include "platform/animation/tween.h"

#include <optional>

#include "platform/animation/curve.h"
#include "platform/scene/engine.h"

namespace dravelin {
namespace {

struct RunningTween {
    Life owner;
    std::function<void(float)> apply;
    TweenOptions options;
    Ticket ticket;
    double elapsed = 0;

    void Step() {
        elapsed += Time::Delta(options.timeBase);
        const double time = elapsed - options.delay;
        if (time < 0) return;
        // An endless tween of zero length would divide by zero below, so it finishes at once
        // instead.
        const bool endless = options.passes == TweenOptions::kForever && options.seconds > 0;
        const int lastPass = std::max(options.passes, 1) - 1;
        if (endless || time + kSameMoment < (lastPass + 1.0) * options.seconds) {
            // With passes of 0.25 seconds, a time of 0.6 gives pass 2 and a progress of 0.4.
            const double pass = std::floor(time / options.seconds);
            Show(static_cast<int>(pass), static_cast<float>(time / options.seconds - pass));
            return;
        }
        // With `yoyo` and two passes, the last pass is 1, which runs backwards, so the tween ends
        // on the eased value of 0.
        Show(lastPass, 1);
        // Read before the ticket is cancelled below: `apply` may itself have cancelled the tween
        // or destroyed its owner, and then `onComplete` must not run.
        const bool cancelled = !owner || !ticket.IsPending();
        ticket.Cancel();
        if (!cancelled && options.onComplete) options.onComplete();
    }

    void Show(int pass, float progress) const {
        const bool backwards = options.yoyo && pass % 2 == 1;
        apply(ApplyEase(options.ease, backwards ? 1 - progress : progress));
    }
};

Ticket TweenNode(Node& node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 to,
                 TweenOptions options) {
    auto apply = [&node, get, set, to, from = std::optional<Vec3>()](float t) mutable {
        if (!from) from = (node.*get)();
        (node.*set)(t == 1 ? to : Lerp(*from, to, t));
    };
    return Tween(node, apply, std::move(options));
}

}  // namespace

Ticket Tween(const Owner& owner, std::function<void(float)> apply, TweenOptions options) {
    const auto tween = std::make_shared<RunningTween>(
        RunningTween{owner.GetLife(), std::move(apply), std::move(options)});
    tween->ticket = Engine::On(Phase::Tweens).Subscribe(owner, [tween] { tween->Step(); });
    return tween->ticket;
}

Ticket TweenPosition(Node& node, Vec3 to, TweenOptions options) {
    return TweenNode(node, &Node::Position, &Node::SetPosition, to, std::move(options));
}

Ticket TweenLocalScale(Node& node, Vec3 to, TweenOptions options) {
    return TweenNode(node, &Node::LocalScale, &Node::SetLocalScale, to, std::move(options));
}

}  // namespace dravelin
