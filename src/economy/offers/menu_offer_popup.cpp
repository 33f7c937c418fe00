/*
 * Shows one offer at a time, with its picture, action button and countdown, and carries the action
 * through the server. ShowOffer fills the popup and is called again when the player steps to
 * another offer, so it resets what the last one left behind. The action first asks the server
 * whether the offer is completed: if so, PerformOffer redeems it and the reward popup follows,
 * otherwise the offer's page is opened. purchaseInProgress links the two halves, as it blocks a
 * second action and keeps the countdown from closing the popup meanwhile.
 */
#include "economy/offers/menu_offer_popup.h"

#include "account/player_account.h"
#include "economy/offers/offer_item.h"
#include "economy/rewards/menu_reward_popup.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "framework/helpers/json.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/layout/layout.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/log.h"
#include "platform/formats/unicode.h"
#include "platform/math/random.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

// Compared with a random number from 0 up to 100 at each autoplay update, so 0 to 4 leave the
// popup.
constexpr int kAutoplayLeavePercent = 5;

// Applies an offer's own placement and background colour to a panel. A push button is coloured
// through its face; a panel without one takes the colour on its own graphic, if it has any.
void Place(const Handle<Node>& panel, const ButtonDefinition& rect) {
    if (!panel) return;
    UiRect& placed = UiRect::Of(*panel);
    placed.SetAnchors(rect.anchorMin, rect.anchorMax);
    placed.SetPivot(rect.pivot);
    placed.SetAnchoredPosition(rect.position);
    if (auto* button = panel->Get<theme::PushButton>(); button && button->face) {
        button->face->SetColor(rect.colorBackground);
    } else if (auto* face = panel->Get<Graphic>()) {
        face->SetColor(rect.colorBackground);
    }
}

// Replaces the first placeholder only; a text without one comes back unchanged. "Ends in #TIME#"
// with "05:12" gives "Ends in 05:12".
std::string Replaced(std::string text, std::string_view placeholder, std::string_view value) {
    if (const auto at = text.find(placeholder); at != text.npos) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

void Design(const std::string& event) { GameEngineAnalytics::Instance()->DesignEvent(event); }

}  // namespace

using Popup = GameEngineMenuOfferPopup;

// Keeps a plain pointer to the offer, which therefore has to outlive its time in the popup,
// including server calls still under way.
void Popup::ShowOffer(GameEngineOfferItem& offer, bool requestedFromOfferButton) {
    // Makes the action button usable again, as OnActionClicked leaves the flag set after its work
    // is done.
    purchaseInProgress = false;
    offerItem = &offer;
    Json arguments = Json::object();
    GameEngineMenuManager::AddMenuLocationData(arguments);
    arguments["RequestedFromOfferButton"] = requestedFromOfferButton;
    offer.OnOfferShow(arguments);

    if (imageOffer) imageOffer->SetTexture(offer.spriteImage);
    // Each show sends two events, one that tells how the popup was opened and one common to both
    // ways.
    Design(fmt::format("Offer:{}:{}",
                       requestedFromOfferButton ? "PopupFromButton" : "PopupAutomatically",
                       offer.itemID));
    Design("Offer:Popup:" + offer.itemID);
    if (labelButton) labelButton->SetText(offer.stringButtonTemplate);
    PlacePanels();

    // UpdateTime may have hidden the label for an earlier offer with hideTimer set.
    if (labelTime) labelTime->GetNode().SetActive(true);
    // Stopped before the check below, as an offer that does not expire starts no countdown of its
    // own and the previous one would run on.
    countdown_.Cancel();
    const bool expires = offer.Expires();
    if (panelTime) panelTime->SetActive(expires);
    if (expires) {
        countdown_ = Every(
            0, kCountdownInterval, [this] { UpdateTime(); }, TimeBase::Unscaled);
        // Fills in the time at once, so that the layout below is rebuilt with this offer's text.
        UpdateTime();
    }
    for (const Handle<Node>& panel : {panelButton, panelTime}) {
        if (panel) RebuildLayout(UiRect::Of(*panel));
    }
    const bool several = PlayerAccount::Instance()->GetCountOffers(false) > 1;
    for (const Handle<Button>& step : {buttonPrev, buttonNext}) {
        if (step) step->GetNode().SetActive(several);
    }
}

// Reads offerItem without a check, so ShowOffer sets it first.
void Popup::PlacePanels() {
    Place(panelTime, offerItem->rectTime);
    Place(panelButton, offerItem->rectButton);
    if (labelTime) labelTime->SetColor(offerItem->rectTime.colorText);
    if (labelButton) labelButton->SetColor(offerItem->rectButton.colorText);
}

void Popup::UpdateTime() {
    if (!offerItem || !labelTime) return;
    labelTime->GetNode().SetActive(!offerItem->hideTimer);
    std::string left;
    const bool running = offerItem->ExpireTimeLeft(left);
    // An offer that runs out while the server is being asked stays open; the answer closes the
    // popup instead.
    if (running || purchaseInProgress) {
        labelTime->SetText(Replaced(offerItem->stringTimeTemplate, "#TIME#", left));
        return;
    }
    // Stopped first, so that the expiry, with its click and its PopMenu, is handled once.
    countdown_.Cancel();
    GameEngineAudio::Instance()->Click(false);
    if (menuManager && IsOpen()) menuManager->PopMenu();
    labelTime->SetText("EXPIRED");
}

// The action

void Popup::OnActionClicked() {
    if (!offerItem || purchaseInProgress) return;
    purchaseInProgress = true;
    GameEngineAudio::Instance()->Click(false);
    // An offer that is not eligible, or has no page to open, just closes the popup without asking
    // the server.
    if (!offerItem->IsEgliable(false) || offerItem->actionURL.empty()) return Close();
    ShowSpinner(std::string());
    IsOfferCompleted();
}

void Popup::IsOfferCompleted() {
    LogInfo("IsOfferCompleted");
    GameEngineOfferItem* offer = offerItem;
    PlayerAccount::Instance()->ExecuteServerScript(
        "IsOfferCompleted", Json{{"ItemId", offer->itemID}},
        Guarded([this, offer](const Json& result) {
            const Json* completed =
                result.is_object() ? GameEngineJson::FindMember(result, "Completed") : nullptr;
            // Only a real boolean true counts as completed. A missing member, or a value such as 1
            // or "true", leads to the offer's page instead.
            if (completed && completed->is_boolean() && completed->get<bool>()) {
                LogInfo("IsOfferCompleted: true");
                // The spinner stays up across the second call; PerformOffer hides it on each of
                // its outcomes.
                return PerformOffer();
            }
            LogInfo("IsOfferCompleted: false");
            HideSpinner();
            Close();
            // After the popup has gone, so that a dialog giving the address stands over the
            // screen below it.
            if (menuManager) {
                OpenPageOrShowAddress(*menuManager, ToUpper(offer->itemName),
                                      GameEngine::MakeAffiliateLink(offer->actionURL));
            }
        }),
        Guarded([this](const GameEnginePlayerAccountErrorExecuteServerScript&) {
            LogInfo("IsOfferCompleted: error");
            HideSpinner();
            Close();
        }));
}

void Popup::PerformOffer() {
    LogInfo("PerformOffer");
    GameEngineOfferItem* offer = offerItem;
    // The lambdas hold the offer themselves, so the events and the reward name the one that was
    // sent, whatever offerItem points to by then.
    PlayerAccount::Instance()->ExecuteServerScript(
        "PerformOffer", Json{{"ItemId", offer->itemID}}, Guarded([this, offer](const Json& result) {
            const Json* given =
                result.is_object() ? GameEngineJson::FindMember(result, "Result") : nullptr;
            // An answer that does not say otherwise counts as redeemed.
            const bool redeemed = !given || !given->is_boolean() || given->get<bool>();
            LogInfo("PerformOffer: {}", redeemed);
            HideSpinner();
            if (!redeemed) {
                Design("Offer:RedeemFailed:" + offer->itemID);
                return Close();
            }
            Design("Offer:Redeemed:" + offer->itemID);
            // Goes before the reward is pushed, since PopMenu is not told which menu to take and
            // the reward would then be on top.
            Close();
            if (MenuRewardPopup* reward =
                    menuManager ? menuManager->menuRewardPopup.Get() : nullptr) {
                menuManager->PushMenu(reward);
                reward->ShowPurchasedItem(*offer);
            }
            // Refreshes the configurations after a redeemed offer, with or without a reward popup;
            // neither outcome is acted on.
            PlayerAccount::Instance()->SpinUpdateConfigurations([] {}, [](const auto&) {});
        }),
        Guarded([this, offer](const GameEnginePlayerAccountErrorExecuteServerScript&) {
            LogInfo("PerformOffer: error");
            Design("Offer:RedeemFailed:" + offer->itemID);
            HideSpinner();
            Close();
        }));
}

// The popup may have left before a server answer arrives. Without the IsOpen check, PopMenu could
// then take away another menu.
void Popup::Close() {
    if (menuManager && IsOpen()) menuManager->PopMenu(true);
}

// Stepping and leaving

void Popup::OnPrevOfferClicked() {
    // With no offer to go to, nothing happens, not even the click. If the step leads back to the
    // same offer, the click sounds but the offer is not shown, or counted, again.
    GameEngineOfferItem* previous = PlayerAccount::Instance()->GetPrevOffer(offerItem);
    if (!previous) return;
    GameEngineAudio::Instance()->Click(false);
    // A step counts as asked for by the player, so it is reported as PopupFromButton.
    if (previous != offerItem) ShowOffer(*previous, true);
}

void Popup::OnNextOfferClicked() {
    GameEngineOfferItem* next = PlayerAccount::Instance()->GetNextOffer(offerItem);
    if (!next) return;
    GameEngineAudio::Instance()->Click(false);
    if (next != offerItem) ShowOffer(*next, true);
}

// Leaving this way marks the offer as ignored; expiry and Close do not.
void Popup::OnBackClicked() {
    if (offerItem) offerItem->OnOfferIgnored();
    GameEngineAudio::Instance()->Click(false);
    if (menuManager) menuManager->PopMenu();
}

// Without this the countdown could go on calling UpdateTime for a popup that is no longer open.
void Popup::OnMenuClose() {
    countdown_.Cancel();
    Menu::OnMenuClose();
}

void Popup::UpdateAutoplay() {
    Menu::UpdateAutoplay();
    // Leaves through the back button's handler, so autoplay also marks the offer as ignored.
    if (Random().Range(0, 100) < kAutoplayLeavePercent) OnBackClicked();
}

}  // namespace dravelin
