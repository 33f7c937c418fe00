#pragma once

#include <string_view>

#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "protocol/records.h"

namespace dravelin {

struct GameEngineStoreItemPrices;

/// An amount of a virtual currency, with that currency's picture.
class GameEnginePlayerAccountCurrencyLabelRepresentation : public Component {
public:
    Handle<Text> labelValue;
    /// Optional, on a node of its own: that is hidden for an unknown currency.
    Handle<Image> imageCurrency;
    /// Prefers the picture of a pile.
    bool showStack = false;

    void SetVirtualCurrency(std::string_view currencyCode, int amount);
    void SetVirtualCurrency(const GameEngineStoreItemPrices& virtualPrices);
    /// Of several, it shows the one that the account lists last.
    void SetVirtualCurrency(const CurrencyAmounts& amounts);
};

}  // namespace dravelin
