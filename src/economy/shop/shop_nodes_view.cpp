#include <map>

#include "economy/shop/shop_item_offer.h"
#include "economy/shop/shop_nodes.h"
#include "economy/shop/shop_panel.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/particles/particle_graphic.h"
#include "platform/scene/scene.h"
#include "ui/focus/focusable.h"
#include "ui/theme/theme.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {

using namespace theme;

GameEngineShopItemPanelAttribute& BuildCharacterAttributeRow(Node& parent) {
    const auto bar = Box(parent).AttributeBar({}, 0, Tone::Sky).Height(22);
    auto& panel = bar.node().Add<PanelAttributeCharacter>();
    panel.label = bar.node().Children().front()->Get<Text>();
    panel.bar = bar;
    panel.labelValue = bar.Label({}, Type::Caption).Width(40).Aligned(Align::Right);
    return panel;
}

namespace {

constexpr float kNodeWidth = 236;
constexpr float kPreviewHeight = 132;
constexpr float kHintHeight = 24;
constexpr float kNoticeHeight = 40;
/// What the information button of a card sounds like.
constexpr std::string_view kInfoSound = "ui/Info";

/// A button of a node, with its hint above it: a price, a notice such as YOURS, or a hint alone.
template <class Button>
GameEngineShopItemPurchasableButton& AddNodeButton(Element<Button> control, Box hintOver) {
    auto& button = control.node().template Add<GameEngineShopItemPurchasableButton>();
    button.labelHint = hintOver.Label({}, Type::Caption).Centered().Height(kHintHeight).Hidden();
    return button;
}

/// A pill that says something about the item, as YOURS or the time that is left.
GameEngineShopItemPurchasableButton& AddNotice(Box column, std::string name, Tone tone) {
    const auto pill =
        column.Shape(SurfaceStyle(tone, kRound)).Named(std::move(name)).Height(kNoticeHeight);
    pill.node().Add<ColumnLayout>(0);
    auto& button = pill.node().Add<GameEngineShopItemPurchasableButton>();
    button.labelHint = pill.Label({}, Type::Strong).Centered().Grow();
    return button;
}

template <class NodeKind>
struct Frame {
    NodeKind& node;
    Box column;
    Box stage;
};

/// The card of every kind: name, picture, sales tag, the notices and the price at its foot.
/// A picture that grows takes some of the card's spare height on a taller screen, rather than leave
/// it all between the figures and the price. Only a card without a sentence under its picture has
/// such height to spare.
/// `leastPicture` is the least height of a picture that grows.
template <class NodeKind>
Frame<NodeKind> AddFrame(Node& parent, bool pictureGrows = false,
                         float leastPicture = kPreviewHeight) {
    const Box list(parent);
    const auto card = list.Panel().Width(kNodeWidth).Named("ShopItem");
    auto& node = card.node().template Add<NodeKind>();
    card.node().template Add<CanvasGroup>();
    node.imageBackround = card.Art().Stretch();
    node.imageBackround->GetNode().MoveToFirst();

    node.labelName = card.Label({}, Type::Heading).Centered().Height(34);
    const auto stage = card.Stack();
    if (pictureGrows) {
        stage.Grow().node().GetOrAdd<LayoutElement>().SetMin(kVertical, leastPicture);
    } else {
        stage.Height(kPreviewHeight);
    }
    node.imagePreview = stage.Art();
    node.labelImageText = stage.Label({}, Type::Subheading).Centered().Hidden();
    const auto tag = stage.Tag({}, Tone::Coral).Pin(Align::TopRight, {120, 28});
    node.panelSalesText = tag.node();
    node.labelSalesText = tag;
    const auto tag2 = stage.Tag({}, Tone::Sky).Pin(Align::BottomLeft, {120, 28});
    node.panelSalesText2 = tag2.node();
    node.labelSalesText2 = tag2;
    node.labelDescription = card.Label({}, Type::Note).Centered().Hidden();
    return {node, card, stage};
}

/// The foot of a purchasable card: the notices, the lock and the price.
/// A card whose picture grows takes the line over its count of uses into its flow, from the
/// picture's height: the count stands right under the attribute rows, with no room between them.
template <class NodeKind>
void AddPurchaseFoot(Frame<NodeKind>& frame, bool noteInFlow = false) {
    NodeKind& node = frame.node;
    const Box column = frame.column;
    column.Spacer();
    if (noteInFlow) {
        node.labelOutOfReachOverUses =
            column.Label({}, Type::Caption).Tinted(kCoral).Centered().Height(kHintHeight).Hidden();
    }
    node.buttonConsumable = AddNotice(column, "Uses", Tone::Teal);
    node.buttonOwn = AddNotice(column, "Own", Tone::Green);

    const auto locked = column.Pill().Named("Locked").Centered();
    locked.Icon(icon::kLock, 28).Tinted(kGold);
    node.labelLockedText = locked.Label({}, Type::Strong);
    node.panelLocked = locked.node();

    const auto hint = column.Label({}, Type::Caption).Centered().Height(kHintHeight).Hidden();
    const auto price =
        column.PriceButton("0", picture::kCoin, [&node] { node.OnPurchaseClicked(); });
    auto& button = price.node().template Add<GameEngineShopItemPurchasableButton>();
    button.labelHint = hint;
    // Just over the price, which stands at the card's foot, or over the count of uses above it;
    // out of the card's flow, so that it takes no room from the description, and out of the
    // price's group, so that it does not fade with it.
    const auto outOfReach = [&column](float above) -> Handle<Text> {
        return column.Label({}, Type::Caption)
            .Tinted(kCoral)
            .Centered()
            .Pin(Align::Bottom, {kNodeWidth - 2 * kGap, kHintHeight}, {0, kGap + above})
            .Hidden();
    };
    node.labelOutOfReach = outOfReach(kButtonHeight);
    if (!noteInFlow) {
        node.labelOutOfReachOverUses = outOfReach(kButtonHeight + kSmallGap + kNoticeHeight);
    }
    // The button's own group shows its disabled look, so the fade of a price out of reach goes
    // on its plate.
    button.canvasGroup = &price->face->GetNode().template GetOrAdd<CanvasGroup>();
    // On the caption's node, which hides alone when there is no price.
    auto& amount =
        price->label->GetNode().template Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    amount.labelValue = price->label;
    amount.imageCurrency = price->icon;
    button.price = amount;
    node.buttonPurchase = button;
    node.buttonAction = price;
    node.buttons = {node.buttonPurchase, node.buttonConsumable, node.buttonOwn};
}

/// The information button in the corner of the picture, and the panel over the picture that it
/// opens where no popup can show what the item holds.
template <class NodeKind>
void AddInfoButton(Frame<NodeKind>& frame) {
    NodeKind& node = frame.node;
    const auto info = frame.stage.Shape(SunkenStyle(kControlRadius)).Stretch().Named("Info");
    // The header stands beside the information button in the corner, and the sentence has the
    // panel's whole width below them, which it needs for three lines where text is larger, as on
    // a 4:3 screen.
    const auto lines = info.Column(0).Stretch({8, 0, 8, 6});
    const auto head = lines.Row(4).Height(kTouchSize);
    head.Spacer().Width(kTouchSize - 8);
    node.labelInfoPanelHeader = head.Label({}, Type::Strong).Centered().Grow();
    node.labelInfoPanelText = lines.Label({}, Type::Note).Centered().Grow();
    node.panelInfo = info.node();
    info.node().SetActive(false);
    node.buttonInfo = frame.stage.IconButton(icon::kInfo, [&node] { node.OnInfoClicked(); })
                          .Pin(Align::TopLeft, {kTouchSize, kTouchSize})
                          .node();
    node.audioClipInfo = kInfoSound;
}

GameEngineShopItem& BuildPurchasable(Node& parent) {
    auto frame = AddFrame<ShopItemPurchasable>(parent);
    AddPurchaseFoot(frame);
    return frame.node;
}

/// A burst of gold stars, once each time it is switched on.
ParticleEffect OwnSparkles() {
    return {.timeBase = TimeBase::Unscaled,
            .loop = false,
            .bursts = {{0, 14}},
            .shape = EmitterShape::Box,
            .extent = {20, 8, 0},
            .spread = 180,
            .flat = true,
            .lifetime = {0.4f, 0.8f},
            .speed = {80, 160},
            .drag = 2,
            .size = {10, 18},
            .sizeOverLife = {{0, 1}, {1, 0}},
            .spin = {-180, 180},
            .colors = {kGold},
            .texture = LoadTexture(picture::kStar)};
}

GameEngineShopItem& BuildCharacter(Node& parent) {
    // The picture gives up the room that the line over the count of copies owned takes.
    auto frame = AddFrame<ShopItemCharacter>(parent, true, kPreviewHeight - kHintHeight - kGap);
    ShopItemCharacter& node = frame.node;
    // The count of those bought and not yet in a team, as "2 TO DEPLOY".
    const auto own = frame.stage.Tag({}, Tone::Lime).Pin(Align::BottomRight, {120, 28});
    Box(own.node()).Label("TO DEPLOY", Type::Caption).Tinted(ColorsOf(Tone::Lime).ink);
    node.areaOwn = own.node();
    node.labelOwnCount = own;
    const auto sparkles =
        frame.stage.Stack().Named("ParticleOwn").Pin(Align::BottomRight, {56, 28});
    AddCanvasParticles(sparkles.node(), OwnSparkles());
    sparkles.node().SetActive(false);
    node.particleOwn = sparkles.node();
    node.panelAttributes = frame.column.Column(4).Named("Attributes").node();
    node.attributeTemplate = BuildCharacterAttributeRow;
    AddPurchaseFoot(frame, /*noteInFlow=*/true);
    auto& deployed = AddNotice(frame.column, "Deployed", Tone::Sky);
    deployed.labelHint->SetText("IN YOUR TEAM");
    node.areaDeployed = deployed.GetNode();
    deployed.GetNode().SetActive(false);
    return node;
}

GameEngineShopItem& BuildCharacterPack(Node& parent) {
    auto frame = AddFrame<ShopItemCharacterPack>(parent);
    ShopItemCharacterPack& node = frame.node;
    AddInfoButton(frame);
    node.labelDescription->GetNode().SetActive(true);
    const auto stats = frame.column.Row(kSmallGap).Named("Stats").Height(56);
    node.panelStats = stats.node();
    const auto figure = [&stats](std::string caption, Handle<Node>& panel, Handle<Text>& value) {
        const auto plate = stats.Shape(SunkenStyle(kControlRadius)).Grow();
        const auto column = plate.Column(0).Stretch(Insets::Symmetric(4, 4));
        value = column.Label({}, Type::Number).Tinted(kGold).Centered().Grow();
        column.Label(std::move(caption), Type::Caption).Centered().Height(18);
        panel = plate.node();
    };
    figure("GK", node.panelStatsGoal, node.labelStatsValueGoal);
    figure("MID", node.panelStatsDef, node.labelStatsValueDef);
    figure("FWD", node.panelStatsOff, node.labelStatsValueOff);
    AddPurchaseFoot(frame);
    return node;
}

GameEngineShopItem& BuildCurrency(Node& parent) {
    auto frame = AddFrame<ShopItemPurchasableCurrency>(parent);
    ShopItemPurchasableCurrency& node = frame.node;
    node.imageCurrencyStack = frame.stage.Icon({}, 40).Pin(Align::BottomLeft, {40, 40}).Hidden();
    const auto amounts = frame.column.Row(4).Named("Amounts").Height(28).Centered();
    node.labelBaseCoins = amounts.Label({}, Type::Caption);
    node.labelFree = amounts.Label({}, Type::Strong).Tinted(kLime);
    node.labelTotalCoins = amounts.Label({}, Type::Strong).Tinted(kGold);
    AddPurchaseFoot(frame);
    return node;
}

GameEngineShopItem& BuildPass(Node& parent) {
    // The picture grows, so that the information panel over it has room for its sentence where
    // text is larger, as on a 4:3 screen.
    auto frame = AddFrame<ShopItemPurchasablePass>(parent, true);
    ShopItemPurchasablePass& node = frame.node;
    AddInfoButton(frame);
    node.labelDescription->GetNode().SetActive(true);
    const auto first = frame.column.Tag({}, Tone::Gold).Hidden();
    node.panelSalesText1 = first.node();
    node.labelSalesText1 = first;
    const auto third = frame.column.Tag({}, Tone::Violet).Hidden();
    node.panelSalesText3 = third.node();
    node.labelSalesText3 = third;
    AddPurchaseFoot(frame);
    return node;
}

/// One way of an offer: its sign and what it asks of the player, above the node's button.
Handle<GameEngineShopItemPurchasableButton> AddWay(Box column, std::string_view art,
                                                   std::string text, float height = 32) {
    // Not a button of its own: the card's one button below it takes the tap.
    const auto row = column.Row(kSmallGap).Centered().Height(height);
    row.Icon(art, 28).Tinted(kSky);
    auto& way = row.node().Add<GameEngineShopItemPurchasableButton>();
    way.labelHint = row.Label(std::move(text), Type::Strong);
    row.node().SetActive(false);
    return way;
}

}  // namespace

GameEngineShopItem& BuildShopItemOffer(Node& parent) {
    auto frame = AddFrame<GameEngineShopItemOffer>(parent);
    GameEngineShopItemOffer& node = frame.node;
    node.labelDescription->GetNode().SetActive(true);
    const auto bringing = frame.column.Pill().Centered().Height(36);
    auto& amount = bringing.node().Add<GameEnginePlayerAccountCurrencyLabelRepresentation>();
    amount.imageCurrency = bringing.Icon(picture::kCoin, 28);
    amount.labelValue = bringing.Label({}, Type::Number).Tinted(kGold);
    node.price = amount;
    // The description takes the room that the purchasable cards leave to their notices.
    Element<Text>(*node.labelDescription).Grow();

    const Box column = frame.column;
    node.buttonVideo = AddWay(column, icon::kVideo, "WATCH A VIDEO");
    node.buttonLikeFacebook = AddWay(column, icon::kShare, "LIKE US");
    node.buttonTwitter = AddWay(column, icon::kShare, "FOLLOW US");
    node.buttonRate = AddWay(column, icon::kStar, "RATE THE GAME");
    node.buttonOfferwall = AddWay(column, icon::kGift, "FREE OFFERS");
    node.buttonLinkFacebook = AddWay(column, icon::kProfile, "LOGIN");
    // Its wait takes two lines.
    // Two lines, "NEXT IN" over the wait, at their least size on a 4:3 screen.
    node.buttonGrantable = AddWay(column, icon::kGift, {}, 44);
    node.buttons = {node.buttonVideo,    node.buttonLikeFacebook, node.buttonTwitter,
                    node.buttonRate,     node.buttonOfferwall,    node.buttonLinkFacebook,
                    node.buttonGrantable};
    const auto action = column.Primary("FREE", [&node] { node.OnButtonClicked(); });
    // A gift that is not back yet switches the button off, and the arrows still reach it.
    action.node().GetOrAdd<GameEngineFocusable>().selectableIfNotInteractable = true;
    node.buttonAction = action;
    return node;
}

namespace {

const std::map<std::string, ShopNodeTemplate, std::less<>>& Templates() {
    static const std::map<std::string, ShopNodeTemplate, std::less<>> templates{
        {"ShopItemPurchasable", BuildPurchasable},
        {"ShopItemCharacter", BuildCharacter},
        {"ShopItemCharacterPack", BuildCharacterPack},
        {"ShopItemPurchasableCurrency", BuildCurrency},
        {"ShopItemPurchasablePass", BuildPass},
        {"ShopItemOffer", BuildShopItemOffer},
    };
    return templates;
}

}  // namespace

const ShopNodeTemplate* FindShopNodeTemplate(std::string_view name) {
    const auto& templates = Templates();
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

}  // namespace dravelin
