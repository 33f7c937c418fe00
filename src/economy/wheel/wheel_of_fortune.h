#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/canvas/graphics/graphic.h"
#include "platform/scene/node.h"
#include "protocol/spin_configuration.h"

namespace dravelin {

class AudioSource;
class Button;
class Image;
class MenuHeader;
class MenuWheelFortune;
class Text;
class WheelGlow;

/// One of the twelve slices: its colour, its amount, its currency and the knob at its edge.
class WheelPie : public Component {
public:
    Handle<Node> imageKnob;
    Handle<Text> labelValue;
    Handle<Image> imageType;
    Handle<Image> imagePie;
    /// Taken from `imagePie` when the slice is created.
    Color originalColor;
    Color premiumColor;

    void SetPremiumColor();
    void SetOriginalColor();

    void OnCreate() override;
    /// The amount and its currency stay upright on the screen however far the wheel has turned, so
    /// that a slice at the bottom reads as one at the top does.
    void OnLateFrame() override;
};

/// Stages a spin that the backend has decided: the wheel speeds up to a random top speed and brakes
/// so that it stops on the target slice, a little off its middle, while a flapper ticks over the
/// knobs. Then the reward popup shows the win and the backend pays it ("RewardSpin").
///
/// The wheel runs on the fixed frame of 1/60 s, so the braking distance worked out in advance is
/// the one travelled.
class WheelOfFortune : public Component {
public:
    enum class WheelState { Accelerating = 0, SlowDown = 1, Running = 2, Idle = 3 };

    /// Degrees per second.
    static constexpr float kLoopSpeed = 300;
    static constexpr float kBrakeSpeedStart = 200;
    static constexpr float kBrakeSpeedEnd = 30;
    /// Of one slice.
    static constexpr float kPieAngle = 30;
    static constexpr int kPies = 12;
    static constexpr float kStepTime = 1.0f / 60;
    /// Beside a grey spin button: why it cannot be pressed, and when it can again. A free spin
    /// comes every day; premium spins come only with the day and week passes that the shop sells.
    static constexpr std::string_view kNoSpinNote = "NO SPIN LEFT\nNEW FREE SPIN DAILY";
    static constexpr std::string_view kNoPremiumSpinNote =
        "NO PREMIUM SPIN LEFT\nDAY AND WEEK PASSES BRING MORE";
    /// With neither kind left: the free spin is the one that most players look for.
    static constexpr std::string_view kNoSpinsNote =
        "NO FREE SPIN LEFT\nNEW FREE SPIN DAILY\n\nNO PREMIUM SPIN LEFT\nDAY AND WEEK PASSES BRING "
        "MORE";

    // Set by the view

    Handle<MenuHeader> menuHeader;
    Handle<MenuWheelFortune> menuWheel;
    /// What turns.
    Handle<Node> wheel;
    std::vector<Handle<WheelPie>> wheelPies;
    /// The flapper, which turns about its upper end.
    Handle<Node> stick;
    Handle<WheelGlow> animatorGlow, animatorButtonGlow;
    AudioClipRef audioCoin, audioBankNote, audioPremium;
    Handle<Button> buttonSpin;
    /// Shown while a spin runs.
    Handle<Node> imageSpin;
    std::string spriteCoins, spriteCash;
    Handle<Text> labelHeader, labelHeaderSmall;
    Handle<Image> moneyImageLeft, moneyImageRight;
    std::string moneySpriteLeftFree, moneySpriteRightFree, moneySpriteLeftPremium,
        moneySpriteRightPremium;
    Handle<Node> particlesPremium;
    Handle<AudioSource> audioSourceKnob, audioSourceTurn;
    AudioClipRef audioClipWin, audioPush;

    // State

    int spinTarget = 0, lastSpinTarget = 0;
    /// Degrees per second, at the fixed step.
    float speed = 0, maxSpeed = 0, brakeSpeed = 0;
    /// The wheel's angle, negative as it turns clockwise.
    float rotationZ = 0;
    float rotationStick = 0;
    bool allowKnobSound = true;
    float timeSinceLastKnobSound = 0;
    float lastEndRotation = 0, destinationRotation = 0, rotationNeededToSlowDown = 0,
          overRotation = 0, sinHelper = 0;
    float stepTime = kStepTime;
    int winCoins = 0, winCash = 0;
    int initialCoins = 0, initialCash = 0, currentCoins = 0, currentCash = 0;
    int brakeSteps = 0;
    bool spinIsPremium = false;
    WheelState wheelState = WheelState::Idle;
    PlayerAccountSpinConfiguration spinConfiguration;
    bool hasConfiguration = false;
    bool granted = false, grantResult = false;

    /// Clears every slice's amount and currency.
    void InitWheel();
    void Configure(const PlayerAccountSpinConfiguration& configuration);
    /// Whether the shown configuration can be spun now.
    bool CanSpin() const;
    /// Starts a spin, only while the wheel stands and its configuration can spin.
    void PushClicked(bool spinAfterAbortClicked);
    void Stop();

    /// The degrees that the wheel turns while it brakes from `maxSpeed`; sets `brakeSteps`.
    float CalculateSlowDown();
    /// Of the knob nearest to the stick, seen from the stick.
    float GetAngleToNearestPie() const;

    void OnFrame() override;

private:
    void Reset();
    void CheckStartSlowDown();
    void StepBrake();
    void UpdateStick();
    void PlayKnobSound();
    void EndRotation();
    void SpinDone();
    void GrantDone();
    void OnRewardPopupClosed();
    void SetRotation(Node& node, float degrees) const;
};

/// A short pulse of light, as the wheel's and the spin button's "Glow", and back to "Default".
class WheelGlow : public Component {
public:
    Handle<Graphic> graphic;
    /// Seconds.
    float pulseTime = 0.8f;

    void Play(std::string_view state);
    void CrossFade(std::string_view state, float seconds);
    void OnFrame() override;

private:
    float elapsed_ = 1e9f;
    float fadeOut_ = 0;
    bool glowing_ = false;
};

}  // namespace dravelin
