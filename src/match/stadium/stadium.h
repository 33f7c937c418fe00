#pragma once

#include <vector>

#include "platform/render/drawables/drawable.h"

namespace dravelin {

class Game;

class Stadium : public Component {
public:
    /// What only the intro's fly-over sees.
    std::vector<Handle<Drawable>> hidePartsIngame;

    void ShowHiddenParts(bool show);
    bool AreHiddenPartsShown() const { return hiddenPartsShown_; }

private:
    bool hiddenPartsShown_ = true;
};

/// All that surrounds the players, from the lawn to the sky. Call it inside a `Build`.
Stadium& BuildScenery();

/// The scenery for a match: `game` gets its crowd and its sounds, and the winner confetti.
void BuildStadium(Game& game);

}  // namespace dravelin
