/*
 * Chooses which offer the offer button shows and rotates it by timer. Predefined offers, known
 * only by index, come first, followed by the eligible entries of availableOffers, and then the
 * round starts again. While a predefined offer is shown, activeOffer is null and
 * nextPredefinedOfferIndex is already one past it. The popup and browsing functions read the same
 * list but leave the rotation alone.
 */
#include <algorithm>

#include "account/account_base.h"
#include "data/items/item_registry.h"
#include "economy/offers/offer_item.h"

namespace dravelin {
namespace {

using Offer = GameEngineOfferItem;

template <class Iterator>
Offer* FirstEligible(Iterator from, Iterator end, bool forOfferButton) {
    const auto found = std::find_if(
        from, end, [=](const Offer* offer) { return offer->IsEgliable(forOfferButton); });
    return found != end ? *found : nullptr;
}

// An offer that isn't in the range gives null, as does one with no eligible offer after it.
template <class Iterator>
Offer* EligibleAfter(const Offer* offer, Iterator begin, Iterator end, bool forOfferButton) {
    const auto at = std::find(begin, end, offer);
    return at != end ? FirstEligible(at + 1, end, forOfferButton) : nullptr;
}

// Wraps around at the end: with A, B and C eligible, the neighbour of C is A. A sole eligible
// offer is its own neighbour, and null means that none is eligible.
template <class Iterator>
Offer* NeighbourOf(const Offer* offer, Iterator begin, Iterator end) {
    Offer* next = EligibleAfter(offer, begin, end, /*forOfferButton=*/false);
    return next ? next : FirstEligible(begin, end, /*forOfferButton=*/false);
}

}  // namespace

using Account = GameEnginePlayerAccount;

void Account::UpdateOffers() {
    availableOffers = Items::Instance()->GetAvailableOfferItems();
    for (Offer* offer : availableOffers) offer->Prepare();
    // The list has just been replaced, so an active offer that is no longer in it has to be
    // dropped before anything else uses it.
    if (activeOffer && std::ranges::count(availableOffers, activeOffer) == 0) {
        activeOffer = nullptr;
        OnOfferChanged(nullptr);
    }
    SelectInitialOffer();
}

void Account::SelectInitialOffer() {
    if (!activeOffer) SelectOffer();
}

// With two predefined offers and the eligible offers A and B, successive calls show 0, 1, A, B and
// then 0 again.
void Account::SelectOffer() {
    if (nextPredefinedOfferIndex < countPredefinedOffers) return OnPredefinedOfferSelected();
    if (!activeOffer) return SelectFirstElgiableOffer();
    if (Offer* next = EligibleAfter(activeOffer, availableOffers.begin(), availableOffers.end(),
                                    /*forOfferButton=*/true)) {
        return OnOfferSelected(next);
    }
    nextPredefinedOfferIndex = 0;
    countPredefinedOffers > 0 ? OnPredefinedOfferSelected() : SelectFirstElgiableOffer();
}

void Account::SelectFirstElgiableOffer() {
    Offer* first =
        FirstEligible(availableOffers.begin(), availableOffers.end(), /*forOfferButton=*/true);
    if (first || countPredefinedOffers <= 0) return OnOfferSelected(first);
    // With no eligible offer, the predefined ones repeat among themselves, so a used-up index goes
    // back to 0.
    if (nextPredefinedOfferIndex >= countPredefinedOffers) nextPredefinedOfferIndex = 0;
    OnPredefinedOfferSelected();
}

void Account::OnOfferSelected(Offer* offer) {
    // Selecting the same offer again raises no event and leaves the running timer as it is.
    if (offer == activeOffer) return;
    activeOffer = offer;
    OnOfferChanged(offer);
    RestartOfferTimer();
}

void Account::OnPredefinedOfferSelected() {
    if (nextPredefinedOfferIndex >= countPredefinedOffers) return;
    activeOffer = nullptr;
    OnPredefinedOfferChanged(nextPredefinedOfferIndex);
    ++nextPredefinedOfferIndex;
    RestartOfferTimer();
}

// Each new selection gets the full delay, because the old timer is cancelled first. Without a
// positive delay in the title data, the offer doesn't switch by itself.
void Account::RestartOfferTimer() {
    offerTimer_.Cancel();
    if (!titleData.Offers || titleData.Offers->OfferButtonSwitchDelay <= 0) return;
    const auto delay = static_cast<float>(titleData.Offers->OfferButtonSwitchDelay);
    offerTimer_ = Every(delay, delay, [this] { SwitchActiveOffer(); });
}

// Announces the current choice again without changing it. An index of 1 with no active offer means
// that predefined offer 0 is shown.
void Account::UpdateActiveOffer() {
    const int shown = nextPredefinedOfferIndex - 1;
    const bool showsPredefined = !activeOffer && shown >= 0 && shown < countPredefinedOffers;
    showsPredefined ? OnPredefinedOfferChanged(shown) : OnOfferChanged(activeOffer);
}

int Account::GetCountOffers(bool forOfferButton) const {
    return static_cast<int>(std::ranges::count_if(
        availableOffers, [=](const Offer* offer) { return offer->IsEgliable(forOfferButton); }));
}

Offer* Account::GetPopupableOffer() {
    const auto found = std::ranges::find_if(availableOffers, &Offer::ShouldPopup);
    return found != availableOffers.end() ? *found : nullptr;
}

Offer* Account::GetNextOffer(const Offer* offer) const {
    return NeighbourOf(offer, availableOffers.begin(), availableOffers.end());
}

// Reverse iterators turn the same search around, so the offer before the first is the last
// eligible one.
Offer* Account::GetPrevOffer(const Offer* offer) const {
    return NeighbourOf(offer, availableOffers.rbegin(), availableOffers.rend());
}

}  // namespace dravelin
