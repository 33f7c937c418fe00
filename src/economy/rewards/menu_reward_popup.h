#pragma once

#include "account/account_reward.h"
#include "ui/menu/menu.h"

namespace dravelin {

/// The popup in which a reward is collected.
class GameEngineRewardPopup : public Menu {
public:
    GameEnginePlayerAccountReward reward;

    /// After the popup was pushed.
    void ShowReward(const GameEnginePlayerAccountReward& shown) { reward = shown; }
};

class MenuRewardPopup : public GameEngineRewardPopup {};

}  // namespace dravelin
