#pragma once

#include <string>

#include "data/items/item_definition.h"

namespace dravelin {

class GameEngineRewardPopup;
struct GameEnginePlayerAccountReward;

/// An item that the reward popup can show and consume.
class GameEngineRewardItem : public GameEngineItemDefinition {
public:
    /// Consuming it tells the backend not to hand out its contents again.
    bool isRedeemedReward = false;
    bool showBundleContent = false;
    /// Replaces the popup's button label unless empty.
    std::string textActionButton;
    /// The name of a sound that replaces the popup's own; empty for none.
    std::string audioClip;

    /// Lets the item put its own texts and pictures into the popup that shows it.
    virtual void SetMetadata(GameEngineRewardPopup& /*popup*/) {}
    /// The backend has confirmed that the reward was consumed.
    virtual void OnConsumedReward(GameEngineRewardPopup& /*popup*/,
                                  const GameEnginePlayerAccountReward& /*reward*/) {}
};

}  // namespace dravelin
