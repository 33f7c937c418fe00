/*
 * Turns the cards of a carousel by arrows, and tells the derived pager which card came into view.
 */
#include "data/screens/selection/card_pager.h"

namespace dravelin {

void CardPager::OnCreate() {
    scrollView->onPageChange.Subscribe(*this, [this](int, Node* card) { OnPageChanged(card); });
}

void CardPager::TurnPage(int step) {
    const int pages = scrollView->pages();
    // Adding pages keeps the remainder from going negative: of 5 cards, page 0 and step -1 give 4.
    // Without cards the modulo would divide by zero.
    if (pages > 0) scrollView->ScrollTo((scrollView->selectedPage + step + pages) % pages, false);
}

void CardPager::ScrollToCard(const Component* card) {
    if (card) scrollView->EnsureFirstVisible(&card->GetNode(), false);
}

void BuildCardPager(CardPager& pager) {
    const theme::Box area = pager.GetNode();
    const auto carousel = area.Carousel();
    pager.scrollView = carousel;
    pager.nodes = carousel.Content().node();
    pager.button =
        area.Stepper([&pager](int step) { pager.TurnPage(step); }, theme::Box::Arrows::Yes)
            .FocusFirst();
}

}  // namespace dravelin
