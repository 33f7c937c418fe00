#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "match/rules/match_types.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"

namespace dravelin {

class CanvasGroup;
class Game;
class GameEngineInput;
class GameProfile;
class Image;
class UiRect;
struct Touch;

// The numbers by which the buttons are asked for.
inline constexpr int kPassOrShootButton = 0;
inline constexpr int kPassButton = 1;
inline constexpr int kShootButton = 2;
inline constexpr int kSpeedButton = 3;

/// What a player steers with.
enum class ControlDevice { Touch, Keyboard, Gamepad };

/// The colour in which a player's figure is marked: white when one plays, else red, blue, green
/// and yellow for the slots in turn.
Color PlayerColor(int slot, int players);

/// One player's input.
struct JoypadData {
    static constexpr int kNoFinger = std::numeric_limits<int>::min();

    bool ButtonPush(int button) const;
    bool ButtonPushStart(int button) const;
    bool ButtonPushAfterStart(int button) const;
    bool ButtonPushEnd(int button) const;
    /// `kPassOrShootButton` clears all three.
    void ButtonReset(int button);
    void Reset();
    /// Moves a counter on by one frame.
    void ButtonResetInternal(int button);
    /// Of button 1, 2 or 3.
    int& Counter(int button);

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
    /// The fingers on the stick, and on buttons 1 to 3.
    int fingerIdLeft = kNoFinger;
    std::array<int, 3> fingerIdButton{kNoFinger, kNoFinger, kNoFinger};
    /// The way the move stick was held when the game gave the player another figure; it does not
    /// steer that figure until the stick is let go or pushed another way. Zero when none.
    Vec2 heldOver{0};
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

    Joypad();

    void OnFirstFrame() override;
    void OnFrame() override;
    /// After whatever set the buttons' pictures in the frame.
    void OnLateFrame() override;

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
    /// The move stick for an aim that goes as far across as the stick leans, such as a penalty's.
    /// While the keys steer it, an arrow reads as far as two held together do
    /// (`GameEngineInput::keyboardDiagonal`), alone or not, since a key is either off or at the
    /// rim; a pad's stick and the touch stick read as they lean.
    Vec2 AimingJoy() const;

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
    /// The game has handed the player of `slot` a figure that he did not ask for: the way his
    /// stick is held now was meant for the last one.
    void HoldOverStick(int slot);
    /// Clears every slot but the first.
    void Reset();
    /// Reads again whether the player wants the touch controls.
    void UpdateControls();
    /// The player's stored choice; until there is one, whether the device has touch.
    static bool AreControlsWanted();
    static void StoreControlsWanted(bool wanted);
    /// The last of touch, keys and pad that the player of the slot used. Keyboard and touch
    /// belong to the first player; until he has used either, the touch controls speak for
    /// themselves where they are shown.
    ControlDevice DeviceInUse(int slot) const;

    void SetJoyFrontLImage(TextureRef sprite);
    void SetButton2Image(TextureRef sprite);
    void SetButton3Image(TextureRef sprite);

    std::array<JoypadData, kNeutralSlot + 1> data;
    int currentJoypad = 0;
    bool showControls = false;
    bool showJoyLeft = false;
    bool showButton1 = false;
    bool showButtons2and3 = false;
    /// Freezes the players' slots.
    bool ignoreInput = false;

    // The touch controls, which feed the first slot

    Game* game = nullptr;
    UiRect* joyBack = nullptr;
    Image* joyFront = nullptr;
    Image* button1go = nullptr;
    Image* button2go = nullptr;
    Image* button3go = nullptr;
    UiRect* touchArea1 = nullptr;
    UiRect* touchArea2 = nullptr;
    UiRect* touchArea3 = nullptr;
    /// Scaled about the screen's lower corners to put the stick and the buttons out of the way.
    UiRect* stickCorner = nullptr;
    UiRect* buttonsCorner = nullptr;
    /// Fade the stick and each button on their own. The key names are scaled back up.
    std::array<CanvasGroup*, 4> fades{};
    std::vector<Node*> keyCaps;

private:
    using Query = bool (JoypadData::*)(int) const;

    bool Ask(Query query, int button, bool anyJoypad, Team onlyTeam) const;
    bool IsStickIgnored() const;
    void UpdateSlot(JoypadData& slot);
    static void IgnoreHeldOverStick(JoypadData& slot);
    void ReadController(JoypadData& slot);

    // touch_controls.cpp
    void ShowTouchControls();
    void ReadTouches();
    void TouchButtons(const Touch& touch);
    void TouchStick(const Touch& touch);
    void LetGoOfLostFingers();
    bool IsOnControls(Vec2 position, bool drawnStickOnly) const;
    static Rect StickArea();
    void KeepControlsOutOfTheWay();
    void SetCompact(float compact);
    /// Below the size at which its word can be read, a button shows its picture without the word;
    /// the key's name stays.
    void ShowWordsWhereTheyFit();
    /// What of play shows on the screen, in pixels.
    struct PlayInSight {
        std::vector<Vec2> points;
        std::vector<Rect> areas;
        /// Around each control, in pixels.
        float margin = 0;
    };
    /// With `everything`, every figure, the ball and the goal mouths; else the figures that a
    /// control must not hide from a thumb.
    const PlayInSight& SeePlay(bool everything);
    bool Covers(const UiRect& control, const PlayInSight& play) const;

    GameProfile* profile_ = nullptr;
    GameEngineInput* input_ = nullptr;
    /// The first player's last press or push came from a key or a pad, in this match or before.
    bool ControllerInUse() const;
    void NoteControllerInUse(bool inUse);

    /// Of the two, the one that the first player pressed or pushed last.
    std::optional<ControlDevice> lastController_;
    /// 0 with touch, 1 out of the way; it moves between them in a quarter of a second.
    float compact_ = 0;
    PlayInSight sight_;
    /// Seconds that each of the stick and the buttons still keeps away after play has left it.
    std::array<float, 4> stayAway_{};
};

/// The on-screen stick and buttons, filling `parent`.
Joypad& BuildJoypad(Node& parent);

}  // namespace dravelin
