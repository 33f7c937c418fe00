#include "economy/coins/panel_price_info.h"

namespace dravelin {

using namespace theme;

Element<PanelPriceInfo> AddPanelPriceInfo(Box parent, std::string caption) {
    const auto pill = parent.Pill().Named("PanelPriceInfo").Height(kTouchSize);
    auto& panel = pill.node().Add<PanelPriceInfo>();
    panel.labelText =
        pill.Padded(Insets::Symmetric(20, 0)).Label(std::move(caption), Type::Caption);
    pill.Icon(picture::kCoin);
    panel.labelPrice = pill.Label("0", Type::Number).Tinted(kGold);
    panel.coinMover = pill.node().Add<CoinMover>();
    return panel;
}

Element<PanelFeePrizeInfo> AddPanelFeePrizeInfo(Box parent) {
    const Area row = parent.Row(kSmallGap).Named("PanelFeePrizeInfo");
    auto& panel = row.node().Add<PanelFeePrizeInfo>();
    panel.panelFeeInfo = AddPanelPriceInfo(row, "FEE");
    panel.panelPrizeInfo = AddPanelPriceInfo(row, "PRIZE");
    return panel;
}

}  // namespace dravelin
