/*
 * Fills the wheel from a spin configuration, turns it to the slice that the configuration names
 * and has the server pay the win. Configure prepares slices and buttons, PushClicked fixes the
 * destination, and OnFrame carries the motion through Accelerating, Running and SlowDown back to
 * Idle. EndRotation then calls SpinDone, which shows the reward and sends the request, and
 * GrantDone lets the screen configure the next spin. The braking distance is worked out ahead with
 * the same stepTime and brake rules as the frames use, so the two must change together.
 */
#include "economy/wheel/wheel_of_fortune.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "account/player/function_result.h"
#include "account/player_account.h"
#include "economy/rewards/menu_reward_popup.h"
#include "economy/wheel/menu_wheel_fortune.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/numbers.h"
#include "menus/header/menu_header.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/log.h"
#include "platform/math/math.h"
#include "platform/math/random.h"
#include "platform/scene/time.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {
namespace {

/// The header fades this far back while a spin is on offer or running.
constexpr float kHeaderAlphaWhileSpinning = 0.3f;
/// Four whole turns before the wheel comes to the target.
constexpr float kWholeTurns = 1440;
/// How far from a slice's middle the wheel may stop.
constexpr float kStopSpread = 9;
// The top speed is drawn anew for each spin, from 450 up over a span of 100. A step turns the
// wheel by speed times stepTime degrees.
constexpr int kLeastTopSpeed = 450, kTopSpeedSpan = 100;
// From a speed of 1 up to 450 the wheel turns about 450² / (2 · 175), or some 579 degrees.
constexpr float kAcceleration = 175;
/// The brake weakens by these each frame, more once the wheel is slow.
constexpr float kBrakeFadeFast = 0.75f, kBrakeFadeSlow = 1.05f;
constexpr float kSlowSpeed = 45;
/// The knobs pass the stick between these angles.
constexpr float kKnobFrom = -114, kKnobTo = -35;
constexpr float kKnobSoundPause = 0.075f;

// Shared by the forecast in CalculateSlowDown and by the real braking, which have to agree step
// for step.
float BrakeFade(float speed) { return speed > kSlowSpeed ? kBrakeFadeFast : kBrakeFadeSlow; }

/// `value` taken from [a, b] onto [c, d], not clamped.
float Map(float value, float a, float b, float c, float d) {
    // The target range may run downwards: 125 from [0, 250] onto [7.5, 4.5] gives 6. The bounds a
    // and b must differ, or this divides by zero.
    return c + (value - a) / (b - a) * (d - c);
}
float MapClamped(float value, float a, float b, float c, float d) {
    // std::clamp needs its lower bound first, hence the min and max for a range given in reverse.
    return Map(std::clamp(value, std::min(a, b), std::max(a, b)), a, b, c, d);
}

void SetShown(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetInteractable(const Handle<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void SetArt(const Handle<Image>& image, std::string_view art) {
    // An empty name keeps the picture that the view has set.
    if (image && !art.empty()) image->SetTexture(FindTexture(art));
}

}  // namespace

// Slices

void WheelPie::OnCreate() {
    if (imagePie) originalColor = imagePie->GetColor();
}

void WheelPie::OnLateFrame() {
    // The slices turn with the wheel, so the amount and its picture get the identity rotation back
    // after each frame's motion.
    const Quat upright{1, 0, 0, 0};
    if (labelValue) labelValue->GetNode().SetRotation(upright);
    if (imageType) imageType->GetNode().SetRotation(upright);
}

void WheelPie::SetPremiumColor() {
    if (imagePie) imagePie->SetColor(premiumColor);
}

void WheelPie::SetOriginalColor() {
    if (imagePie) imagePie->SetColor(originalColor);
}

// Configuring

void WheelOfFortune::InitWheel() {
    for (const Handle<WheelPie>& pie : wheelPies) {
        if (!pie) continue;
        if (pie->labelValue) pie->labelValue->SetText("");
        if (pie->imageType) pie->imageType->GetNode().SetActive(false);
    }
}

// Puts the wheel back to slice 0 and forgets the last spin, so the next destination is counted
// from zero. It leaves wheelState alone, which EndRotation and Stop set to Idle.
void WheelOfFortune::Reset() {
    rotationZ = 0;
    lastSpinTarget = 0;
    speed = 0;
    timeSinceLastKnobSound = 0;
    lastEndRotation = 0;
    overRotation = 0;
    if (wheel) SetRotation(*wheel, 0);
}

void WheelOfFortune::Configure(const PlayerAccountSpinConfiguration& configuration) {
    Reset();
    spinConfiguration = configuration;
    hasConfiguration = true;
    // Without slices CanSpin is false as well, and the labels and buttons stay as they were.
    if (configuration.Pies.empty()) return;

    for (std::size_t i = 0; i < configuration.Pies.size(); ++i) {
        // More slices than the wheel has are reported once and dropped; the ones before them are
        // still shown.
        if (i >= wheelPies.size()) {
            LogError(
                "Invalid spin configuration, index: {} wheelPies: {} "
                "configurationPies: {} premium: {}",
                i, wheelPies.size(), configuration.Pies.size(), configuration.Premium);
            break;
        }
        WheelPie* pie = wheelPies[i].Get();
        if (!pie) continue;
        const PlayerAccountSpinConfigurationPie& slice = configuration.Pies[i];
        if (pie->labelValue) pie->labelValue->SetText(GroupedByThousands(slice.Value));
        if (pie->imageType) {
            // CN stands for coins and CA for cash in this code. Another type hides the picture and
            // wins neither amount below.
            const bool known = slice.Type == "CN" || slice.Type == "CA";
            pie->imageType->GetNode().SetActive(known);
            if (known) SetArt(pie->imageType, slice.Type == "CN" ? spriteCoins : spriteCash);
        }
        if (configuration.Premium) {
            pie->SetPremiumColor();
        } else {
            pie->SetOriginalColor();
        }
    }

    spinTarget = configuration.Target;
    winCoins = winCash = 0;
    // CanSpin has checked the target against the slices, so the index below is in range. Without a
    // spin both wins stay zero.
    if (CanSpin()) {
        const PlayerAccountSpinConfigurationPie& won = configuration.Pies[spinTarget];
        if (won.Type == "CN") winCoins = won.Value;
        if (won.Type == "CA") winCash = won.Value;
    }

    if (labelHeaderSmall) labelHeaderSmall->SetText("");
    if (animatorButtonGlow) animatorButtonGlow->Play("Glow");
    if (!CanSpin()) {
        // The slices show what the next spin may bring, under the screen's own name rather than
        // that of the spin just used.
        if (labelHeader) labelHeader->SetText("WHEEL OF FORTUNE");
        // Says why the button is grey, and where the wheel's next spin of this kind comes from.
        const std::string_view note = configuration.Premium ? kNoPremiumSpinNote : kNoSpinNote;
        if (labelHeaderSmall) labelHeaderSmall->SetText(std::string(note));
        SetShown(imageSpin, false);
        // The button is not disabled here; the screen's UpdateAvailableSpin does that after this
        // call.
        return;
    }

    SetInteractable(buttonSpin, true);
    SetShown(imageSpin, false);
    const bool premium = configuration.Premium;
    if (labelHeader) labelHeader->SetText(premium ? "PREMIUM SPIN" : "FREE SPIN");
    if (!premium && labelHeaderSmall) labelHeaderSmall->SetText("NEW FREE SPIN DAILY");
    SetArt(moneyImageLeft, premium ? moneySpriteLeftPremium : moneySpriteLeftFree);
    SetArt(moneyImageRight, premium ? moneySpriteRightPremium : moneySpriteRightFree);
    SetShown(particlesPremium, premium);
    if (menuHeader) menuHeader->FadeOutPanel(kHeaderAlphaWhileSpinning);
}

// The target must lie within both the configured slices and the wheel's own. With 8 configured and
// 6 on the wheel, a target of 6 offers no spin.
bool WheelOfFortune::CanSpin() const {
    const auto& pies = spinConfiguration.Pies;
    // The server names the slice; one that the wheel does not have offers no spin.
    return hasConfiguration && spinConfiguration.CanSpin && spinConfiguration.Target >= 0 &&
           spinConfiguration.Target < std::ssize(pies) &&
           spinConfiguration.Target < std::ssize(wheelPies);
}

// Spinning

void WheelOfFortune::PushClicked(bool spinAfterAbortClicked) {
    // A second press during a spin does nothing, and neither does the dialog's SPIN answer once
    // the spin is gone.
    if (wheelState != WheelState::Idle || !CanSpin()) return;
    auto& analytics = *GameEngineAnalytics::Instance();
    if (spinAfterAbortClicked) {
        analytics.DesignEvent("Spin:SpinAfterAbort");
    } else {
        analytics.DesignEvent(spinConfiguration.Premium ? "Spin:SpinPremium" : "Spin:SpinFree");
    }

    SetShown(particlesPremium, false);
    // OnLeave reads this to decide on the video offer.
    if (menuWheel) menuWheel->lastSpinWasFreeSpin = !spinConfiguration.Premium;
    brakeSpeed = kBrakeSpeedStart;
    if (menuHeader) menuHeader->FadeOutPanel(kHeaderAlphaWhileSpinning);
    sinHelper = 0;
    GameEngineAudio::Instance()->PlayOneShot(audioPush, false, 1);

    maxSpeed = static_cast<float>(Random().Range(kLeastTopSpeed, kLeastTopSpeed + kTopSpeedSpan));
    // Needs maxSpeed from the line above, and also sets brakeSteps for this spin.
    rotationNeededToSlowDown = CalculateSlowDown();
    if (audioSourceTurn) audioSourceTurn->Play();
    speed = 1;
    wheelState = WheelState::Accelerating;

    // Slices to go from the last target, wrapped so that the wheel only turns one way: from slice
    // 5 to slice 2 it takes kPies - 3 steps.
    int steps = spinTarget - lastSpinTarget;
    if (steps < 0) steps += kPies;
    // Subtracting overRotation from lastEndRotation gives the last planned destination. On a reset
    // wheel both are 0, so target 3 lies at 1440 plus three slice angles, give or take up to 9
    // degrees.
    destinationRotation = lastEndRotation + kWholeTurns + kPieAngle * static_cast<float>(steps) -
                          overRotation + Random().Range(-kStopSpread, kStopSpread);
    lastSpinTarget = spinTarget;

    if (animatorGlow) animatorGlow->Play("Glow");
    if (animatorButtonGlow) animatorButtonGlow->CrossFade("Default", 0.3f);
    // The way back stays closed until GrantDone, so this button cannot leave between the spin and
    // its payment.
    if (menuWheel) SetInteractable(menuWheel->buttonPrev, false);
    SetInteractable(buttonSpin, false);
    SetShown(imageSpin, true);
    // Kept apart from the configuration for the request that SpinDone sends.
    spinIsPremium = spinConfiguration.Premium;
}

// Plays the braking through in advance and returns the degrees it takes; brakeSteps gets the
// number of steps. With three speeds above zero it is 4: CheckStartSlowDown takes one off, and the
// third StepBrake finds 1 and ends the spin.
float WheelOfFortune::CalculateSlowDown() {
    const float s = stepTime;
    brakeSteps = 1;
    float v = maxSpeed - kBrakeSpeedStart * s;
    if (v <= 0) return 0;
    float brake = kBrakeSpeedStart - BrakeFade(v);
    int steps = 1;
    float distance = 0;
    while (v > 0) {
        brake = std::max(brake, kBrakeSpeedEnd);
        // The turn is added before the next braking, just as OnFrame turns the wheel once in the
        // step that starts the brake.
        distance += s * v;
        v -= brake * s;
        brake -= BrakeFade(v);
        ++steps;
    }
    brakeSteps = steps;
    return distance;
}

void WheelOfFortune::OnFrame() {
    const float s = stepTime;
    // The pause between knob sounds runs in unscaled time, while the motion goes by stepTime.
    timeSinceLastKnobSound += Time::Delta(TimeBase::Unscaled);
    switch (wheelState) {
        case WheelState::Accelerating: {
            const WheelState before = wheelState;
            CheckStartSlowDown();
            // If the brake has just begun, accelerating now would spoil the speed it set.
            if (wheelState == before) {
                speed += kAcceleration * s;
                if (speed >= maxSpeed) {
                    speed = maxSpeed;
                    wheelState = WheelState::Running;
                }
            }
            rotationZ -= speed * s;
            break;
        }
        case WheelState::Running:
            CheckStartSlowDown();
            rotationZ -= speed * s;
            break;
        case WheelState::SlowDown:
            // When this step ends the spin, the speed is already zero and the next line turns
            // nothing further.
            StepBrake();
            rotationZ -= speed * s;
            break;
        case WheelState::Idle: break;
    }
    if (wheelState != WheelState::Idle && wheel) SetRotation(*wheel, rotationZ);
    // Runs in Idle too, so the stick can fall back after the wheel has stopped.
    if (!spinConfiguration.Pies.empty()) UpdateStick();
}

// Starts the brake where the computed distance just reaches the destination. rotationZ runs
// negative and the destination is positive, hence the abs. With a destination of 1500 and a
// distance of 600, a wheel at -904 is set back to -900 and comes to rest at -1500.
void WheelOfFortune::CheckStartSlowDown() {
    const float s = stepTime;
    const float start = destinationRotation - rotationNeededToSlowDown;
    if (std::abs(rotationZ) < start) return;
    // Counts from maxSpeed whatever speed was reached, because the distance was worked out from
    // there.
    speed = maxSpeed - brakeSpeed * s;
    brakeSteps -= 1;
    brakeSpeed = std::max(brakeSpeed - BrakeFade(speed), kBrakeSpeedEnd);
    rotationZ = -start;
    wheelState = WheelState::SlowDown;
}

void WheelOfFortune::StepBrake() {
    const float s = stepTime;
    speed -= brakeSpeed * s;
    brakeSpeed = std::max(brakeSpeed - BrakeFade(speed), kBrakeSpeedEnd);
    const int before = brakeSteps--;
    // Also true below 1, so if the speed were still above zero, the following steps would go on
    // braking and try again.
    if (before <= 1) EndRotation();
}

// The flapper

float WheelOfFortune::GetAngleToNearestPie() const {
    // Without a stick or knobs the angle is 0, which lies outside the knob window and lets the
    // stick drop. A knob straight below gives -90.
    if (!stick) return 0;
    const Vec3 from = stick->Position();
    float nearest = std::numeric_limits<float>::max();
    float angle = 0;
    for (const Handle<WheelPie>& pie : wheelPies) {
        if (!pie || !pie->imageKnob) continue;
        const Vec3 knob = pie->imageKnob->Position();
        const float distance = glm::distance(from, knob);
        if (distance >= nearest) continue;
        nearest = distance;
        angle = glm::degrees(std::atan2(knob.y - from.y, knob.x - from.x));
    }
    return angle;
}

void WheelOfFortune::UpdateStick() {
    const float s = stepTime;
    const float angle = GetAngleToNearestPie();
    // Outside Running the flutter needs a speed above 280, so a slowing wheel changes over to
    // single knobs there.
    const float limit = wheelState == WheelState::Running ? kLoopSpeed : 280;
    float stickAngle = rotationStick;
    if (speed > limit) {
        // Too fast for single knobs: the stick flutters.
        sinHelper += s;
        const float frequency = MapClamped(speed, limit, 400, 70, 80);
        const float amplitude = MapClamped(speed, limit, 400, 65, 75);
        // The sine swings the stick between 48 and the amplitude. Slowing at 340, halfway from 280
        // to 400, that is 48 to 70 at a frequency of 75.
        stickAngle = Map(std::sin(frequency * sinHelper), -1, 1, 48, amplitude);
    } else if (angle > kKnobFrom && angle < kKnobTo) {
        // A knob pushes the stick up, and lets it drop once it has passed.
        if (speed < kLoopSpeed && allowKnobSound) PlayKnobSound();
        const float high = MapClamped(speed, 0, limit, 60, 65);
        const float low = MapClamped(speed, 0, 200, 0, 45);
        // At rest, an angle of -114 gives 0 degrees, -74.5 gives 30 and -35 gives 60, so the stick
        // rises as the knob passes.
        stickAngle = Map(-angle, -kKnobTo, -kKnobFrom, high, low);
    } else {
        allowKnobSound = true;
        // Falls by 7.5 degrees a frame on a still wheel and by 4.5 from a speed of 250, and stops
        // at zero.
        stickAngle = std::max(0.0f, stickAngle - MapClamped(speed, 0, 250, 7.5f, 4.5f));
    }
    // At high speed the clicks follow the clock instead of the knobs, at most one per 0.075
    // seconds.
    if (speed >= limit && timeSinceLastKnobSound >= kKnobSoundPause) PlayKnobSound();
    if (audioSourceKnob) audioSourceKnob->pitch = MapClamped(speed, 0, 300, 1, 1.025f);
    rotationStick = stickAngle;
    if (stick) SetRotation(*stick, rotationStick);
}

void WheelOfFortune::PlayKnobSound() {
    if (audioSourceKnob && !GameEngineAudio::Instance()->muteAllAudio()) audioSourceKnob->Play();
    // The timer and flag are reset even when muted, so the rhythm does not depend on the sound.
    timeSinceLastKnobSound = 0;
    allowKnobSound = false;
}

// The end of a spin

void WheelOfFortune::EndRotation() {
    if (speed > 0) return;
    speed = 0;
    wheelState = WheelState::Idle;
    if (audioSourceTurn) audioSourceTurn->Stop();
    GameEngineAudio::Instance()->PlayOneShot(audioClipWin, false, 1);
    lastEndRotation = std::abs(rotationZ);
    // What the wheel went past its plan. PushClicked takes it off again, so small errors do not
    // add up over spins.
    overRotation = lastEndRotation - destinationRotation;
    SpinDone();
}

void WheelOfFortune::SpinDone() {
    if (animatorGlow) animatorGlow->Play("Glow");
    if (menuHeader) menuHeader->FadeInPanel(1);
    PlayerAccountProfile& user = PlayerAccount::Instance()->userProfile;
    initialCoins = user.coins();
    initialCash = user.cash();

    GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    MenuRewardPopup* popup = manager ? manager->menuRewardPopup.Get() : nullptr;
    if (popup) {
        MenuCallbacks callbacks;
        callbacks.onMenuClosed = Guarded([this] { OnRewardPopupClosed(); });
        manager->PushMenu(popup, std::move(callbacks));
        // A slice pays one currency.
        if (winCoins > 0) popup->ShowVirtualCurrency("CN", winCoins);
        if (winCash > 0) popup->ShowVirtualCurrency("CA", winCash);
        popup->SetTitle("YOU WON!");
        popup->SetDescription("Congratulations for your win!");
    }

    // The popup may close before or after the server answers. If it closes first, this flag makes
    // OnRewardPopupClosed show a spinner, which GrantDone hides.
    granted = false;
    // The server pays the slice that it drew; the amounts only say what the player saw.
    const Json arguments = {
        {"Reward", true}, {"Premium", spinIsPremium}, {"Coins", winCoins}, {"Cash", winCash}};
    PlayerAccount::Instance()->ExecuteServerScript(
        "RewardSpin", arguments, Guarded([this](const Json& result) {
            auto& analytics = *GameEngineAnalytics::Instance();
            // The amounts are read before GrantDone, because configuring the next spin overwrites
            // them. A win of 500 coins is reported once with 500 as its value and once with 500 in
            // the event's name.
            if (winCoins > 0) {
                analytics.DesignEvent("Spin:WonCoins", static_cast<float>(winCoins));
                analytics.DesignEvent("Spin:WonCoins:" + std::to_string(winCoins));
            }
            if (winCash > 0) {
                analytics.DesignEvent("Spin:WonCash", static_cast<float>(winCash));
                analytics.DesignEvent("Spin:WonCash:" + std::to_string(winCash));
            }
            if (result.contains("Spins")) {
                // Has to come before GrantDone, whose UpdateAvailableSpin reads the account's
                // spins.
                PlayerAccount::Instance()->SpinGotConfiguration(ResultText(result["Spins"]));
            }
            granted = grantResult = true;
            GrantDone();
        }),
        Guarded([this](const GameEnginePlayerAccountErrorExecuteServerScript&) {
            granted = true;
            grantResult = false;
            GrantDone();
        }));
}

void WheelOfFortune::OnRewardPopupClosed() {
    if (!granted && menuWheel) menuWheel->ShowSpinner(std::nullopt);
}

void WheelOfFortune::GrantDone() {
    PlayerAccountProfile& user = PlayerAccount::Instance()->userProfile;
    currentCoins = user.coins();
    currentCash = user.cash();
    if (!menuWheel) return;
    menuWheel->HideSpinner();
    SetInteractable(menuWheel->buttonPrev, true);
    // After a failure the wheel keeps its configuration, and just the way back is opened again.
    if (grantResult) menuWheel->UpdateAvailableSpin();
}

// Halts without EndRotation, so an unfinished spin shows no reward and sends no request.
void WheelOfFortune::Stop() {
    if (audioSourceKnob) audioSourceKnob->Stop();
    if (audioSourceTurn) audioSourceTurn->Stop();
    speed = 0;
    wheelState = WheelState::Idle;
}

void WheelOfFortune::SetRotation(Node& node, float degrees) const {
    node.SetLocalRotation(FromEuler(0, 0, degrees));
}

// Glow

void WheelGlow::Play(std::string_view state) {
    glowing_ = state == "Glow";
    elapsed_ = 0;
    // Without a fade time, a state other than Glow goes dark at the next frame.
    fadeOut_ = 0;
}

// The time counts just for fading out; going to Glow starts the flash at once, as Play does.
void WheelGlow::CrossFade(std::string_view state, float seconds) {
    glowing_ = state == "Glow";
    elapsed_ = 0;
    fadeOut_ = seconds;
}

void WheelGlow::OnFrame() {
    if (!graphic) return;
    elapsed_ += Time::Delta(TimeBase::Unscaled);
    float alpha = 0;
    if (glowing_) {
        // A flash that settles into a soft shine.
        const float t = std::min(elapsed_ / pulseTime, 1.0f);
        // Starts at 1 and, once pulseTime is over, sways between 0.45 and 0.65.
        alpha = 0.55f + 0.45f * (1 - t) + 0.1f * std::sin(elapsed_ * 4);
    } else if (fadeOut_ > 0 && elapsed_ < fadeOut_) {
        // Fades from 0.6, about the level of the soft shine: over 0.3 seconds, the alpha is 0.3
        // after 0.15.
        alpha = 0.6f * (1 - elapsed_ / fadeOut_);
    }
    Color color = graphic->GetColor();
    color.a = std::clamp(alpha, 0.0f, 1.0f);
    graphic->SetColor(color);
}

}  // namespace dravelin
