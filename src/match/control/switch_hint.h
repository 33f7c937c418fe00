#pragma once

#include <string>

#include "match/control/joypad.h"
#include "match/rules/match_types.h"

namespace dravelin {

class CanvasGroup;
class Text;

/// Tells a new player how to change the figure he steers, the first times that it matters: while
/// the other side has the ball and his figure is far from it. Each showing is a teaching hint of
/// its own in the save, so that after `kShowings` of them, over any number of matches, it never
/// comes again. It shows at most once a period, until the player switches or for `kShowSeconds`.
class SwitchHint : public Component {
public:
    static constexpr int kShowings = 3;
    /// Pitch units from the player's figure to the ball.
    static constexpr float kFarFromBall = 20;
    /// How long it must have mattered before the hint shows.
    static constexpr float kWaitSeconds = 1.5f;
    static constexpr float kShowSeconds = 6;

    /// The name of the hint of that showing, counted from 1.
    static std::string HintName(int showing);
    /// Names the key or the button of the device.
    static std::string TextFor(ControlDevice device);

    void OnFrame() override;

    Game* game = nullptr;
    /// Active while the hint shows.
    Node* bar = nullptr;
    Text* text = nullptr;
    CanvasGroup* group = nullptr;

private:
    /// The first human player for whom switching matters now, or -1.
    int SlotThatNeedsIt() const;
    /// Marks the next showing as offered; false once all of them have been.
    static bool TakeShowing();
    void Show(int slot);
    void Hide();

    Ticket fading_;
    float mattered_ = 0;
    /// Seconds shown so far; negative while hidden.
    float shown_ = -1;
    int slot_ = 0;
    int figure_ = kNobody;
    int lastPeriod_ = 0;
    bool exhausted_ = false;
};

/// Hidden, in the style of the kick-off hint.
SwitchHint& BuildSwitchHint(Node& hud, Game& game);

}  // namespace dravelin
