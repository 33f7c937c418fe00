#pragma once

#include "data/items/reward_item.h"

// Rewards that add their own texts and buttons to the popup that shows them.

namespace dravelin {

/// A division's prize: the popup congratulates with the division's own words.
class RewardDivision : public GameEngineRewardItem {
public:
    void SetMetadata(GameEngineRewardPopup& popup) override;
};

/// New players: the popup leads on to the team editor, to put them in the team.
class RewardPlayer : public GameEngineRewardItem {
public:
    void SetMetadata(GameEngineRewardPopup& popup) override;
};

/// A trophy: the popup leads on to the hall of fame.
class RewardTrophy : public GameEngineRewardItem {
public:
    void SetMetadata(GameEngineRewardPopup& popup) override;
    void OnConsumedReward(GameEngineRewardPopup& popup,
                          const GameEnginePlayerAccountReward& reward) override;
};

}  // namespace dravelin
