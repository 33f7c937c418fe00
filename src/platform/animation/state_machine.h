#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/name_hash.h"

namespace dravelin {

class Animator;

struct StateInfo {
    NameHash name;
    /// 1 at the end of the clip. It keeps growing, whether the clip loops or holds.
    float normalizedTime = 0;
};

/// Machines are shared, so a callback finds its component through `animator.GetNode()`.
using StateCallback = std::function<void(Animator& animator, StateInfo state)>;

/// A trigger, bool, int or float: all are kept as a number, with 1 for true.
struct MachineParameter {
    std::string name;
    float initial = 0;
    /// A trigger is cleared by the transition that it lets through.
    bool trigger = false;
};

struct MachineState {
    std::string name;
    /// Without one every channel rests, and the state is over at once.
    ClipRef clip;
    float speed = 1;
    /// A parameter that multiplies the speed.
    std::string speedParameter;
    /// A bool parameter that swaps left and right. It is read on entering.
    std::string mirrorParameter;
    /// The group that the state belongs to, and the number that chooses it there.
    std::string group;
    int variant = 0;
    /// When it starts to play, which is when a fade into it begins.
    StateCallback onEnter;
    /// On every update in which it plays, after the pose is written.
    StateCallback onUpdate;
    /// When it stops playing, which is when a fade out of it ends.
    StateCallback onExit;
};

/// Variants of one state. The group's name serves wherever a state's does: going to it runs
/// `onEnter` and then goes to the variant that `parameter` names, or else to the first.
struct MachineGroup {
    std::string name;
    std::string parameter;
    std::function<void(Animator&)> onEnter;
};

enum class Compare { NotEqual, Equal, Greater, Less };

/// `{"IsOpen"}` asks for a set trigger or a true bool, `{"IsOpen", Compare::Equal, 0}` for a
/// false one.
struct MachineCondition {
    std::string parameter;
    Compare compare = Compare::NotEqual;
    float value = 0;
};

struct MachineTransition {
    /// Empty for any state. Such a transition goes before the others; if its target is playing or
    /// fading in already, it only clears its triggers, so they may be set on every step.
    std::string from;
    std::string to;
    /// All must hold.
    std::vector<MachineCondition> when;
    /// The normalised time that must have been reached. In a loop, one up to 1 comes every lap.
    std::optional<float> exitTime;
    /// Seconds.
    float fade = 0;
    /// Lets a transition from any state start its target over.
    bool restart = false;
};

struct StateMachineSource {
    std::vector<MachineParameter> parameters;
    /// The first is the default state.
    std::vector<MachineState> states;
    std::vector<MachineGroup> groups;
    /// Earlier ones win.
    std::vector<MachineTransition> transitions;
};

/// States and the ways between them, with every name looked up. It never changes, so any number of
/// animators can share it.
class StateMachine {
public:
    /// Stands for no parameter, state or group.
    static constexpr int kNone = -1;

    /// A state, or a group whose variant is yet to be chosen.
    struct Target {
        int state = kNone;
        int group = kNone;
    };
    struct Test {
        int parameter;
        Compare compare;
        float value;
    };
    struct Transition {
        Target to;
        std::vector<Test> tests;
        std::optional<float> exitTime;
        float fade;
        bool restart;
    };
    struct State {
        NameHash name;
        ClipMotion motion;
        ClipMotion mirroredMotion;
        float duration;
        bool loops;
        int speedParameter;
        int mirrorParameter;
        int group;
        std::vector<Transition> transitions;
    };

    /// Throws `std::invalid_argument` when there is no state, or a name is unknown or repeated.
    explicit StateMachine(StateMachineSource source);

    const StateMachineSource& Source() const { return source_; }
    /// In the order of the source's.
    const std::vector<State>& States() const { return states_; }
    const std::vector<Transition>& AnyStateTransitions() const { return anyStateTransitions_; }
    /// Every channel that one of the clips keys.
    const std::vector<ClipChannel>& Channels() const { return channels_; }

    int FindParameter(NameHash name) const;
    std::optional<Target> FindTarget(NameHash name) const;
    /// The state of that group that `variant` chooses.
    int FindVariant(int group, int variant) const;
    bool Covers(Target target, int state) const {
        return target.group == kNone ? target.state == state : target.group == states_[state].group;
    }

private:
    int RequireParameter(const std::string& name) const;
    Target RequireTarget(const std::string& name) const;
    void AddState(const MachineState& state);
    void AddTransition(const MachineTransition& transition);

    StateMachineSource source_;
    std::vector<NameHash> parameterNames_;
    std::vector<NameHash> groupNames_;
    std::vector<NameHash> stateNames_;
    std::vector<State> states_;
    std::vector<Transition> anyStateTransitions_;
    std::vector<ClipChannel> channels_;
};

using StateMachineRef = std::shared_ptr<const StateMachine>;

inline StateMachineRef MakeStateMachine(StateMachineSource source) {
    return std::make_shared<StateMachine>(std::move(source));
}

}  // namespace dravelin
