#pragma once

#include <string>

#include "data/definitions/game_mode_definition.h"
#include "match/rules/game.h"
#include "support/game_driver.h"

namespace dravelin {

struct MatchSetup {
    GameMode mode = GameMode::QuickGame;
    std::string home = "GER";
    std::string away = "BRA";
    int difficulty = 1;
    /// Indexes the match lengths: 1 is four minutes.
    int matchTime = 1;
    /// 0 lets the computer play both sides. For 2, plug in two gamepads first.
    int humans = 1;
    bool smallPitch = false;
};

/// Leaves the match in the game profile, as the screens would.
void SelectMatch(const MatchSetup& setup);

/// Selects it, loads the stadium and returns in the intro's first frame.
Game& StartMatch(GameDriver& driver, const MatchSetup& setup = {});

/// Goes on from there to the moment at which the first kick-off waits to be taken.
void SkipToKickoff(GameDriver& driver, Game& game);

/// Both, and then on until the kick-off has been played.
Game& StartOpenPlay(GameDriver& driver, const MatchSetup& setup = {});

/// Puts a figure at that place with the ball at its feet.
void GiveBall(Game& game, int who, Vec3 place);

/// Moves a figure at once, and has it stay there until it decides otherwise.
void PlaceFigure(Game& game, int who, Vec3 place);

}  // namespace dravelin
