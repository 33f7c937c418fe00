#include "economy/rewards/menu_reward_popup.h"
#include "economy/rewards/reward_menus.h"
#include "economy/shop/shop_nodes.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/clipper.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/particles/particle_graphic.h"
#include "platform/scene/scene.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"
#include "ui/widgets/play_audio_animation_event.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr Vec2 kPopupSize{880, 0};
constexpr float kRowWidth = 148;
constexpr float kCharacterWidth = 188;
constexpr float kStageHeight = 132;
constexpr float kLabelHeight = 48;
constexpr float kAttributeHeight = 22;
constexpr int kAttributeRows = 3;
/// Room for the tallest row, a character's card with its attributes.
constexpr float kListHeight =
    kStageHeight + kLabelHeight + kAttributeRows * (kAttributeHeight + 4) + 2 * kSmallGap;
/// A row of a picture and its text.
constexpr Vec2 kRowSize{kRowWidth, kStageHeight + kSmallGap + kLabelHeight};

constexpr std::string_view kItemSound = "ui/Reveal";
constexpr std::string_view kCurrencySound = "ui/Coin";

/// A burst that plays once, when the row starts it.
ParticleEffect Burst(std::string_view art, int count) {
    return {
        .playOnEnable = false,
        .timeBase = TimeBase::Unscaled,
        .duration = 1.5f,
        .loop = false,
        .bursts = {{0, count}},
        .maxParticles = count,
        .shape = EmitterShape::Ball,
        .extent = Vec3(18, 18, 0),
        .colorOverLife = {{0.7f, kWhite}, {1, kWhite.WithAlpha(0)}},
        .texture = LoadTexture(art),
    };
}

/// Coins leap out of the picture, spinning on edge, and fall back.
ParticleEffect CoinBurst() {
    ParticleEffect coins = Burst(picture::kCoin, 12);
    coins.spread = 40;
    coins.speed = {260, 420};
    coins.gravity = Vec3(0, -900, 0);
    coins.lifetime = {0.8f, 1.1f};
    coins.size = {20, 28};
    coins.tumble = {-540, 540};
    return coins;
}

/// Notes flutter up and drift down.
ParticleEffect CashBurst() {
    ParticleEffect cash = Burst(picture::kCash, 9);
    cash.spread = 60;
    cash.speed = {200, 320};
    cash.gravity = Vec3(0, -420, 0);
    cash.drag = 1.5f;
    cash.lifetime = {0.9f, 1.3f};
    cash.size = {26, 34};
    cash.aspect = 0.55f;
    cash.angle = {-30, 30};
    cash.spin = {-160, 160};
    cash.tumble = {-300, 300};
    return cash;
}

/// Stars spring out all round and shrink away.
ParticleEffect SparkBurst() {
    ParticleEffect sparks = Burst("effects/star", 16);
    sparks.spread = 180;
    sparks.speed = {140, 280};
    sparks.drag = 3;
    sparks.lifetime = {0.5f, 0.8f};
    sparks.size = {10, 20};
    sparks.sizeOverLife = {{0, 0.4f}, {0.15f, 1}, {1, 0.2f}};
    sparks.angle = {0, 360};
    sparks.spin = {-240, 240};
    sparks.colors = {kGold, kWhite, Color::Hex(0xFFF09A)};
    sparks.blend = Blend::Additive;
    return sparks;
}

/// Sparkles rising slowly over the whole stage, for as long as the popup is animated.
ParticleEffect BackgroundSparkles() {
    return {
        .timeBase = TimeBase::Unscaled,
        .prewarm = true,
        .rate = 18,
        .maxParticles = 64,
        .shape = EmitterShape::Box,
        .extent = Vec3(340, 90, 0),
        .spread = 25,
        .lifetime = {1.4f, 2.2f},
        .speed = {18, 40},
        .size = {8, 18},
        .sizeOverLife = {{0, 0}, {0.3f, 1}, {1, 0}},
        .angle = {0, 360},
        .spin = {-90, 90},
        .colors = {kGold, kWhite, Color::Hex(0xFFE58A)},
        .colorOverLife = {{0, kWhite.WithAlpha(0)},
                          {0.3f, kWhite.WithAlpha(0.85f)},
                          {1, kWhite.WithAlpha(0)}},
        .texture = LoadTexture("effects/star"),
        .blend = Blend::Additive,
    };
}

/// Plays on the row's picture and no further, so that it hides neither the row's name and amount
/// below nor its neighbours.
Handle<ParticleEmitter> AddBurst(const Box& stage, std::string name, ParticleEffect effect) {
    Node& holder = stage.Stack().Stretch().Named(std::move(name)).node();
    holder.Add<Clipper>();
    return &AddCanvasParticles(holder, std::move(effect));
}

void AddSound(Node& node, std::string_view sound) {
    node.Add<GameEnginePlayAudioAnimationEvent>().audioClip = LoadAudioClip(sound);
}

/// The stage of a row: the picture, with the count on its corner and the burst over it. Answers
/// the content and the stage.
std::pair<Box, Box> BuildRowFrame(Node& node, GameEngineRewardPopupNode& row) {
    const Box outer(node);
    const auto content = outer.Column(kSmallGap).Named("Content");
    row.panelContent = &content.node().Add<CanvasGroup>();
    const auto stage = content.Shape(RaisedStyle(Tone::Panel, kGap)).Height(kStageHeight);
    row.image = stage.Art().Stretch(Insets::All(kGap));
    row.label = content.Label({}, Type::Subheading).Centered().Height(kLabelHeight);
    return {content, stage};
}

void AddBadge(const Box& stage, GameEngineRewardPopupNode& row) {
    const auto badge = stage.Tag("", Tone::Coral).Pin(Align::TopRight, {56, 28}, {-6, -6});
    row.panelCount = badge.node();
    row.labelCount = badge;
}

template <class Kind>
Kind& BuildItemRow(Node& node) {
    auto& row = node.Add<Kind>();
    node.Add<LayoutElement>().SetFixed(kRowSize);
    const Box stage = BuildRowFrame(node, row).second;
    // An amount says itself; only items carry a count.
    AddBadge(stage, row);
    row.particleSystem = AddBurst(stage, "Sparks", SparkBurst());
    AddSound(node, kItemSound);
    return row;
}

void BuildCharacterRow(Node& node) {
    auto& row = node.Add<RewardPopupCharacter>();
    node.Add<LayoutElement>().SetFixed({kCharacterWidth, kListHeight});
    const Box outer(node);
    const auto content = outer.Column(kSmallGap).Named("Content");
    row.panelContent = &content.node().Add<CanvasGroup>();
    const auto card = content.Shape(RaisedStyle(Tone::Panel, kGap)).Height(kStageHeight);
    row.imageCard = card.Art().Stretch(Insets::All(4));
    row.image = card.Art().Stretch(Insets::All(kGap));
    AddBadge(card, row);
    row.label = content.Label({}, Type::Subheading).Centered().Height(kLabelHeight);
    row.panelAttributes = content.Column(4).Named("Attributes").node();
    row.panelAttributeTemplate = BuildCharacterAttributeRow;
    row.particleSystem = AddBurst(card, "Sparks", SparkBurst());
    AddSound(node, kItemSound);
}

void BuildCurrencyRow(Node& node) {
    auto& row = node.Add<GameEngineRewardPopupNodeCurrency>();
    node.Add<LayoutElement>().SetFixed(kRowSize);
    const Box stage = BuildRowFrame(node, row).second;
    row.particleSystemCoin = AddBurst(stage, "Coins", CoinBurst());
    row.particleSystemCash = AddBurst(stage, "Cash", CashBurst());
    row.particleSystemSpark = AddBurst(stage, "Sparks", SparkBurst());
    AddSound(node, kCurrencySound);
}

RewardButton& EquipButton(Element<PushButton> pushed) {
    auto& button = pushed.node().Add<RewardButton>();
    button.button = pushed;
    button.labelText = pushed->label;
    pushed->onClick.Subscribe(button, [&button] {
        if (button.onClicked) button.onClicked(button);
    });
    return button;
}

}  // namespace

void BuildMenuRewardPopup(GameEngineRewardPopup& popup) {
    popup.dontShowNewsFeed = true;
    const Popup window(popup, "REWARD", kPopupSize, Tone::Gold);
    popup.labelHeader = window.Title();
    popup.labelTitle = window.Label({}, Type::Heading).Centered();
    popup.labelDescription = window.Label({}, Type::Body).Centered().Tinted(kQuiet);

    // As tall as the tallest row, whose pictures line up along the top.
    const auto stage = window.Row(0).Centered().Named("Stage");
    Node& background = stage.Stack().Pin(Align::Center, {300, 300}).Named("Background").node();
    popup.particleSystemBackground = &AddCanvasParticles(background, BackgroundSparkles());
    Box(background).Art(picture::kRays).Stretch();
    popup.listContent = stage.Row(kGap).Aligned(Align::Top).node();

    const auto footer = window.Footer();
    popup.panelButtons = footer.node();
    const auto collect = footer.Primary("COLLECT", {}, icon::kCheck).Width(240);
    popup.buttonDefault = &EquipButton(collect);
    popup.labelButton = collect->label;
    BindKey(*collect, "UICancel");
    // A button fills the node that the popup makes for it.
    // A button that stands in for COLLECT is the popup's one main action, and looks it.
    popup.buttonTemplate = [&popup](Node& node) {
        node.Add<LayoutElement>().SetFixed(kHorizontal, 280);
        const bool alone = !popup.buttonDefault || !popup.buttonDefault->GetNode().IsActiveSelf();
        EquipButton(alone ? Box(node).Primary("", {}) : Box(node).Secondary("", {}));
    };

    popup.templateRewardsNode = [](Node& node) { BuildItemRow<GameEngineRewardPopupNode>(node); };
    popup.templateRewardsNodeCurrency = [](Node& node) { BuildCurrencyRow(node); };
    popup.imageCoins = LoadTexture(picture::kCoins);
    popup.imageCash = LoadTexture(picture::kCashStack);
    popup.imageEnergy = LoadTexture(picture::kEnergy);
    popup.imageSpin = LoadTexture(picture::kSpin);
    popup.imageXP = LoadTexture(picture::kStar);
    popup.audioClipAnimated = LoadAudioClip("ui/Reward");

    // The rows that an item's definition may ask for by name.
    RegisterTemplate("RewardPopupCharacter", BuildCharacterRow);
    RegisterTemplate("RewardPopupDivision",
                     [](Node& node) { BuildItemRow<RewardPopupDivision>(node); });
    RegisterTemplate("RewardPopupTrophy",
                     [](Node& node) { BuildItemRow<RewardPopupTrophy>(node); });
}

}  // namespace dravelin
