#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/rig.h"
#include "platform/animation/state_machine.h"
#include "platform/scene/event.h"

namespace dravelin {

/// Plays a state machine on its node and the nodes below it.
///
/// States change only in the update, in `Phase::Animation`, which
///  1. carries out the last `Play` or `CrossFade`, and takes at most one transition;
///  2. advances time and writes the pose;
///  3. raises the clips' events, runs the update callbacks and ends a fade that is complete.
///
/// Disabling it freezes it: state and parameters stay, and requests wait. Deactivating its node
/// while it runs makes it start over as `Rebind` does.
///
/// Callbacks and event handlers may do anything to it. If one makes it start over or destroys it,
/// the rest of that update is dropped.
class Animator : public Component {
public:
    explicit Animator(StateMachineRef machine, TimeBase base = TimeBase::Scaled);

    TimeBase timeBase;
    /// Multiplies the speed of all states and fades.
    float speed = 1;
    /// The events of the clips, by name. A clip raises them for as long as it plays, also while it
    /// fades in or out, and however far a frame takes it.
    Event<std::string_view> onEvent;

    /// Subscribes to the events of one name.
    Ticket OnEvent(const Owner& owner, std::string name, std::function<void()> handler);

    // Binding. Nodes are found in the first update, or by `Rebind`.

    /// See `Rig::BindValue`. Slide a rectangle of the canvas through a value too: a position
    /// channel keeps to its bind pose, and so would not follow the anchors.
    void BindValue(std::string name, const Owner& owner, std::function<void(float)> set,
                   float rest = 0);
    /// Finds the nodes again and returns to the default state and the initial parameters, dropping
    /// a waiting request. It runs no exit callback and moves nothing before the next update.
    void Rebind();
    /// For when something else, such as a ragdoll, has moved properties that no clip keys.
    void RestoreBindPose();

    // Parameters. Unknown names are ignored and read as 0.

    void SetTrigger(NameHash name) { SetFloat(name, 1); }
    void ResetTrigger(NameHash name) { SetFloat(name, 0); }
    void SetBool(NameHash name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInt(NameHash name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(NameHash name, float value);
    bool GetBool(NameHash name) const { return GetFloat(name) != 0; }
    int GetInt(NameHash name) const { return static_cast<int>(GetFloat(name)); }
    float GetFloat(NameHash name) const;

    // Requests. Each starts a state or group from its beginning; false when there is no such name.

    bool Play(NameHash state) { return CrossFade(state, 0); }
    bool CrossFade(NameHash state, float seconds);

    // Queries

    /// During a fade this is still the state that is being left.
    StateInfo CurrentState() const { return InfoOf(current_); }
    /// The state that is fading in.
    std::optional<StateInfo> NextState() const;
    bool IsInTransition() const { return fade_.has_value(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    using Target = StateMachine::Target;
    using Transition = StateMachine::Transition;

    /// One run through a state.
    struct Playback {
        int state = 0;
        bool mirrored = false;
        /// Seconds of the clip, now and one update ago; the latter is negative until it advances.
        double time = 0;
        double previousTime = -1;
        bool advanced = false;
    };
    struct Fade {
        Playback next;
        float seconds;
        float elapsed = 0;
        /// It interrupted another fade, and so begins at `frozenPose_`.
        bool fromFrozenPose = false;
    };
    struct Request {
        Target target;
        float fade;
    };

    void StartOver();
    void Update();

    // Steps of the update. Those that call out return false when the update must be dropped.
    bool ServeRequest();
    bool TakeTransition();
    bool GoTo(Target target, float fadeSeconds);
    void Advance(Playback& playback, float seconds) const;
    void WritePose();
    bool Report(Playback playback);
    bool EndFade();
    bool Notify(StateCallback MachineState::*hook, Playback playback);

    bool IsOpen(const Transition& transition) const;
    void ClearTriggers(const Transition& transition);
    void SamplePose(const Playback& playback, RigPose& pose) const;
    StateInfo InfoOf(const Playback& playback) const;
    const StateMachine::State& StateOf(const Playback& playback) const {
        return machine_->States()[playback.state];
    }
    /// The state that plays alone, or will once the fade is over.
    const Playback& Destination() const { return fade_ ? fade_->next : current_; }

    const StateMachineRef machine_;
    std::vector<float> parameters_;
    Playback current_;
    std::optional<Fade> fade_;
    std::optional<Request> request_;
    bool started_ = false;
    bool startedOver_ = false;

    Rig rig_;
    bool bound_ = false;
    /// The last pose written will not change, so it is not written again.
    bool settled_ = false;
    RigPose pose_;
    RigPose nextPose_;
    RigPose frozenPose_;
    Ticket updates_;
};

}  // namespace dravelin
