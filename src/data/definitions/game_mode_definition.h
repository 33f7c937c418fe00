#pragma once

#include <string>
#include <vector>

#include "data/items/item_definition.h"
#include "data/profile/match_options.h"

namespace dravelin {

enum class GameMode {
    QuickGame = 0,
    League = 1,
    Season = 2,
    Worldcup = 3,
    Tutorial = 4,
    Shootout = 5,
    Event = 6,
    Online = 7,
    None = 8,
};

/// Whether the mode plays a division round by round.
constexpr bool IsSeasonMode(GameMode mode) {
    return mode == GameMode::League || mode == GameMode::Season || mode == GameMode::Worldcup;
}

struct LevelDefinition {
    std::string levelName;
    std::string sceneName;
    TextureRef logo;
    int sortNo = 0;
    /// The rank needed.
    int lockRankFreeRide = 0;
    bool isFreeRideLevel = false;
    /// In coins.
    int fee = 0;
    float windLow = 0;
    float windHigh = 0;
    bool disabled = false;
};

struct EventDefinition {
    std::string eventID;
    std::string eventName;
    TextureRef spriteLogo;
    GameMode eventGameMode = GameMode::Online;
    LevelDefinition* levelDefinition = nullptr;
};

class GameModeDefinition : public GameEngineItemDefinition {
public:
    GameMode gameMode = GameMode::QuickGame;
    /// Only online modes have any.
    std::vector<EventDefinition> eventDefinitions;
    /// Begins the save keys of the mode's match options.
    std::string storageKeyPrefix;
    /// The match options of a player who has not chosen any in this mode yet: a difficulty level
    /// and a match-time setting.
    int firstDifficulty = kNormalDifficulty;
    int firstMatchTime = kDefaultMatchTime;
};

}  // namespace dravelin
