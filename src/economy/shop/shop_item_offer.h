#pragma once

#include "economy/shop/shop_item.h"

namespace dravelin {

/// A free item: for a video watched to its end, a like, a follow, a rating, a login with the
/// social network, or a gift that comes back by itself.
class GameEngineShopItemOffer : public GameEngineShopItem {
public:
    Handle<GameEngineShopItemPurchasableButton> buttonVideo, buttonLikeFacebook, buttonTwitter,
        buttonRate, buttonOfferwall, buttonLinkFacebook, buttonGrantable;
    std::vector<Handle<GameEngineShopItemPurchasableButton>> buttons;
    /// What the offer brings.
    Handle<GameEnginePlayerAccountCurrencyLabelRepresentation> price;

    void SetStoreItem(std::shared_ptr<GameEngineStoreItem> item) override;

    virtual void UpdateRechargeGrantable();
    virtual void UpdateRechargeTime() { UpdateRechargeGrantable(); }
    virtual void OnGrantableItem();
    virtual void OnWatchVideo();
    virtual void OnVideoWatched();
    virtual void OnOfferwall();
    virtual void OnFacebookLike();
    virtual void OnTwitterLike();
    virtual void OnRateApp();
    void OnFacebookLink();
    /// The node's one button: the first visible of its kinds.
    void OnButtonClicked();

    /// "COLLECT", "NOT AVAILABLE", or the wait as "NEXT IN" over hh:mm:ss.
    static std::string RechargeHint(int availableInSeconds);

private:
    void Grant();
    /// The whole list, once the page that the player went to had time to open.
    void UpdateAllItemsLater();
    /// The maker's page of a like or a follow, whose address the catalog keeps under "PageURL";
    /// nothing opens without one.
    void OpenMakersPage() const;
    bool IsShown(const Handle<GameEngineShopItemPurchasableButton>& button) const;

    Ticket rechargeUpdates_;
};

/// The node's template, of the name "ShopItemOffer".
GameEngineShopItem& BuildShopItemOffer(Node& parent);

}  // namespace dravelin
