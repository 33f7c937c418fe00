#pragma once

#include "economy/coins/coin_mover.h"
#include "ui/theme/box.h"

namespace dravelin {

class MenuHeader;

/// A fee or a prize in coins.
class PanelPriceInfo : public Component {
public:
    Handle<Text> labelText, labelPrice;
    Handle<CoinMover> coinMover;
    int price = 0;

    void SetPrice(int coins);
    /// Shows the amount without counting up to it.
    void Pay(int coins, MenuHeader* menuHeader, std::function<void()> onPayoutFinished,
             bool showCoins, bool reduceMoney);
};

class PanelFeePrizeInfo : public Component {
public:
    Handle<PanelPriceInfo> panelFeeInfo, panelPrizeInfo;
};

/// A pill with the caption, a coin and the amount.
theme::Element<PanelPriceInfo> AddPanelPriceInfo(theme::Box parent, std::string caption);
theme::Element<PanelFeePrizeInfo> AddPanelFeePrizeInfo(theme::Box parent);

}  // namespace dravelin
