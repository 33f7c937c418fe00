#pragma once

namespace dravelin {

class Game;

/// The presets of `Game::ActivateCameraSetting`.
enum CameraSetting {
    kOpenPlaySetting = 1,
    /// For a ball that is out of play.
    kFarSideSetting,
    kNearSideSetting,
    kKickoffSetting,
    kGoalKickSetting,
};

/// Gives `game` all its cameras, and the flags and cards of its intro. Call it inside a `Build`.
void BuildCamerasAndIntro(Game& game);

}  // namespace dravelin
