#pragma once

#include "data/items/reward_item.h"

namespace dravelin {

/// The game's own items. The catalog may keep one from players below a rank.
class ItemDefinition : public GameEngineRewardItem {
public:
    /// Orders the divisions of the quick game.
    int itemSortOrder = 0;

    bool CanPurchasableWithVirtualCurrency(Prices prices = nullptr,
                                           const CurrencyFilter& currencies = {}) const override;
    bool CanPurchaseItem(Prices prices = nullptr) const override;

private:
    bool IsRankReached() const;
};

}  // namespace dravelin
