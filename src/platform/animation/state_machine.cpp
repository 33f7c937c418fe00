/*
 * Turns a description of states, groups and transitions into tables in which names have become
 * indexes, and throws at the first name that does not fit. The constructor's order matters:
 * parameter and group names come first because states refer to them, and transitions come last
 * because they refer to states, groups and parameters. `states_` keeps the order of
 * `source_.states`, so one index serves both. The `Find` methods report an unknown name through
 * their result, while the `Require` methods wrap them and throw.
 */
#include "platform/animation/state_machine.h"

#include <stdexcept>

#include <fmt/core.h>

namespace dravelin {
namespace {

[[noreturn]] void Fail(std::string_view fault, std::string_view name) {
    throw std::invalid_argument(fmt::format("StateMachine: {} \"{}\"", fault, name));
}

int IndexOf(const std::vector<NameHash>& names, NameHash name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? StateMachine::kNone : static_cast<int>(found - names.begin());
}

void AddName(std::vector<NameHash>& names, const std::string& name) {
    if (IndexOf(names, name) != StateMachine::kNone) Fail("repeated name", name);
    names.emplace_back(name);
}

}  // namespace

StateMachine::StateMachine(StateMachineSource source) : source_(std::move(source)) {
    if (source_.states.empty()) throw std::invalid_argument("StateMachine: no states");
    for (const auto& parameter : source_.parameters) AddName(parameterNames_, parameter.name);
    for (const auto& group : source_.groups) AddName(groupNames_, group.name);
    for (const auto& state : source_.states) AddState(state);
    // This waits until the states are in, since `FindVariant` searches `states_`. It falls back to
    // the group's first state, so `kNone` here means that the group has no state, not that variant
    // 0 is missing.
    for (const auto& group : source_.groups) {
        RequireParameter(group.parameter);
        if (FindVariant(IndexOf(groupNames_, group.name), 0) == kNone) {
            Fail("empty group", group.name);
        }
    }
    for (const auto& transition : source_.transitions) AddTransition(transition);
}

void StateMachine::AddState(const MachineState& state) {
    // States and groups share one set of names, because a transition may lead to either. If both
    // bore the same name, `FindTarget` would fill in both indexes and `Covers` would heed the
    // group alone.
    if (IndexOf(groupNames_, state.name) != kNone) Fail("repeated name", state.name);
    AddName(stateNames_, state.name);
    const int group = IndexOf(groupNames_, state.group);
    if (group == kNone && !state.group.empty()) Fail("unknown group", state.group);

    const auto optionalParameter = [this](const std::string& name) {
        return name.empty() ? kNone : RequireParameter(name);
    };
    const ClipRef& clip = state.clip;
    const bool mirrors = clip && !state.mirrorParameter.empty();
    states_.push_back({
        .name = state.name,
        .motion = ClipMotion(clip, channels_),
        .mirroredMotion =
            ClipMotion(mirrors ? MakeClip(MirrorClip(clip->Source())) : nullptr, channels_),
        .duration = clip ? clip->Duration() : 0,
        .loops = clip && clip->Loops(),
        .speedParameter = optionalParameter(state.speedParameter),
        .mirrorParameter = optionalParameter(state.mirrorParameter),
        .group = group,
    });
}

void StateMachine::AddTransition(const MachineTransition& transition) {
    Transition added{.to = RequireTarget(transition.to),
                     .exitTime = transition.exitTime,
                     .fade = transition.fade,
                     .restart = transition.restart};
    for (const auto& [parameter, compare, value] : transition.when) {
        added.tests.push_back({RequireParameter(parameter), compare, value});
    }
    if (transition.from.empty()) {
        anyStateTransitions_.push_back(std::move(added));
        return;
    }
    // A transition from a group is copied to each of its states. As the source's transitions are
    // added in order, each state's list keeps that order, on which "earlier ones win" rests.
    const Target from = RequireTarget(transition.from);
    for (int state = 0; state < std::ssize(states_); ++state) {
        if (Covers(from, state)) states_[state].transitions.push_back(added);
    }
}

int StateMachine::RequireParameter(const std::string& name) const {
    const int parameter = FindParameter(name);
    if (parameter == kNone) Fail("unknown parameter", name);
    return parameter;
}

StateMachine::Target StateMachine::RequireTarget(const std::string& name) const {
    const auto target = FindTarget(name);
    if (!target) Fail("unknown state", name);
    return *target;
}

int StateMachine::FindParameter(NameHash name) const { return IndexOf(parameterNames_, name); }

std::optional<StateMachine::Target> StateMachine::FindTarget(NameHash name) const {
    const Target target{IndexOf(stateNames_, name), IndexOf(groupNames_, name)};
    if (target.state == kNone && target.group == kNone) return std::nullopt;
    return target;
}

// With variants 3, 5 and 7 in a group, asking for 5 gives the second state and asking for 4 falls
// back to the first. Of two states with the same variant, the earlier one is chosen.
int StateMachine::FindVariant(int group, int variant) const {
    int first = kNone;
    for (int state = 0; state < std::ssize(states_); ++state) {
        if (states_[state].group != group) continue;
        if (source_.states[state].variant == variant) return state;
        if (first == kNone) first = state;
    }
    return first;
}

}  // namespace dravelin
