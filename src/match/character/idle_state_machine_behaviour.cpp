#include "match/character/idle_state_machine_behaviour.h"

#include "platform/math/random.h"

namespace dravelin {

void IdleStateMachineBehaviour::OnStateMachineEnter() {
    shown_ = Duty();
    switch (shown_) {
        case IdleDuty::HoldBall: return animator_.SetInt(parameterName, kHoldBallVariant);
        case IdleDuty::GuardGoal: return animator_.SetInt(parameterName, kGuardGoalVariant);
        case IdleDuty::None:
            return animator_.SetInt(parameterName,
                                    Random().Range(0, static_cast<int>(states.size())));
    }
}

void IdleStateMachineBehaviour::OnStateUpdate() {
    // An idle that is fading out must not call the figure back from its next action.
    if (!animator_.IsInTransition() && Duty() != shown_) animator_.SetTrigger(kChooseIdleTrigger);
}

}  // namespace dravelin
