/*
 * Plays a state machine in one update per animation phase: serve the request, take a transition,
 * advance time, write the pose, then report events and callbacks. `current_` is the state that
 * plays or is being left, and `fade_->next` the one fading in; GoTo enters a state and EndFade
 * makes the fading one current. Steps that call out return false once a callback has started the
 * animator over or ended its life, and their callers then stop at once.
 */
#include "platform/animation/animator.h"

#include <utility>

#include "platform/scene/engine.h"

namespace dravelin {
namespace {

constexpr int kNone = StateMachine::kNone;

bool Holds(float value, Compare compare, float other) {
    switch (compare) {
        case Compare::NotEqual: return value != other;
        case Compare::Equal: return value == other;
        case Compare::Greater: return value > other;
        case Compare::Less: return value < other;
    }
    return false;
}

}  // namespace

Animator::Animator(StateMachineRef machine, TimeBase base)
    : timeBase(base), machine_(std::move(machine)) {
    StartOver();
}

void Animator::OnEnable() {
    // Other code may have moved the nodes in the meantime, so even a finished pose is written
    // again.
    settled_ = false;
    updates_ = Engine::On(Phase::Animation).Subscribe(*this, [this] { Update(); });
}

void Animator::OnDisable() {
    updates_.Cancel();
    if (!GetNode().IsActive()) StartOver();
}

Ticket Animator::OnEvent(const Owner& owner, std::string name, std::function<void()> handler) {
    return onEvent.Subscribe(
        owner, [name = std::move(name), handler = std::move(handler)](std::string_view raised) {
            if (raised == name) handler();
        });
}

void Animator::BindValue(std::string name, const Owner& owner, std::function<void(float)> set,
                         float rest) {
    rig_.BindValue(std::move(name), owner, std::move(set), rest);
    // The next WritePose binds the rig again and so reaches the new value, while the playing state
    // goes on undisturbed.
    bound_ = settled_ = false;
}

void Animator::Rebind() {
    rig_.Bind(GetNode(), machine_->Channels());
    bound_ = true;
    StartOver();
}

void Animator::RestoreBindPose() {
    rig_.RestoreBindPose();
    settled_ = false;
}

void Animator::StartOver() {
    parameters_.clear();
    for (const auto& parameter : machine_->Source().parameters) {
        parameters_.push_back(parameter.initial);
    }
    current_ = {};
    fade_.reset();
    request_.reset();
    started_ = settled_ = false;
    // Stays set until the next Update begins. GoTo, Report and Notify test it after each callback
    // to learn that the playback they were working on is gone.
    startedOver_ = true;
}

void Animator::SetFloat(NameHash name, float value) {
    const int parameter = machine_->FindParameter(name);
    if (parameter != kNone) parameters_[parameter] = value;
}

float Animator::GetFloat(NameHash name) const {
    const int parameter = machine_->FindParameter(name);
    return parameter == kNone ? 0 : parameters_[parameter];
}

bool Animator::CrossFade(NameHash state, float seconds) {
    const auto target = machine_->FindTarget(state);
    // There is one slot: a later request replaces a waiting one, but an unknown name leaves it in
    // place.
    if (target) request_ = Request{*target, seconds};
    return target.has_value();
}

std::optional<StateInfo> Animator::NextState() const {
    if (!fade_) return std::nullopt;
    return InfoOf(fade_->next);
}

StateInfo Animator::InfoOf(const Playback& playback) const {
    const auto& state = StateOf(playback);
    // A state without length counts as complete once it has advanced, which also avoids dividing
    // by zero.
    if (state.duration <= 0) return {state.name, playback.advanced ? 1.0f : 0.0f};
    const bool atEnd = std::abs(playback.time - state.duration) < kSameMoment;
    return {state.name, atEnd ? 1 : static_cast<float>(playback.time / state.duration)};
}

void Animator::Update() {
    startedOver_ = false;
    if (!ServeRequest() || !TakeTransition()) return;

    const float seconds = Time::Delta(timeBase) * std::max(speed, 0.0f);
    Advance(current_, seconds);
    if (fade_) {
        Advance(fade_->next, seconds);
        fade_->elapsed += seconds;
    }
    // A callback that disabled the animator has taken the nodes over.
    if (IsRunning() && !settled_) WritePose();

    if (!Report(current_) || !fade_ || !Report(fade_->next)) return;
    // The tolerance ends a fade whose summed frame times fall a rounding error short of its
    // length.
    if (fade_->elapsed + kSameMoment >= fade_->seconds) EndFade();
}

bool Animator::ServeRequest() {
    // The first update enters the default state, unless the waiting request has no fade and can go
    // straight to its target. A request with a fade needs the default state to fade from.
    const bool skipsDefault = request_ && request_->fade <= 0;
    if (!started_ && !skipsDefault && !GoTo({0, machine_->States()[0].group}, 0)) return false;
    if (!request_) return true;
    // Copied and cleared before GoTo, so that a request made by a callback in there survives for
    // the next update.
    const Request request = *request_;
    request_.reset();
    return GoTo(request.target, request.fade);
}

bool Animator::TakeTransition() {
    const Playback& from = Destination();
    for (const Transition& transition : machine_->AnyStateTransitions()) {
        if (!IsOpen(transition)) continue;
        // The triggers are used up even when the target already plays and the search goes on.
        ClearTriggers(transition);
        // A state entered earlier in this update has not advanced yet and is not restarted.
        const bool restarts = transition.restart && from.advanced;
        if (restarts || !machine_->Covers(transition.to, from.state)) {
            return GoTo(transition.to, transition.fade);
        }
    }
    for (const Transition& transition : StateOf(from).transitions) {
        if (!IsOpen(transition)) continue;
        ClearTriggers(transition);
        return GoTo(transition.to, transition.fade);
    }
    return true;
}

bool Animator::IsOpen(const Transition& transition) const {
    for (const auto& [parameter, compare, value] : transition.tests) {
        if (!Holds(parameters_[parameter], compare, value)) return false;
    }
    if (!transition.exitTime) return true;

    const Playback& playback = Destination();
    const auto& state = StateOf(playback);
    const double exit = static_cast<double>(*transition.exitTime) * state.duration - kSameMoment;
    if (!playback.advanced || playback.time < exit) return false;
    if (!state.loops || *transition.exitTime > 1) return true;
    // A looping state opens only in the update that passes the exit point of a lap. With exit time
    // 0.5 and a 2 s clip the point lies at 1 s, 3 s and so on: going from 2.9 to 3.1 raises the
    // lap from 0 to 1 and opens it, while 3.1 to 3.3 stays at 1 and does not.
    const auto lapAt = [&](double time) { return std::floor((time - exit) / state.duration); };
    return lapAt(playback.time) > lapAt(playback.previousTime);
}

void Animator::ClearTriggers(const Transition& transition) {
    for (const auto& test : transition.tests) {
        if (machine_->Source().parameters[test.parameter].trigger) parameters_[test.parameter] = 0;
    }
}

bool Animator::GoTo(Target target, float fadeSeconds) {
    if (target.group != kNone) {
        const MachineGroup& group = machine_->Source().groups[target.group];
        // Runs before FindVariant, so the callback can still set the parameter that picks the
        // variant.
        if (group.onEnter) group.onEnter(*this);
        if (startedOver_ || !IsAlive()) return false;
        target.state = machine_->FindVariant(target.group, GetInt(group.parameter));
    }
    Playback entered{.state = target.state};
    const int mirror = StateOf(entered).mirrorParameter;
    // Fixed on entry; changing the parameter later does not flip a state that is already playing.
    entered.mirrored = mirror != kNone && parameters_[mirror] != 0;

    const bool interrupts = fade_.has_value();
    if (interrupts && !EndFade()) return false;
    settled_ = false;
    if (fadeSeconds > 0) {
        // `pose_` still holds the last blend written. Starting the new fade there avoids a jump to
        // the full pose of the interrupted state.
        if (interrupts) frozenPose_ = pose_;
        fade_ = Fade{entered, fadeSeconds, 0, interrupts && !frozenPose_.empty()};
    } else {
        const Playback left = std::exchange(current_, entered);
        // The very first state entered replaces nothing, so no exit callback runs. With a fade,
        // the exit callback waits for EndFade, although onEnter runs at once.
        if (std::exchange(started_, true) && !Notify(&MachineState::onExit, left)) return false;
    }
    return Notify(&MachineState::onEnter, entered);
}

bool Animator::EndFade() {
    const Playback left = std::exchange(current_, fade_->next);
    fade_.reset();
    return Notify(&MachineState::onExit, left);
}

void Animator::Advance(Playback& playback, float seconds) const {
    float rate = machine_->Source().states[playback.state].speed;
    const int factor = StateOf(playback).speedParameter;
    if (factor != kNone) rate *= parameters_[factor];
    // The first advance leaves `previousTime` at -1, so the first span reported takes in events at
    // time 0.
    if (std::exchange(playback.advanced, true)) playback.previousTime = playback.time;
    playback.time += seconds * std::max(rate, 0.0f);
}

void Animator::SamplePose(const Playback& playback, RigPose& pose) const {
    const auto& state = StateOf(playback);
    // Starting from rest keeps values of an earlier sample out of channels that this motion does
    // not set.
    pose = rig_.Rest();
    (playback.mirrored ? state.mirroredMotion : state.motion).Sample(playback.time, pose);
}

void Animator::WritePose() {
    if (!std::exchange(bound_, true)) rig_.Bind(GetNode(), machine_->Channels());
    if (fade_ && fade_->fromFrozenPose) {
        pose_ = frozenPose_;
    } else {
        SamplePose(current_, pose_);
    }
    if (fade_) {
        SamplePose(fade_->next, nextPose_);
        rig_.Blend(pose_, nextPose_, Clamp01(fade_->elapsed / fade_->seconds));
    }
    const auto& state = StateOf(current_);
    // Only a finished, unlooped state outside a fade settles; Update then skips the writing but
    // still reports.
    settled_ = !fade_ && !state.loops && current_.time >= state.duration;
    rig_.Apply(pose_);
}

// Takes a copy, because a callback may start the animator over and reset `current_` or `fade_`.
bool Animator::Report(Playback playback) {
    std::vector<const ClipEvent*> events;
    if (const ClipRef& clip = machine_->Source().states[playback.state].clip) {
        clip->CollectEvents(playback.previousTime, playback.time, events);
    }
    for (const ClipEvent* event : events) {
        onEvent.Raise(event->name);
        if (startedOver_ || !IsAlive()) return false;
    }
    return Notify(&MachineState::onUpdate, playback);
}

bool Animator::Notify(StateCallback MachineState::*hook, Playback playback) {
    if (const StateCallback& callback = machine_->Source().states[playback.state].*hook) {
        callback(*this, InfoOf(playback));
    }
    return !startedOver_ && IsAlive();
}

}  // namespace dravelin
