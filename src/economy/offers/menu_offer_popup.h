#pragma once

#include "ui/menu/menu.h"

namespace dravelin {

class GameEngineOfferItem;

/// The popup for an offer from the catalog.
class GameEngineMenuOfferPopup : public Menu {
public:
    GameEngineOfferItem* offerItem = nullptr;

    /// After the popup was pushed.
    void ShowOffer(GameEngineOfferItem& offer, bool /*requestedFromOfferButton*/) {
        offerItem = &offer;
    }
};

class MenuOfferPopup : public GameEngineMenuOfferPopup {};

}  // namespace dravelin
