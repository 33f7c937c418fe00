// The on-screen stick and buttons: what fingers do with them, and how they answer.

#include "framework/input/input.h"
#include "match/control/joypad.h"
#include "match/rules/game.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

constexpr int kNoFinger = JoypadData::kNoFinger;

bool IsEnding(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void ReleaseButton(JoypadData& slot, int button) {
    if (slot.Counter(button) > 0) slot.Counter(button) = Joypad::PUSH_END;
    slot.fingerIdButton[button - 1] = kNoFinger;
}

void ReleaseStick(JoypadData& slot) {
    slot.joyL = Vec2(0);
    slot.fingerIdLeft = kNoFinger;
}

void ShowButton(const Image& button, bool shown, int counter) {
    constexpr float kPressedScale = 0.9f;
    Node& node = button.GetNode();
    node.SetActive(shown);
    const Vec3 scale(counter > 0 ? kPressedScale : 1);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
}

}  // namespace

void Joypad::ShowTouchControls() {
    constexpr float kKnobReach = 0.9f;
    const JoypadData& slot = data[0];
    joyBack->GetNode().SetActive(showControls && showJoyLeft);
    ShowButton(*button1go, showControls && showButton1, slot.button1);
    ShowButton(*button2go, showControls && showButtons2and3, slot.button2);
    ShowButton(*button3go, showControls && showButtons2and3, slot.button3);

    // Two keys at once reach the corner of a square, but the base is round.
    const Vec2 deflection = slot.joyL / std::max(1.0f, glm::length(slot.joyL));
    const Vec2 place = kKnobReach * joyBack->Width() / 2 * deflection;
    UiRect& knob = joyFront->GetRect();
    if (knob.AnchoredPosition() != place) knob.SetAnchoredPosition(place);
}

void Joypad::ReadTouches() {
    if (game->ignoreControls()) return;
    for (const Touch& touch : input_->touches()) {
        TouchButtons(touch);
        TouchStick(touch);
        if (IsStickIgnored()) data[0].joyL = Vec2(0);
    }
    LetGoOfLostFingers();
}

void Joypad::TouchButtons(const Touch& touch) {
    std::array areas{touchArea1->ScreenRect(), touchArea2->ScreenRect(), touchArea3->ScreenRect()};
    const bool swapped = !areas[0].Contains(button1go->GetRect().ScreenRect().Center());
    if (swapped) Game::Swap(areas[0], areas[2]);

    JoypadData& slot = data[0];
    for (int button = kPassButton; button <= kSpeedButton; ++button) {
        const bool inside = areas[button - 1].Contains(touch.position);
        int& finger = slot.fingerIdButton[button - 1];
        if (IsEnding(touch) && (inside || finger == touch.finger)) {
            ReleaseButton(slot, button);
        } else if (inside && touch.phase == TouchPhase::Began) {
            slot.Counter(button) = PUSH_START;
            slot.pushStartWithJoypad = false;
            finger = touch.finger;
        }
    }
}

void Joypad::TouchStick(const Touch& touch) {
    constexpr float kDeadZone = 10;
    const Rect area{Vec2(0), Vec2(Engine::Get<Screen>().size) * Vec2(0.5f, 0.85f)};
    const bool inside = area.Contains(touch.position);
    JoypadData& slot = data[0];
    if (IsEnding(touch)) {
        if (inside || touch.finger == slot.fingerIdLeft) ReleaseStick(slot);
    } else if (inside) {
        const Vec2 way =
            (touch.position - joyBack->ScreenRect().Center()) / Canvas::PixelsPerUnit();
        const float length = glm::length(way);
        slot.joyL = length < kDeadZone ? Vec2(0) : way / std::max(length, joyBack->Width() / 2);
        slot.fingerIdLeft = touch.finger;
    }
}

// A finger that was lifted while a menu froze the input would otherwise hold on for ever.
void Joypad::LetGoOfLostFingers() {
    const auto isLost = [this](int finger) {
        return finger != kNoFinger &&
               !std::ranges::count(input_->touches(), finger, &Touch::finger);
    };
    JoypadData& slot = data[0];
    if (isLost(slot.fingerIdLeft)) ReleaseStick(slot);
    for (int button = kPassButton; button <= kSpeedButton; ++button) {
        if (isLost(slot.fingerIdButton[button - 1])) ReleaseButton(slot, button);
    }
}

void Joypad::SetJoyFrontLImage(TextureRef sprite) { joyFront->SetTexture(std::move(sprite)); }
void Joypad::SetButton2Image(TextureRef sprite) { button2go->SetTexture(std::move(sprite)); }
void Joypad::SetButton3Image(TextureRef sprite) { button3go->SetTexture(std::move(sprite)); }

}  // namespace dravelin
