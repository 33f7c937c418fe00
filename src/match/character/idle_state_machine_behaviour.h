#pragma once

#include <string>
#include <vector>

#include "match/character/figure_animator.h"

namespace dravelin {

/// Chooses how a figure stands. It lives beside the figure's animator.
class IdleStateMachineBehaviour : public Component {
public:
    static constexpr int kHoldBallVariant = 8;
    static constexpr int kGuardGoalVariant = 9;
    /// Leads from any idle back into their group.
    static constexpr const char* kChooseIdleTrigger = "ChooseIdle";

    IdleStateMachineBehaviour(Animator& animator, std::function<IdleDuty()> duty)
        : animator_(animator), duty_(std::move(duty)) {}

    /// The animator's int that selects the variant.
    std::string parameterName;
    /// The variants for a figure without a duty, which are numbered from 0.
    std::vector<int> states;

    /// As the animator enters the group of idles.
    void OnStateMachineEnter();
    /// While an idle plays: chooses again when the duty has changed, because a thrower is handed
    /// the ball when he stands already.
    void OnStateUpdate();

private:
    IdleDuty Duty() const { return duty_ ? duty_() : IdleDuty::None; }

    Animator& animator_;
    std::function<IdleDuty()> duty_;
    IdleDuty shown_ = IdleDuty::None;
};

}  // namespace dravelin
