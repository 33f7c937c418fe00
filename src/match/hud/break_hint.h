#pragma once

#include <string>

#include "match/control/joypad.h"
#include "platform/scene/component.h"

namespace dravelin {

class Game;
class Text;

/// Between two periods of a match against the computer, the next one waits for the start button.
/// From the moment at which a press counts, this says which break it is, the score, and how to go
/// on with the controls of the device in use, so that nobody takes the empty pitch for a game that
/// has hung.
class BreakHint : public Component {
public:
    /// For the period that has just ended, 1 to 4.
    static std::string TitleFor(int endedPeriod);
    static std::string TextFor(int endedPeriod, ControlDevice device);

    void OnFrame() override;

    const Game* game = nullptr;
    /// Active while the hint shows.
    Node* bar = nullptr;
    Text* title = nullptr;
    Text* text = nullptr;

private:
    /// The input slot of the first human player, or -1 when nobody plays.
    int FirstPlayerSlot() const;
};

/// Hidden, in the style of the other hints.
BreakHint& BuildBreakHint(Node& hud, const Game& game);

}  // namespace dravelin
