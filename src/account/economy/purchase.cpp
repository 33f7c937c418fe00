#include "account/account_base.h"
#include "account/backend/account_backend.h"
#include "data/items/store.h"
#include "framework/developer/analytics.h"

namespace dravelin {

using Account = GameEnginePlayerAccount;

void Account::PurchaseItem(const GameEngineStoreItem& storeItem, OnPurchased onSuccess,
                           OnPurchaseError onError) {
    SetPurchaseCallbacks(std::move(onSuccess), std::move(onError));
    PurchaseItemWithVirtualCurrency(*storeItem.itemDefinition, storeItem.prices, &storeItem);
}

void Account::PurchaseItem(GameEngineItemDefinition& item, OnPurchased onSuccess,
                           OnPurchaseError onError) {
    SetPurchaseCallbacks(std::move(onSuccess), std::move(onError));
    PurchaseItemWithVirtualCurrency(item, item.catalogPrices, nullptr);
}

void Account::PurchaseItemWithVirtualCurrency(GameEngineItemDefinition& item,
                                              const GameEngineStoreItemPrices& prices,
                                              const GameEngineStoreItem* storeItem) {
    if (!prices.purchaseWithVirtualCurrency) {
        return RefusePurchase("Item is not purchasable - no fit", /*insufficientFunds=*/false);
    }
    if (!IsItemFundable(item, prices)) {
        return RefusePurchase("Insufficient funds", /*insufficientFunds=*/true);
    }

    const auto onBought = [this, &item, prices](const PurchaseAnswer&) {
        GameEngineAnalytics::Instance()->VirtualCurrencyChanged(-prices.purchasePrice,
                                                                prices.purchaseCurrencyID, &item,
                                                                item.itemCategory, item.itemID);
        if (purchaseItemSuccess_) OnItemPurchased(item);
        PerformPurchaseCallback({});
    };
    const auto onRefused = [this](const BackendError& cause) {
        GameEnginePlayerAccountErrorPurchase error;
        FormatError(error, cause);
        error.insufficientFunds = cause.Error == BackendError::kInsufficientFunds;
        PerformPurchaseCallbackFailed(error);
    };
    GameEnginePlayerAccountBackend::Instance()->PurchaseItem(item, prices, storeItem, onBought,
                                                             onRefused);
}

void Account::RefusePurchase(std::string message, bool insufficientFunds) {
    PerformPurchaseCallbackFailed({FormatError(std::move(message)), insufficientFunds});
}

void Account::SetPurchaseCallbacks(OnPurchased onSuccess, OnPurchaseError onError) {
    purchaseItemSuccess_ = std::move(onSuccess);
    purchaseItemFailed_ = std::move(onError);
}

void Account::PerformPurchaseCallback(const GameEnginePurchaseItemResult& result) {
    purchaseItemFailed_ = nullptr;
    CallIfSet(std::exchange(purchaseItemSuccess_, nullptr), result);
}

void Account::PerformPurchaseCallbackFailed(const GameEnginePlayerAccountErrorPurchase& error) {
    purchaseItemSuccess_ = nullptr;
    CallIfSet(std::exchange(purchaseItemFailed_, nullptr), error);
}

}  // namespace dravelin
