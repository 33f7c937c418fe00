#pragma once

#include <array>

#include "match/rules/match_types.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

// The numbers by which the buttons are asked for.
inline constexpr int kPassOrShootButton = 0;
inline constexpr int kPassButton = 1;
inline constexpr int kShootButton = 2;
inline constexpr int kSpeedButton = 3;

/// One player's input.
struct JoypadData {
    bool ButtonPush(int button) const;
    bool ButtonPushStart(int button) const;
    bool ButtonPushAfterStart(int button) const;
    bool ButtonPushEnd(int button) const;
    /// `kPassOrShootButton` clears all three.
    void ButtonReset(int button);
    void Reset();

    /// 0 idle, 1 pressed in this frame, n held for n frames; -1 released in this frame, counting on
    /// to -4 and then back to 0.
    int button1 = 0;
    int button2 = 0;
    int button3 = 0;
    /// The move and trick sticks: x right, y up the screen, which is the pitch's z.
    Vec2 joyL;
    Vec2 joyR;
    /// Seconds held since the last fresh press.
    float buttonPressTime = 0;
    int lastButtonPushed = 0;
    float lastButtonPressTime = 0;
    float timeSinceLastButtonPushed = 0;
    /// The input player that it reads; -1 for none.
    int indexPlayer = -1;
    bool pushStartWithJoypad = false;
    bool runWithJoypad = false;
    bool trickWithJoypad = false;
};

/// The input of up to four players, from the touch controls and from controllers. Queries act on
/// the slot `currentJoypad`, which `Game::HasCtrl` selects.
class Joypad : public Component {
public:
    /// Before the match asks.
    static constexpr int kOrder = -20;
    static constexpr int PUSH_START = 1;
    static constexpr int PUSH_END = -1;
    /// Reads nothing. Computer players take their set pieces through it.
    static constexpr int kNeutralSlot = 4;

    void OnFirstFrame() override;
    void OnFrame() override;

    JoypadData& Current() { return data[currentJoypad]; }
    const JoypadData& Current() const { return data[currentJoypad]; }
    int button1() const { return Current().button1; }
    int button2() const { return Current().button2; }
    int button3() const { return Current().button3; }
    Vec2 joy() const { return Current().joyL; }
    Vec2 joyR() const { return Current().joyR; }
    float buttonPressTime() const { return Current().buttonPressTime; }
    int lastButtonPushed() const { return Current().lastButtonPushed; }
    float lastButtonPressTime() const { return Current().lastButtonPressTime; }
    float timeSinceLastButtonPushed() const { return Current().timeSinceLastButtonPushed; }
    bool trickWithJoypad() const { return Current().trickWithJoypad; }

    // With `anyJoypad` these ask every human player, or those of `onlyTeam`.

    /// Pressed or held.
    bool ButtonPush(int button, bool anyJoypad = false, Team onlyTeam = Team::NotSet) const;
    /// Pressed in this frame.
    bool ButtonPushStart(int button, bool anyJoypad = false, Team onlyTeam = Team::NotSet) const;
    /// Released within the last four frames.
    bool ButtonPushEnd(int button, bool anyJoypad = false, Team onlyTeam = Team::NotSet) const;
    /// Held beyond its first frame.
    bool ButtonPushAfterStart(int button) const;

    void ButtonReset(int button, bool allJoypads);
    /// Clears every slot but the first.
    void Reset();
    /// Reads again whether the player wants the touch controls.
    void UpdateControls();

    std::array<JoypadData, kNeutralSlot + 1> data;
    int currentJoypad = 0;
    bool showControls = false;
    bool showJoyLeft = false;
    bool showButton1 = false;
    bool showButtons2and3 = false;
    bool ignoreInput = false;
};

}  // namespace dravelin
