#pragma once

#include "data/definitions/game_mode_definition.h"

// The season's screens and the hall of fame on their own, for tests and pictures of them.

namespace dravelin {

class DivisionDefinition;
class GameDriver;
class Menu;
class MenuManager;
class TeamDefinition;

/// Loads a scene of the season's screens and the hall of fame as the game has them, over the
/// shipped divisions and trophies, with "Elsewhere", an empty screen to leave them for. Returns
/// after its first frame.
void LoadSeasonScene(GameDriver& game);

MenuManager& SeasonMenus();

/// Shows `screen` as a return to it does: from elsewhere, so that it opens afresh.
void ShowAfresh(GameDriver& game, Menu& screen);

/// Runs the season of `division` with its team at `userIndex`, on the normal difficulty, as the
/// team choice starts one, and selects it for the hub.
TeamDefinition& StartSeason(DivisionDefinition& division, GameMode mode, int userIndex = 0);

}  // namespace dravelin
