/*
 * Keeps a counter per button and two sticks for every slot, and answers the match's questions from
 * them. In each frame a slot's counters move on first, then touches and controllers are read into
 * it, then presses and releases are noted. The neutral slot just has its counters moved on. Unless
 * all players are asked, questions go to the slot that `currentJoypad` selects.
 */
#include "match/control/joypad.h"

#include <cmath>

#include "data/profile/game_profile.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "match/rules/game.h"

namespace dravelin {
namespace {

constexpr const char* kShowControlsKey = "ShowControls";
constexpr std::array kButtons{kPassButton, kShootButton, kSpeedButton};

// Mice steer nothing.
void NoteDevice(DeviceType device, std::optional<ControlDevice>& controller) {
    if (device == DeviceType::Keyboard) controller = ControlDevice::Keyboard;
    if (device == DeviceType::Gamepad) controller = ControlDevice::Gamepad;
}
// In the order of the button numbers, since a button finds its action at its number less one.
constexpr std::array kButtonActions{"Pass", "Shoot", "Speed"};
constexpr int kReleaseFrames = 4;

template <class Test>
bool TestCounter(const JoypadData& slot, int button, Test test) {
    switch (button) {
        case kPassOrShootButton: return test(slot.button1) || test(slot.button2);
        case kPassButton: return test(slot.button1);
        case kShootButton: return test(slot.button2);
        case kSpeedButton: return test(slot.button3);
        default: return false;
    }
}

// A stick at rest is not read, so that it leaves the touch stick alone.
void ReadStick(Vec2 axes, Vec2& stick, bool& inUse) {
    constexpr float kAtRest = 0.01f, kDeadZone = 0.2f;
    // A stick that has just come to rest is still read once, as `inUse` is then set; that writes
    // the zero which stops the player.
    if (!inUse && std::abs(axes.x) <= kAtRest && std::abs(axes.y) <= kAtRest) return;
    // Taken per axis, so (0.9, 0.15) becomes (0.9, 0).
    const auto live = [](float axis) { return std::abs(axis) < kDeadZone ? 0 : axis; };
    stick = {live(axes.x), live(axes.y)};
    inUse = stick != Vec2(0);
}

void NotePressAndRelease(JoypadData& slot) {
    if (slot.ButtonPushStart(kPassOrShootButton) || slot.ButtonPushStart(kSpeedButton)) {
        slot.buttonPressTime = 0;
    }
    // Added before the releases are looked at, so that the time reads 0 in the frame of a release.
    slot.timeSinceLastButtonPushed += Time::Delta();
    for (const int button : kButtons) {
        // When several buttons are released in one frame, the first in the order pass, shoot,
        // speed is the one remembered.
        if (slot.Counter(button) != Joypad::PUSH_END) continue;
        slot.lastButtonPushed = button;
        slot.lastButtonPressTime = slot.buttonPressTime;
        slot.timeSinceLastButtonPushed = 0;
        break;
    }
}

}  // namespace

bool JoypadData::ButtonPush(int button) const {
    return TestCounter(*this, button, [](int counter) { return counter > 0; });
}

bool JoypadData::ButtonPushStart(int button) const {
    return TestCounter(*this, button, [](int counter) { return counter == Joypad::PUSH_START; });
}

bool JoypadData::ButtonPushAfterStart(int button) const {
    return TestCounter(*this, button, [](int counter) { return counter > Joypad::PUSH_START; });
}

bool JoypadData::ButtonPushEnd(int button) const {
    return TestCounter(*this, button, [](int counter) { return counter < 0; });
}

int& JoypadData::Counter(int button) {
    // Any other number, 0 included, yields the third counter, which is why ButtonReset handles
    // `kPassOrShootButton` before it comes here.
    return button == kPassButton ? button1 : button == kShootButton ? button2 : button3;
}

void JoypadData::ButtonReset(int button) {
    if (button == kPassOrShootButton) {
        button1 = button2 = button3 = 0;
    } else {
        // A controller button that is still held does not start again from 0, since ReadController
        // waits for a fresh press.
        Counter(button) = 0;
    }
    lastButtonPushed = 0;
    lastButtonPressTime = timeSinceLastButtonPushed = 0;
}

void JoypadData::Reset() {
    // The input player, the fingers and the flags for what a controller works are left as they
    // are.
    ButtonReset(kPassOrShootButton);
    joyL = joyR = heldOver = Vec2(0);
    buttonPressTime = 0;
}

void JoypadData::ButtonResetInternal(int button) {
    int& counter = Counter(button);
    if (counter < 0) {
        // A release runs through -1, -2, -3 and -4, then 0, so ButtonPushEnd holds for four
        // frames.
        counter = counter > -kReleaseFrames ? counter - 1 : 0;
    } else if (counter > 0) {
        ++counter;
        buttonPressTime += Time::Delta();
    }
}

Joypad::Joypad() : profile_(GameProfile::Instance()), input_(GameEngineInput::Instance()) {
    // The neutral slot keeps its index of -1, by which UpdateSlot knows to read nothing for it.
    for (int slot = 0; slot < kNeutralSlot; ++slot) data[slot].indexPlayer = slot;
}

void Joypad::OnFirstFrame() {
    UpdateControls();
    // A match begins as the last one, or the menus, left off.
    if (const auto device = input_->LastDeviceUsed(0)) NoteDevice(*device, lastController_);
    SetCompact(ControllerInUse() ? 1 : 0);
}

bool Joypad::ControllerInUse() const { return input_->firstPlayerOnController; }

void Joypad::NoteControllerInUse(bool inUse) { input_->firstPlayerOnController = inUse; }

void Joypad::OnFrame() {
    // The first slot is read also when nobody plays, and any player may be working a menu.
    const int readSlots = ignoreInput ? 0 : std::max(profile_->players, 1);
    for (int slot = 0; slot < readSlots; ++slot) UpdateSlot(data[slot]);
    // Runs even while input is ignored, so presses that the game sets in this slot still move on.
    UpdateSlot(data[kNeutralSlot]);
    ShowTouchControls();
}

void Joypad::UpdateSlot(JoypadData& slot) {
    // Has to come before the reading, or a press found in this frame would already count 2 when
    // the match asks for its start.
    for (const int button : kButtons) slot.ButtonResetInternal(button);
    if (slot.indexPlayer < 0) return;
    // Touches come before the controller, so a stick in use on a pad or the keys overrides the
    // touch stick.
    if (slot.indexPlayer == 0) ReadTouches();
    ReadController(slot);
    NotePressAndRelease(slot);
    // Comes last, because it blanks what touch or controller has just put into the stick.
    IgnoreHeldOverStick(slot);
}

void Joypad::HoldOverStick(int slot) {
    JoypadData& held = data.at(slot);
    // A stick at rest stores zero, which means that there is nothing to ignore.
    held.heldOver = held.joyL;
    held.joyL = Vec2(0);
}

void Joypad::IgnoreHeldOverStick(JoypadData& slot) {
    // Adding a second arrow key turns the way by 45 degrees, and counts as a new push.
    constexpr float kSameWay = 0.94f;
    if (slot.heldOver == Vec2(0)) return;
    // The test for zero has to come first, as a vector without length cannot be normalized.
    const bool sameWay = slot.joyL != Vec2(0) && glm::dot(glm::normalize(slot.joyL),
                                                          glm::normalize(slot.heldOver)) > kSameWay;
    if (sameWay) {
        slot.joyL = Vec2(0);
    } else {
        slot.heldOver = Vec2(0);
    }
}

bool Joypad::IsStickIgnored() const { return game->hideControls() || game->ignoreControls(); }

void Joypad::ReadController(JoypadData& slot) {
    const int player = slot.indexPlayer;
    const auto axes = [&](const char* horizontal, const char* vertical) {
        return Vec2(input_->GetAxis(horizontal, player), input_->GetAxis(vertical, player));
    };
    ReadStick(
        IsStickIgnored() ? Vec2(0) : input_->GetStick("Move Horizontal", "Move Vertical", player),
        slot.joyL, slot.runWithJoypad);
    ReadStick(axes("Height Horizontal", "Height Vertical"), slot.joyR, slot.trickWithJoypad);
    bool used = slot.runWithJoypad || slot.trickWithJoypad;

    for (const int button : kButtons) {
        const char* action = kButtonActions[button - 1];
        int& counter = slot.Counter(button);
        // A press that began by touch is not ended here, though no controller button is down for
        // it.
        if (counter > 0 && slot.pushStartWithJoypad && !input_->GetButton(action, player)) {
            counter = PUSH_END;
        } else if (counter == 0 && input_->GetButtonDown(action, player)) {
            counter = PUSH_START;
            slot.pushStartWithJoypad = true;
            used = true;
        }
    }
    // Other players have neither touch nor keys, so there is nothing to tell apart for them.
    if (player != 0 || !used) return;
    NoteControllerInUse(true);
    // A pad may lie idle beside the keys, and the keys beside a pad.
    if (const auto device = input_->LastDeviceUsed(player)) NoteDevice(*device, lastController_);
}

Vec2 Joypad::AimingJoy() const {
    const JoypadData& slot = Current();
    const bool keys = slot.indexPlayer >= 0 && slot.runWithJoypad &&
                      input_->LastDeviceUsed(slot.indexPlayer) == DeviceType::Keyboard;
    if (!keys) return slot.joyL;
    const float reach = input_->keyboardDiagonal;
    // Zero is kept apart, since copysign would turn it into a full lean. With a reach of r, right
    // alone gives (r, 0), and right with up gives (r, r).
    const auto lean = [reach](float axis) { return axis == 0 ? 0 : std::copysign(reach, axis); };
    return {lean(slot.joyL.x), lean(slot.joyL.y)};
}

// Runs one of the slot's own tests, passed as a member pointer. `onlyTeam` counts only together
// with `anyJoypad`, which goes through the playing slots and not the neutral one.
bool Joypad::Ask(Query query, int button, bool anyJoypad, Team onlyTeam) const {
    if (!anyJoypad) return (Current().*query)(button);
    for (int slot = 0; slot < profile_->players; ++slot) {
        const bool asked = !IsSet(onlyTeam) || profile_->playersTeam[slot] == onlyTeam;
        if (asked && (data[slot].*query)(button)) return true;
    }
    return false;
}

bool Joypad::ButtonPush(int button, bool anyJoypad, Team onlyTeam) const {
    return Ask(&JoypadData::ButtonPush, button, anyJoypad, onlyTeam);
}

bool Joypad::ButtonPushStart(int button, bool anyJoypad, Team onlyTeam) const {
    return Ask(&JoypadData::ButtonPushStart, button, anyJoypad, onlyTeam);
}

bool Joypad::ButtonPushEnd(int button, bool anyJoypad, Team onlyTeam) const {
    return Ask(&JoypadData::ButtonPushEnd, button, anyJoypad, onlyTeam);
}

bool Joypad::ButtonPushAfterStart(int button) const {
    return Current().ButtonPushAfterStart(button);
}

void Joypad::ButtonReset(int button, bool allJoypads) {
    if (!allJoypads) return Current().ButtonReset(button);
    for (int slot = 0; slot < profile_->players; ++slot) data[slot].ButtonReset(button);
}

void Joypad::Reset() {
    // The first slot keeps its presses and stick, while the end of `ignoreInput` lets it be read
    // again.
    for (int slot = 1; slot < profile_->players; ++slot) data[slot].Reset();
    data[kNeutralSlot].Reset();
    ignoreInput = false;
}

void Joypad::UpdateControls() { showControls = !profile_->demo && AreControlsWanted(); }

bool Joypad::AreControlsWanted() {
    return GameEngineStorage::Instance()->plist.getBool(kShowControlsKey,
                                                        GameEngineInput::Instance()->hasTouch());
}

ControlDevice Joypad::DeviceInUse(int slot) const {
    // For the first player touch wins while its controls show and no controller was used last;
    // then comes the device noted last, and failing that the input's own name for the controller.
    if (slot > 0) return ControlDevice::Gamepad;
    if (!ControllerInUse() && showControls) return ControlDevice::Touch;
    if (lastController_) return *lastController_;
    return input_->ExplainedControllerName() == "Keyboard" ? ControlDevice::Keyboard
                                                           : ControlDevice::Gamepad;
}

Color PlayerColor(int slot, int players) {
    constexpr std::array kColors{Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, Color{0, 1, 0, 1},
                                 Color{1, 0.92156863f, 0.015686275f, 1}, kWhite};
    // With one player the slot is not looked up; with more, a slot beyond the table throws.
    return players > 1 ? kColors.at(slot) : kWhite;
}

void Joypad::StoreControlsWanted(bool wanted) {
    GameEngineStorage& storage = *GameEngineStorage::Instance();
    // Stores the choice alone: `showControls` stays as it is until UpdateControls reads it again.
    storage.plist.setBool(kShowControlsKey, wanted);
    storage.Save();
}

}  // namespace dravelin
