#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "support/game_driver.h"
#include "support/pictures.h"

namespace dravelin {

struct Shot {
    /// The file's name without ".png", as "topic-what".
    std::string name;
    /// Walks a freshly booted game to the moment, and answers a screenshot or a contact sheet.
    std::function<Picture(GameDriver&)> take;
    /// For a game that boots in another way. The screen's size comes from the command line.
    DriverOptions options;
};

using Shots = std::vector<Shot>;

// One file for each topic.
Shots StartShots();
Shots ActionShots();
Shots MatchShots();
Shots FigureShots();
Shots GalleryShots();
Shots EngineShots();
Shots HudShots();
Shots WorldShots();
Shots StadiumShots();
Shots ResultShots();
Shots SetupShots();
Shots AdsShots();
Shots HubShots();
Shots SeasonShots();
Shots ShopShots();
Shots RewardsShots();
Shots EditorShots();
Shots WheelShots();
Shots AccountShots();
Shots MessageShots();
Shots EventsShots();
Shots BattleShots();
Shots TutorialShots();

inline constexpr std::array kShotTopics{
    &StartShots,   &ActionShots,  &MatchShots,   &FigureShots,  &GalleryShots,  &EngineShots,
    &HudShots,     &WorldShots,   &StadiumShots, &ResultShots,  &SetupShots,    &AdsShots,
    &HubShots,     &SeasonShots,  &ShopShots,    &RewardsShots, &EditorShots,   &WheelShots,
    &AccountShots, &MessageShots, &EventsShots,  &BattleShots,  &TutorialShots,
};

}  // namespace dravelin
