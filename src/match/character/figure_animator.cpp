/*
 * Puts together the state machine behind the figures' animations and gives a node an animator that
 * runs it. The machine is built once, in a service, and shared, so its callbacks find a figure's
 * own idle chooser through the animator they are handed. Setting a trigger named after an action
 * starts it; when its clip ends it either stays or goes back to `Stand`, a group of idles from
 * which the chooser picks.
 */
#include "match/character/figure_animator.h"

#include <numeric>

#include "match/character/idle_state_machine_behaviour.h"
#include "platform/animation/clip_file.h"
#include "platform/scene/engine.h"

namespace dravelin {
namespace {

using IdleChooser = IdleStateMachineBehaviour;

constexpr const char* kStand = "Stand";
constexpr const char* kIdleParameter = "IdleVariant";
constexpr int kRandomIdles = 6;
constexpr int kDances = 3;
constexpr int kEmotions = 12;

// Seconds. A state counts as running until it has faded out, so these lengthen every action.
constexpr float kFadeToStand = 0.15f;
constexpr float kFadeOutOfAction = 0.08f;
constexpr float kFadeBetweenIdles = 0.25f;

// `Stays` adds no way out at the clip's end, so the state lasts until some trigger leads
// elsewhere. `Stands` returns to the idles by itself.
enum class Ending { Stays, Stands };

struct Action {
    const char* name;
    /// Of content/animations/figure/.
    const char* file;
    float fadeIn;
    Ending ending;
};

// The name serves as state, clip and trigger at once, so it has to match the clip in the file. A
// fade of 0 cuts straight to the action.
constexpr std::array kActions{
    Action{"Run", "gaits", 0.1f, Ending::Stays},
    Action{"JogBackward", "gaits", 0.12f, Ending::Stays},
    Action{"Walk", "gaits", 0.15f, Ending::Stays},
    Action{"Kick", "ball", 0.04f, Ending::Stands},
    Action{"Header", "ball", 0, Ending::Stands},
    Action{"FallRueck", "ball", 0, Ending::Stands},
    Action{"ThrowIn", "ball", 0.08f, Ending::Stays},
    Action{"BodyBlock", "ball", 0.03f, Ending::Stands},
    Action{"Tackle", "falls", 0.05f, Ending::Stands},
    Action{"Stumble", "falls", 0.06f, Ending::Stands},
    Action{"Slide", "falls", 0.06f, Ending::Stands},
    Action{"StandUpBack", "falls", 0, Ending::Stands},
    Action{"StandUpFront", "falls", 0, Ending::Stands},
    Action{"ChearJump", "celebrations", 0.06f, Ending::Stands},
    Action{"RefWhistle", "referee", 0.1f, Ending::Stands},
    Action{"RefShowCard", "referee", 0.2f, Ending::Stays},
};

// The reference points into `machine.states`, so finish with it before adding another state.
MachineState& AddState(StateMachineSource& machine, std::string_view file, std::string name) {
    const ClipRef clip = LoadClips("figure/" + std::string(file)).Get(name);
    return machine.states.emplace_back(MachineState{.name = std::move(name), .clip = clip});
}

// The transition has no `from`, so it is not tied to the state the figure is in.
void AddTrigger(StateMachineSource& machine, const std::string& name, float fade) {
    machine.parameters.push_back({.name = name, .trigger = true});
    machine.transitions.push_back({.to = name, .when = {{name}}, .fade = fade});
}

// An `exitTime` of 1 is the end of the clip. `name` may also be a group, as in `AddVariants`.
void StandAfter(StateMachineSource& machine, const std::string& name, float fade) {
    machine.transitions.push_back({.from = name, .to = kStand, .exitTime = 1, .fade = fade});
}

void AddIdles(StateMachineSource& machine) {
    const auto chooserOf = [](Animator& animator) { return animator.GetNode().Get<IdleChooser>(); };
    machine.parameters.push_back({kIdleParameter});
    machine.parameters.push_back({.name = IdleChooser::kChooseIdleTrigger, .trigger = true});
    // Entering the group lets the chooser act, and the parameter then says which variant plays.
    machine.groups.push_back({kStand, kIdleParameter, [=](Animator& animator) {
                                  chooserOf(animator)->OnStateMachineEnter();
                              }});
    // Leads from the group back into itself, so that a figure already standing can be given
    // another idle before its clip is over.
    machine.transitions.push_back({.from = kStand,
                                   .to = kStand,
                                   .when = {{IdleChooser::kChooseIdleTrigger}},
                                   .fade = kFadeToStand});
    const auto addIdle = [&](int variant) {
        MachineState& idle = AddState(machine, "idles", "Idle" + std::to_string(variant));
        idle.group = kStand;
        idle.variant = variant;
        idle.onUpdate = [=](Animator& animator, StateInfo) {
            chooserOf(animator)->OnStateUpdate();
        };
        // Returned as a copy, since the next `addIdle` may move the states.
        return idle.name;
    };
    for (int variant = 0; variant < kRandomIdles; ++variant) {
        // The end of a random idle enters the group again, and so brings a new choice.
        StandAfter(machine, addIdle(variant), kFadeBetweenIdles);
    }
    // These two have no such ending: they go on until a trigger ends them.
    addIdle(IdleChooser::kHoldBallVariant);
    addIdle(IdleChooser::kGuardGoalVariant);
}

void AddActions(StateMachineSource& machine) {
    // Starts at 1, so a run has its normal speed until someone sets it.
    machine.parameters.push_back({"RunAnimMultiplier", 1});
    machine.parameters.push_back({"MirrorBodyBlock"});
    for (const auto& [name, file, fadeIn, ending] : kActions) {
        MachineState& state = AddState(machine, file, name);
        // Only the run can be sped up or slowed down, and below only the body block can be
        // mirrored.
        if (state.name == "Run") state.speedParameter = "RunAnimMultiplier";
        if (state.name == "BodyBlock") state.mirrorParameter = "MirrorBodyBlock";
        AddTrigger(machine, name, fadeIn);
        if (ending == Ending::Stands) StandAfter(machine, name, kFadeOutOfAction);
    }
}

/// The states `group`1 to `group``count`. An online opponent names only the group, and so the
/// first.
void AddVariants(StateMachineSource& machine, const std::string& group, std::string_view file,
                 int count) {
    // With `Dancing` and a count of 3, the states are `Dancing1` to `Dancing3`, and a
    // `DancingVariant` of 2 plays the second. The default of 1 picks the first.
    machine.parameters.push_back({group + "Variant", 1});
    machine.groups.push_back({group, group + "Variant"});
    for (int variant = 1; variant <= count; ++variant) {
        MachineState& state = AddState(machine, file, group + std::to_string(variant));
        state.group = group;
        state.variant = variant;
    }
    // One transition from the group serves all its variants.
    StandAfter(machine, group, kFadeToStand);
}

StateMachineRef MakeFigureMachine() {
    StateMachineSource machine;
    AddIdles(machine);
    AddActions(machine);
    AddVariants(machine, "Dancing", "celebrations", kDances);
    AddVariants(machine, "Emotion", "emotions", kEmotions);
    // Lets a figure be sent back to its idles from an action that would otherwise stay, such as a
    // run.
    AddTrigger(machine, kStand, kFadeToStand);
    return MakeStateMachine(std::move(machine));
}

// Holds the one machine for all figures, so the clips are looked up and the states laid out once
// and not for each of them.
struct SharedFigureMachine : Service {
    StateMachineRef machine = MakeFigureMachine();
};

}  // namespace

Animator& AddFigureAnimator(Node& node, std::function<IdleDuty()> idleDuty) {
    auto& animator = node.Add<Animator>(Engine::Get<SharedFigureMachine>().machine);
    // There are no bones to move yet. `InstantiateCharacter` enables the animator and binds it
    // once the model is in place.
    animator.SetEnabled(false);
    auto& chooser = node.Add<IdleChooser>(animator, std::move(idleDuty));
    chooser.parameterName = kIdleParameter;
    // The chooser gets the numbers 0 to 5, the variants of the random idles. Those for holding the
    // ball and guarding the goal are left out, as they depend on the figure's duty and not on
    // chance.
    chooser.states.resize(kRandomIdles);
    std::iota(chooser.states.begin(), chooser.states.end(), 0);
    return animator;
}

}  // namespace dravelin
