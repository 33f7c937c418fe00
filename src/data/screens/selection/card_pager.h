#pragma once

#include <functional>

#include "platform/scene/scene.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/box.h"

namespace dravelin {

/// Shows one card at a time; the card in view is the chosen one.
class CardPager : public Component {
public:
    /// The cards' parent.
    Handle<Node> nodes;
    Handle<GameEngineSnapScrollView> scrollView;
    /// Holds the focus for all cards.
    Handle<Button> button;

    /// From the last card it goes on to the first, and back.
    void TurnPage(int step);

    void OnCreate() override;

protected:
    /// `card` is null when there is none.
    virtual void OnPageChanged(Node* card) = 0;

    /// The first `Card` that `matches`, or null.
    template <class Card>
    Card* FindCard(const std::function<bool(const Card&)>& matches) const {
        for (Node* node : nodes->Children()) {
            if (Card* card = node->Get<Card>(); matches(*card)) return card;
        }
        return nullptr;
    }
    void ScrollToCard(const Component* card);
};

/// Fills the pager's node with its carousel and arrows.
void BuildCardPager(CardPager& pager);

template <std::derived_from<CardPager> Pager>
theme::Element<Pager> AddCardPager(theme::Box parent) {
    auto& pager = parent.Stack().Named("Pager").node().Add<Pager>();
    BuildCardPager(pager);
    return pager;
}

}  // namespace dravelin
