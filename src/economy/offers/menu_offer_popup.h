#pragma once

#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class GameEngineOfferItem;
class Image;
class Text;

/// Shows one offer of the catalog: its picture, its countdown and its action, which takes the offer
/// once its task is done and otherwise leads to its web address. The player may step through the
/// other offers.
class GameEngineMenuOfferPopup : public Menu {
public:
    // Set by the view

    Handle<Text> labelButton, labelTime;
    Handle<Image> imageOffer;
    Handle<Node> panelTime, panelButton;
    Handle<Button> buttonPrev, buttonNext;

    // State

    GameEngineOfferItem* offerItem = nullptr;
    bool purchaseInProgress = false;

    static constexpr float kCountdownInterval = 0.5f;

    /// After the popup was pushed. The offer button asks with true, the notifications with false.
    void ShowOffer(GameEngineOfferItem& offer, bool requestedFromOfferButton);
    void UpdateTime();

    void OnActionClicked();
    void OnPrevOfferClicked();
    void OnNextOfferClicked();
    void OnBackClicked();

    void OnMenuClose() override;
    void UpdateAutoplay() override;

private:
    void PlacePanels();
    void IsOfferCompleted();
    void PerformOffer();
    void Close();

    Ticket countdown_;
};

/// The game's offer popup.
class MenuOfferPopup : public GameEngineMenuOfferPopup {};

void BuildMenuOfferPopup(GameEngineMenuOfferPopup& popup);

}  // namespace dravelin
