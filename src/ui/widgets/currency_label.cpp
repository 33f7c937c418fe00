/*
 * Writes an amount and its currency's picture into a label; the overloads for prices and for
 * several amounts both end in the one that takes a code and an int.
 */
#include "ui/widgets/currency_label.h"

#include "account/player_account.h"
#include "data/items/store_item_prices.h"
#include "framework/helpers/numbers.h"

namespace dravelin {

using CurrencyLabel = GameEnginePlayerAccountCurrencyLabelRepresentation;

void CurrencyLabel::SetVirtualCurrency(std::string_view currencyCode, int amount) {
    labelValue->SetText(GroupedByThousands(amount));
    // The number is already set here, so a label without a picture still shows its amount.
    if (!imageCurrency) return;
    const auto* currency = PlayerAccount::Instance()->GetCurrencyConfiguration(currencyCode);
    imageCurrency->GetNode().SetActive(currency != nullptr);
    if (!currency) return;
    imageCurrency->SetTexture(showStack && currency->spriteStack ? currency->spriteStack
                                                                 : currency->sprite);
}

void CurrencyLabel::SetVirtualCurrency(const GameEngineStoreItemPrices& virtualPrices) {
    SetVirtualCurrency(virtualPrices.purchaseCurrencyID, virtualPrices.purchasePrice);
}

void CurrencyLabel::SetVirtualCurrency(const CurrencyAmounts& amounts) {
    // Each match overwrites the one before. If no code matches, nothing is touched and the label
    // keeps its earlier text and picture.
    for (const auto& currency : PlayerAccount::Instance()->currencyConfiguration) {
        for (const auto& [code, amount] : amounts) {
            if (code == currency.shortName) SetVirtualCurrency(code, SaturatedInt(amount));
        }
    }
}

}  // namespace dravelin
