#include <cmath>

#include "economy/wheel/menu_wheel_fortune.h"
#include "economy/wheel/wheel_of_fortune.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/ui_rect.h"
#include "platform/math/math.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kWheelSize = 400;
/// Of the knobs, from the middle; each stands on the edge between two slices.
constexpr float kKnobRadius = 186;
constexpr float kKnobSize = 20;
/// The flapper turns about a point just outside the knobs, over the top of the wheel.
constexpr float kStickPivotHeight = kKnobRadius + 18;
constexpr Vec2 kStickSize{34, 76};
constexpr float kStickPivot = 0.85f;
/// From the middle. The amount and its currency stay upright as the wheel turns, so on a slice at
/// the side they lie across it: the currency keeps inside the amount's reach.
constexpr float kValueDistance = 142;
constexpr float kTypeDistance = 84;
constexpr float kMoneySize = 150;
constexpr float kSideWidth = 300;

/// The slices take turns of these, on the free wheel and on the premium one.
constexpr Color kFreeColors[] = {kSky, kCoral, kLime, kGold};
constexpr Color kPremiumColors[] = {Color::Hex(0x7A3BD0), Color::Hex(0xFFC632),
                                    Color::Hex(0x4B1E94), Color::Hex(0xFFE680)};

Vec2 OnCircle(float radius, float degrees) {
    const float angle = glm::radians(degrees);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

/// Slice `index`, which points up when the wheel has turned back by `index` slices.
Handle<WheelPie> AddPie(Box wheel, int index) {
    const auto slice = wheel.Stack().Named("Pie" + std::to_string(index));
    slice.node().SetLocalRotation(FromEuler(0, 0, WheelOfFortune::kPieAngle * index));
    auto& pie = slice.node().Add<WheelPie>();
    const std::size_t tone = static_cast<std::size_t>(index) % std::size(kFreeColors);
    pie.imagePie = slice.Art("wheel/pie").Tinted(kFreeColors[tone]);
    pie.premiumColor = kPremiumColors[tone];
    pie.originalColor = kFreeColors[tone];
    pie.labelValue = slice.Label({}, Type::Number)
                         .Tinted(kNight)
                         .Centered()
                         .Pin(Align::Center, {72, 28}, {0, kValueDistance});
    pie.imageType = slice.Art(picture::kCoin).Pin(Align::Center, {36, 36}, {0, kTypeDistance});
    // On the edge to the next slice, half a slice on.
    const Vec2 knob = OnCircle(kKnobRadius, 90 + WheelOfFortune::kPieAngle / 2);
    pie.imageKnob = slice.Art("wheel/knob").Pin(Align::Center, {kKnobSize, kKnobSize}, knob);
    return pie;
}

Handle<WheelGlow> AddGlow(Box parent, float size, Color tint) {
    const auto rays = parent.Art(picture::kRays).Pin(Align::Center, {size, size}).Tinted(tint);
    auto& glow = rays.node().Add<WheelGlow>();
    glow.graphic = Handle<Graphic>(&*rays);
    return glow;
}

/// Stars around the wheel that shine while a premium spin is on offer.
Handle<Node> AddPremiumSparkles(Box stage) {
    const auto sparkles = stage.Stack().Named("ParticlesPremium");
    for (int i = 0; i < 8; ++i) {
        const Vec2 place = OnCircle(kWheelSize * 0.56f, 22.5f + 45.0f * i);
        const auto star = sparkles.Art(picture::kStar).Pin(Align::Center, {26, 26}, place);
        auto& twinkle = star.node().Add<WheelGlow>();
        twinkle.graphic = Handle<Graphic>(&*star);
        twinkle.pulseTime = 0.4f + 0.1f * static_cast<float>(i % 3);
        twinkle.Play("Glow");
    }
    return sparkles.node();
}

void AddWheel(WheelOfFortune& wheel, Box stage) {
    wheel.animatorGlow = AddGlow(stage, kWheelSize * 1.35f, kGold);
    wheel.particlesPremium = AddPremiumSparkles(stage);
    const auto turning = stage.Stack().Named("Wheel").Pin(Align::Center, {kWheelSize, kWheelSize});
    wheel.wheel = turning.node();
    for (int i = 0; i < WheelOfFortune::kPies; ++i) wheel.wheelPies.push_back(AddPie(turning, i));
    turning.Art("wheel/rim");
    stage.Art("wheel/hub").Pin(Align::Center, {92, 92});

    const auto stick = stage.Art("wheel/stick")
                           .Named("Stick")
                           .Pin(Align::Center, kStickSize, {0, kStickPivotHeight});
    UiRect::Of(stick.node()).SetPivot({0.5f, kStickPivot});
    wheel.stick = stick.node();
}

void AddSounds(WheelOfFortune& wheel, Node& node) {
    auto& knob = node.AddChild("AudioKnob").Add<AudioSource>(LoadAudioClip("ui/WheelKnob"));
    wheel.audioSourceKnob = knob;
    auto& turn = node.AddChild("AudioTurn").Add<AudioSource>(LoadAudioClip("ui/WheelTurn"));
    turn.loop = true;
    turn.volume = 0.6f;
    wheel.audioSourceTurn = turn;
    wheel.audioClipWin = LoadAudioClip("ui/Reward");
    wheel.audioPush = LoadAudioClip("ui/WheelPush");
    wheel.audioCoin = LoadAudioClip("ui/Coin");
}

}  // namespace

void BuildMenuWheelFortune(MenuWheelFortune& menu) {
    const Page page(menu, "WHEEL OF FORTUNE");
    menu.buttonPrev = page.Back([&menu] { menu.OnBackClicked(); });

    const auto body = page.Row(kGap).Grow();
    auto& wheel = body.node().Add<WheelOfFortune>();
    menu.wheelOfFurtune = wheel;
    wheel.menuWheel = menu;
    wheel.labelHeader = page.Title();
    wheel.spriteCoins = picture::kCoin;
    wheel.spriteCash = picture::kCash;
    wheel.moneySpriteLeftFree = picture::kCoins;
    wheel.moneySpriteRightFree = picture::kCash;
    wheel.moneySpriteLeftPremium = picture::kCashStack;
    wheel.moneySpriteRightPremium = picture::kCoins;
    AddSounds(wheel, body.node());

    const auto left = body.Column().Width(kSideWidth).Centered();
    wheel.moneyImageLeft = left.Art(picture::kCoins).Size(kMoneySize, kMoneySize);

    const auto stage = body.Stack().Grow();
    AddWheel(wheel, stage);

    const auto right = body.Column().Width(kSideWidth).Centered();
    wheel.labelHeaderSmall = right.Label({}, Type::Heading).Tinted(kGold).Centered();
    const auto action = right.Stack().Height(72);
    wheel.animatorButtonGlow = AddGlow(action, 180, kLime);
    wheel.buttonSpin = action
                           .Primary(
                               "SPIN", [&menu] { menu.PushClicked(false); }, icon::kRefresh)
                           .Pin(Align::Center, {220, 64})
                           .FocusFirst();
    wheel.imageSpin = right.Label("GOOD LUCK!", Type::Subheading).Centered().Height(40).Hidden();
    wheel.moneyImageRight = right.Art(picture::kCash).Size(kMoneySize, kMoneySize);
}

}  // namespace dravelin
