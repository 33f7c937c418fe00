/*
 * Buys an item with virtual currency, at a store entry's price or at the item's own catalog price.
 * Both ways meet in PurchaseItemWithVirtualCurrency, which checks the price and the local balance
 * before it asks the backend. Whatever happens, the purchase ends in one of the two Perform
 * functions, which run the caller's callback.
 */
#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "data/items/store.h"
#include "framework/developer/analytics.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;

// Each purchase keeps its own callbacks, so that an answer can only ever speak for the purchase
// that asked for it, even when a second purchase starts before the first is answered.

void Account::PurchaseItem(const GameEngineStoreItem& storeItem, OnPurchased onSuccess,
                           OnPurchaseError onError) {
    PurchaseItemWithVirtualCurrency(*storeItem.itemDefinition, storeItem.prices, &storeItem,
                                    SetPurchaseCallbacks(std::move(onSuccess), std::move(onError)));
}

void Account::PurchaseItem(GameEngineItemDefinition& item, OnPurchased onSuccess,
                           OnPurchaseError onError) {
    PurchaseItemWithVirtualCurrency(item, item.catalogPrices, nullptr,
                                    SetPurchaseCallbacks(std::move(onSuccess), std::move(onError)));
}

// A null storeItem means that the catalog price applies. Refusals found here run the failure
// callback before the function returns, while the backend's answer comes later.
void Account::PurchaseItemWithVirtualCurrency(GameEngineItemDefinition& item,
                                              const GameEngineStoreItemPrices& prices,
                                              const GameEngineStoreItem* storeItem,
                                              const Purchase& purchase) {
    if (!prices.purchaseWithVirtualCurrency) {
        return RefusePurchase(*purchase, "Item is not purchasable - no fit",
                              /*insufficientFunds=*/false);
    }
    // Uses the local balance and spares a pointless request; the backend can still refuse for lack
    // of funds.
    if (!IsItemFundable(item, prices)) {
        return RefusePurchase(*purchase, "Insufficient funds", /*insufficientFunds=*/true);
    }

    // The prices are copied and the purchase is shared, so both last until the answer. The item is
    // held by reference and has to live that long.
    const auto onBought = [this, &item, prices, purchase](const PurchaseAnswer&) {
        // Spending is reported as a negative change: a price of 50 is sent as -50.
        GameEngineAnalytics::Instance()->VirtualCurrencyChanged(-prices.purchasePrice,
                                                                prices.purchaseCurrencyID, &item,
                                                                item.itemCategory, item.itemID);
        // Tested before the next call, which empties the success callback.
        if (purchase->success) OnItemPurchased(item);
        PerformPurchaseCallback(*purchase, {});
    };
    const auto onRefused = [this, purchase](const BackendError& cause) {
        GameEnginePlayerAccountErrorPurchase error;
        FormatError(error, cause);
        // Gives the caller the same flag as the local check, so both kinds of refusal can be
        // handled alike.
        error.insufficientFunds = cause.Error == BackendError::kInsufficientFunds;
        PerformPurchaseCallbackFailed(*purchase, error);
    };
    GameEnginePlayerAccountBackend::Instance()->PurchaseItem(item, prices, storeItem, onBought,
                                                             onRefused);
}

void Account::RefusePurchase(PendingPurchase& purchase, std::string message,
                             bool insufficientFunds) {
    PerformPurchaseCallbackFailed(purchase, {FormatError(std::move(message)), insufficientFunds});
}

// Shared ownership lets the success and the failure handler refer to one pair of callbacks.
Account::Purchase Account::SetPurchaseCallbacks(OnPurchased onSuccess, OnPurchaseError onError) {
    return std::make_shared<PendingPurchase>(
        PendingPurchase{std::move(onSuccess), std::move(onError)});
}

void Account::PerformPurchaseCallback(PendingPurchase& purchase,
                                      const GameEnginePurchaseItemResult& result) {
    purchase.failed = nullptr;
    // The callback is taken out before it runs and its counterpart is already cleared, so a
    // purchase reports at most one outcome, even if the callback leads back here.
    CallIfSet(std::exchange(purchase.success, nullptr), result);
}

void Account::PerformPurchaseCallbackFailed(PendingPurchase& purchase,
                                            const GameEnginePlayerAccountErrorPurchase& error) {
    purchase.success = nullptr;
    CallIfSet(std::exchange(purchase.failed, nullptr), error);
}

}  // namespace dravelin
