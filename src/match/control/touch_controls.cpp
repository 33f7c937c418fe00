// The on-screen stick and buttons: what fingers do with them, and how they answer.

#include <span>

#include "data/profile/game_profile.h"
#include "framework/input/input.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "platform/render/camera.h"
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

float Approach(float value, float target, float step) {
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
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
    KeepControlsOutOfTheWay();
}

// While keys or a pad steer, the stick and the buttons shrink into the lower corners and fade, and
// their key names keep their size. Whatever would cover play fades away until play has left it.
void Joypad::KeepControlsOutOfTheWay() {
    constexpr float kCompactAlpha = 0.75f, kSeconds = 0.25f;
    const float step = Time::Delta(TimeBase::Unscaled) / kSeconds;
    // The stick is read where it is drawn, so it keeps its size under a thumb.
    const bool controllerInUse = ControllerInUse();
    if (controllerInUse || data[0].fingerIdLeft == kNoFinger) {
        SetCompact(compact_ + (controllerInUse ? step : -step));
    }

    // A thumb still finds a faded button; keys need no button at all.
    const float covering = controllerInUse ? 0 : 0.3f;
    const float open = Lerp(1.0f, kCompactAlpha, compact_);
    const PlayInSight& play = SeePlay(controllerInUse);
    const std::array<const UiRect*, 4> controls{joyBack, &button1go->GetRect(),
                                                &button2go->GetRect(), &button3go->GetRect()};
    // For keys a control stays away a moment after play has left it, so that a figure running
    // along its edge does not make it flicker.
    constexpr float kSettleSeconds = 0.4f;
    const float settle = controllerInUse ? kSettleSeconds : 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const bool covers = Covers(*controls[i], play);
        float& away = stayAway_[i];
        away = covers ? settle : std::max(0.0f, away - Time::Delta(TimeBase::Unscaled));
        const float wanted = covers || away > 0 ? covering : open;
        fades[i]->alpha = Approach(fades[i]->alpha, wanted, 2 * step);
    }
}

void Joypad::SetCompact(float compact) {
    constexpr float kCompactScale = 0.55f;
    compact_ = Clamp01(compact);
    const float scale = Lerp(1.0f, kCompactScale, compact_);
    if (stickCorner->GetNode().LocalScale().x == scale) return;
    for (UiRect* corner : {stickCorner, buttonsCorner}) {
        corner->GetNode().SetLocalScale({scale, scale, 1});
    }
    for (Node* cap : keyCaps) cap->SetLocalScale({1 / scale, 1 / scale, 1});
}

void Joypad::OnLateFrame() { ShowWordsWhereTheyFit(); }

void Joypad::ShowWordsWhereTheyFit() {
    // The word on a button's picture is 23 of its 120 pixels high, and the button is drawn 116
    // units wide; text is never drawn under 15 units.
    constexpr float kWordUnits = 23.0f * 116 / 120, kSmallestWord = 15;
    constexpr std::string_view kWordless = "_icon";
    const bool fits = kWordUnits * stickCorner->GetNode().LocalScale().x >= kSmallestWord;
    for (Image* button : {button1go, button2go, button3go}) {
        const TextureRef& shown = button->GetTexture();
        if (!shown) continue;
        const std::string& name = shown->Name();
        const bool wordless = name.ends_with(kWordless);
        if (fits != wordless) continue;
        TextureRef wanted = fits ? FindTexture(name.substr(0, name.size() - kWordless.size()))
                                 : FindTexture(name + std::string(kWordless));
        if (wanted) button->SetTexture(std::move(wanted));
    }
}

// A thumb on the controls needs them, so under touch they give way only to the feet or head of a
// keeper or of a figure that a player steers. Keys need none of them, so they give way to every
// figure, the ball and both goal mouths, and with a margin, as play moves on under them.
const Joypad::PlayInSight& Joypad::SeePlay(bool everything) {
    // In canvas units around each control.
    constexpr float kMargin = 12;
    constexpr std::array kWholeFigure{0.0f, Game::CHESTY, Game::HEADY};
    constexpr std::array kFeetAndHead{0.0f, Game::HEADY};
    // Kept from frame to frame, so that a frame allocates nothing.
    PlayInSight& play = sight_;
    play.points.clear();
    play.areas.clear();
    play.margin = 0;
    const Camera* camera = game->mainCamera;
    if (!camera || !camera->IsEnabled()) return play;
    play.margin = everything ? kMargin * Canvas::PixelsPerUnit() : 0;
    const auto see = [&](Vec3 point) {
        const Vec3 at = camera->WorldToScreen(point);
        if (at.z > 0) play.points.emplace_back(at);
    };
    const auto seeFigure = [&](const Stick& figure) {
        if (!figure.active) return;
        const std::span<const float> heights =
            everything ? std::span<const float>(kWholeFigure) : kFeetAndHead;
        for (const float height : heights) see(figure.pos3d + Vec3(0, height, 0));
    };

    if (!everything) {
        for (const Team team : {Team::Team1, Team::Team2}) {
            seeFigure(*game->stick[Game::KeeperOf(team)]);
        }
        for (int slot = 0; slot < std::min<int>(profile_->players, kNeutralSlot); ++slot) {
            const int who = game->hasCtrl[slot];
            if (who != kNobody) seeFigure(*game->stick[who]);
        }
        return play;
    }
    for (const Stick* figure : game->stick) seeFigure(*figure);
    if (game->referee) seeFigure(*game->referee);
    see(game->ball->Position());
    for (const float end : {-Game::HALFX, Game::HALFX}) {
        std::optional<Rect> mouth;
        for (const float z : {-Game::GOALZ, Game::GOALZ}) {
            for (const float y : {0.0f, Game::GOALY}) {
                const Vec3 at = camera->WorldToScreen({end, y, z});
                if (at.z <= 0) continue;
                const Vec2 corner(at);
                mouth = mouth ? Rect{glm::min(mouth->min, corner), glm::max(mouth->max, corner)}
                              : Rect{corner, corner};
            }
        }
        if (mouth) play.areas.push_back(*mouth);
    }
    return play;
}

// Also while the control is hidden, so that it comes back faded over play.
bool Joypad::Covers(const UiRect& control, const PlayInSight& play) const {
    const Rect drawn = control.ScreenRect();
    const Rect bounds{drawn.min - Vec2(play.margin), drawn.max + Vec2(play.margin)};
    const auto overlaps = [&](const Rect& area) {
        return area.min.x < bounds.max.x && bounds.min.x < area.max.x &&
               area.min.y < bounds.max.y && bounds.min.y < area.max.y;
    };
    return std::ranges::any_of(play.points, [&](Vec2 point) { return bounds.Contains(point); }) ||
           std::ranges::any_of(play.areas, overlaps);
}

void Joypad::ReadTouches() {
    if (game->ignoreControls()) return;
    for (const Touch& touch : input_->touches()) {
        const bool begins = touch.phase == TouchPhase::Began;
        // The mouse's left button is reported as a touch too. A press of it on the controls as
        // they are drawn is a finger's and brings back the controls that keys or a pad put
        // aside; a click elsewhere, as to bring the window to the front, does not.
        const bool isMouse = input_->GetMouseButton(0) && touch.position == input_->mousePosition();
        if (begins && IsOnControls(touch.position, isMouse)) NoteControllerInUse(false);
        TouchButtons(touch);
        TouchStick(touch);
        if (IsStickIgnored()) data[0].joyL = Vec2(0);
    }
    LetGoOfLostFingers();
}

// The stick's half of the screen, or only the stick as drawn, and the buttons' areas; the pause
// button is for the mouse too.
bool Joypad::IsOnControls(Vec2 position, bool drawnStickOnly) const {
    const Rect stick = drawnStickOnly ? joyBack->ScreenRect() : StickArea();
    if (stick.Contains(position)) return true;
    return std::ranges::any_of(
        std::array{touchArea1, touchArea2, touchArea3},
        [&](const UiRect* area) { return area->ScreenRect().Contains(position); });
}

Rect Joypad::StickArea() { return {Vec2(0), Vec2(Engine::Get<Screen>().size) * Vec2(0.5f, 0.85f)}; }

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
    const bool inside = StickArea().Contains(touch.position);
    JoypadData& slot = data[0];
    if (IsEnding(touch)) {
        if (inside || touch.finger == slot.fingerIdLeft) ReleaseStick(slot);
    } else if (inside) {
        const Rect drawn = joyBack->ScreenRect();
        const Vec2 way = (touch.position - drawn.Center()) / Canvas::PixelsPerUnit();
        const float length = glm::length(way);
        const float reach = drawn.Size().x / 2 / Canvas::PixelsPerUnit();
        slot.joyL = length < kDeadZone ? Vec2(0) : way / std::max(length, reach);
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
