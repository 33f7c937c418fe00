#pragma once

#include <string>

namespace dravelin {

class GameEngineRewardItem;

/// Something that the player was granted and has yet to collect.
struct GameEnginePlayerAccountReward {
    std::string Title;
    std::string Id;
    GameEngineRewardItem* itemDefinition = nullptr;
};

}  // namespace dravelin
