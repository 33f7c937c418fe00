#include "economy/rewards/menu_reward_popup.h"
#include "economy/rewards/reward_menus.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/scene/scene.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr Vec2 kPopupSize{880, 0};
constexpr float kRowWidth = 148;
constexpr float kStageHeight = 132;
constexpr Vec2 kGlowSize{124, 124};

/// The stage of a row: the picture, over a glow that flashes as it appears, with the count on its
/// corner. Answers the stage, to put further glows on.
Box BuildRowFrame(Node& node, GameEngineRewardPopupNode& row) {
    const Box outer(node);
    const auto content = outer.Column(kSmallGap).Named("Content");
    row.panelContent = &content.node().Add<CanvasGroup>();
    const auto stage = content.Shape(RaisedStyle(Tone::Panel, kGap)).Height(kStageHeight);
    row.particleSystem = stage.Art(picture::kRays).Pin(Align::Center, kGlowSize).node();
    row.image = stage.Art().Stretch(Insets::All(kGap));
    row.label = content.Label({}, Type::Subheading).Centered().Height(48);
    return stage;
}

void BuildItemRow(Node& node) {
    auto& row = node.Add<GameEngineRewardPopupNode>();
    node.Add<LayoutElement>().SetFixed(kHorizontal, kRowWidth);
    // An amount says itself; only items carry a count.
    const auto badge =
        BuildRowFrame(node, row).Tag("", Tone::Coral).Pin(Align::TopRight, {56, 28}, {-6, -6});
    row.panelCount = badge.node();
    row.labelCount = badge;
}

void BuildCurrencyRow(Node& node) {
    auto& row = node.Add<GameEngineRewardPopupNodeCurrency>();
    node.Add<LayoutElement>().SetFixed(kHorizontal, kRowWidth);
    BuildRowFrame(node, row);
    // One glow serves every currency; the row picks it by its code.
    row.particleSystemCoin = row.particleSystem;
    row.particleSystemCash = row.particleSystem;
    row.particleSystemSpark = row.particleSystem;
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

    const auto stage = window.Stack().Height(kStageHeight + 56 + kGap);
    popup.particleSystemBackground =
        stage.Art(picture::kRays).Pin(Align::Center, {300, 300}).node();
    popup.listContent = stage.Row(kGap).Centered().node();

    const auto footer = window.Footer();
    popup.panelButtons = footer.node();
    const auto collect = footer.Primary("COLLECT", {}, icon::kCheck).Width(240);
    popup.buttonDefault = &EquipButton(collect);
    popup.labelButton = collect->label;
    BindKey(*collect, "UICancel");
    // A button fills the node that the popup makes for it.
    popup.buttonTemplate = [](Node& node) {
        node.Add<LayoutElement>().SetFixed(kHorizontal, 280);
        EquipButton(Box(node).Secondary("", {}));
    };

    popup.templateRewardsNode = [](Node& node) { BuildItemRow(node); };
    popup.templateRewardsNodeCurrency = [](Node& node) { BuildCurrencyRow(node); };
    popup.imageCoins = LoadTexture(picture::kCoins);
    popup.imageCash = LoadTexture(picture::kCashStack);
    popup.imageEnergy = LoadTexture(picture::kEnergy);
    popup.imageSpin = LoadTexture(picture::kSpin);
    popup.imageXP = LoadTexture(picture::kStar);
    popup.audioClipAnimated = LoadAudioClip("ui/Reward");
}

}  // namespace dravelin
