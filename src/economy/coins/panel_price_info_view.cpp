#include "economy/coins/panel_price_info.h"
#include "platform/canvas/layout/line_layout.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {

using namespace theme;

namespace {
constexpr float kVersusWidth = 28;
constexpr float kCrestWidth = 36;
constexpr float kTeamLineGap = 2;
/// Narrower than a pill's own, so that a four-figure prize keeps its size.
constexpr Insets kPillInsets = Insets::Symmetric(kSmallGap, 0);
constexpr float kCaptionedAmountGap = 4;

/// A narrow pill of a daily game's card: the caption and the amount in gold, without the coin,
/// so that both pills keep their words on the card's width.
Element<PanelPriceInfo> AddCaptionedAmount(Box row, std::string caption) {
    const float height = StyleOf(Type::Caption).size * 1.2f + kGap;
    const auto pill = row.Pill().Named("PanelPriceInfo").Height(height).Padded(kPillInsets);
    pill.node().Get<RowLayout>()->SetSpacing(kCaptionedAmountGap);
    auto& panel = pill.node().Add<PanelPriceInfo>();
    panel.labelText = pill.Label(std::move(caption), Type::Caption).Tinted(kQuiet);
    panel.labelPrice = pill.Label("0", Type::Strong).Tinted(kGold);
    return panel;
}

}  // namespace

Element<PanelPriceInfo> AddPanelPriceInfo(Box parent, std::string caption, FlyingCoins coins,
                                          Type type) {
    const float coinSize = StyleOf(type).size * 1.2f;
    const auto pill = parent.Pill().Named("PanelPriceInfo").Centered().Height(coinSize + kGap);
    auto& panel = pill.Padded(Insets::Symmetric(kGap, 0)).node().Add<PanelPriceInfo>();
    panel.labelText = pill.Label(std::move(caption), Type::Caption);
    panel.imageCoin = pill.Icon(picture::kCoin, coinSize);
    panel.labelPrice = pill.Label("0", type).Tinted(kGold).Centered();
    if (coins == FlyingCoins::Yes) panel.coinMover = AddCoinMover(pill.node());
    return panel;
}

Element<PanelFeePrizeInfo> AddPanelFeePrizeInfo(Box parent) {
    const Area row = parent.Row(kSmallGap).Named("PanelFeePrizeInfo");
    auto& panel = row.node().Add<PanelFeePrizeInfo>();
    panel.panelFeeInfo = AddPanelPriceInfo(row, "FEE");
    panel.panelPrizeInfo = AddPanelPriceInfo(row, "PRIZE", FlyingCoins::No);
    return panel;
}

Element<PanelDailyGame> AddPanelDailyGame(Box parent) {
    const Area column = parent.Column(kSmallGap).Named("PanelDailyGame");
    auto& panel = column.node().Add<PanelDailyGame>();

    // One line for each team, so that a long name has the width of the card.
    const Area fixture = column.Row(kSmallGap).Grow();
    fixture.Label("VS", Type::Subheading).Centered().Width(kVersusWidth);
    const Area teams = fixture.Column(kTeamLineGap).Grow();
    const auto addTeam = [&teams](Handle<GameEngineSpriteResource>& logo, Handle<Text>& name) {
        const Area team = teams.Row(kSmallGap).Grow();
        logo = team.Art().Width(kCrestWidth).node().Add<GameEngineSpriteResource>();
        // A long team name takes two lines where the card is taller, as on a 4:3 screen.
        name = team.Label({}, Type::Strong).Grow().Verbatim().Wrapped();
    };
    addTeam(panel.imageTeamHome, panel.labelTeamHome);
    addTeam(panel.imageTeamAway, panel.labelTeamAway);

    const Area prices = column.Row(kSmallGap).Centered();
    panel.panelPriceInfoFee = AddCaptionedAmount(prices, "FEE");
    panel.panelPriceInfoPrize = AddCaptionedAmount(prices, "PRIZE");
    return panel;
}

}  // namespace dravelin
