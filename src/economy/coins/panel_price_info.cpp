#include "economy/coins/panel_price_info.h"

#include "framework/helpers/numbers.h"

namespace dravelin {

void PanelPriceInfo::SetPrice(int coins) {
    price = coins;
    labelPrice->SetText(GroupedByThousands(coins));
}

void PanelPriceInfo::Pay(int coins, MenuHeader* /*menuHeader*/,
                         std::function<void()> onPayoutFinished, bool /*showCoins*/,
                         bool /*reduceMoney*/) {
    SetPrice(coins);
    if (onPayoutFinished) After(0, std::move(onPayoutFinished));
}

}  // namespace dravelin
