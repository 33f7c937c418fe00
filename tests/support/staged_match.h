#pragma once

#include "support/match_driver.h"

namespace dravelin {

/// A match in open play whose rules and computer players have been switched off, with everybody
/// standing still and the ball free. No match camera runs, so every figure is animated.
Game& StageMatch(GameDriver& driver, const MatchSetup& setup = {});

/// Shows the scene from there, over all other cameras.
void WatchFrom(Vec3 eye, Vec3 target, float fieldOfView);

}  // namespace dravelin
