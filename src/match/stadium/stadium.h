#pragma once

#include <vector>

#include "platform/render/drawable.h"

namespace dravelin {

class Game;

class Stadium : public Component {
public:
    /// What only the intro's fly-over sees.
    std::vector<Handle<Drawable>> hidePartsIngame;

    void ShowHiddenParts(bool show);
};

/// Builds all that surrounds the players, from the lawn to the sky, and gives `game` its crowd and
/// its sounds. Call it inside a `Build`.
void BuildStadium(Game& game);

}  // namespace dravelin
