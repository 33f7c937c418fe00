/*
 * Runs the hub buttons whose pages turn on a timer. An update of such a button restarts its timer
 * through RestartCarousel, and the ticks call the virtual Scroll, which moves the scroll view and
 * notes the page in lastSelectedPage for the next restart. The leagues button refreshes its
 * emblems before that restart, and the daily games button rebuilds its cards, so that the pages
 * are in place when the base class counts them.
 */
#include "menus/hub/menu_button_carousels.h"

#include "account/player_account.h"
#include "data/definitions/division_definition.h"
#include "data/profile/game_profile.h"
#include "economy/coins/panel_price_info.h"
#include "economy/events/event_collection.h"
#include "menus/title/activity_ticker.h"
#include "platform/canvas/graphics/image.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {

// With 3 pages, 0 leads to 1, 1 to 2, and 2 back to 0. An empty or single-page view answers 0.
int NextCarouselPage(int selectedPage, int pages) {
    return selectedPage + 1 >= pages ? 0 : selectedPage + 1;
}

// Turning pages

void MenuButtonCarousel::OnUpdate() {
    MenuButton::OnUpdate();
    RestartCarousel();
}

void MenuButtonCarousel::RestartCarousel() {
    // The old timer goes first, so that repeated updates don't pile up timers; the wait for the
    // next turn starts afresh.
    scrolling_.Cancel();
    scrolling_ = Every(
        scrollTime, scrollTime, [this] { Scroll(); }, TimeBase::Unscaled);
    // At -1 no tick has noted a page yet, so there is none to resume from.
    if (lastSelectedPage == -1 || !scrollView) return;
    scrollView->RebuildContent();
    const int pages = scrollView->pages();
    if (lastSelectedPage + 1 < pages - 1) {
        scrollView->ScrollTo(lastSelectedPage + 1, true);
    } else {
        scrollView->ScrollTo(ScrollEnd::Beginning, true);
    }
    lastSelectedPage = scrollView->selectedPage;
}

void MenuButtonCarousel::Scroll() {
    // A tick can come while the menu is closed or closing; it then leaves the page and
    // lastSelectedPage as they are.
    if (!menu || !menu->IsOpen() || menu->IsClosing || !scrollView) return;
    const int next = NextCarouselPage(scrollView->selectedPage, scrollView->pages());
    if (next == 0) {
        scrollView->ScrollTo(ScrollEnd::Beginning, false);
    } else {
        scrollView->ScrollTo(next, false);
    }
    lastSelectedPage = scrollView->selectedPage;
}

// The leagues

void GameModeLeagueNode::OnUpdate() {
    if (image && divisionDefinition) image->SetTexture(divisionDefinition->logo());
}

void MenuButtonLeagues::OnClicked() {
    SelectGameMode(gameMode);
    MenuButton::OnClicked();
}

void MenuButtonLeagues::OnUpdate() {
    if (scrollView) {
        for (Node* child : scrollView->content().Children()) {
            if (auto* node = child->Get<GameModeLeagueNode>()) node->OnUpdate();
        }
    }
    MenuButtonCarousel::OnUpdate();
}

// The games of the day

void MenuButtonDailyGame::OnClicked() {
    SelectGameMode(GameMode::Worldcup);
    MenuButton::OnClicked();
}

void MenuButtonDailyGame::OnUpdate() {
    BuildContent();
    if (activityLabel) activityLabel->UpdateNames();
    MenuButtonCarousel::OnUpdate();
}

void MenuButtonDailyGame::Scroll() {
    if (!menu || !menu->IsOpen() || menu->IsClosing) return;
    // While the waiting label shows there are no games to page through, so the tick looks for new
    // ones instead. With scrollTime at 3 that is every 3 seconds.
    if (labelWaiting && labelWaiting->IsActiveSelf()) return BuildContent();
    MenuButtonCarousel::Scroll();
}

void MenuButtonDailyGame::BuildContent() {
    if (labelWaiting) labelWaiting->SetActive(false);
    if (scrollView) {
        Node& content = scrollView->content();
        content.DestroyChildren();
        auto& collections = PlayerAccount::Instance()->titleData.EventCollections;
        if (collections && cardTemplate) {
            for (EventCollection& collection : *collections) {
                // An expired round shows no games, now or on a later refresh. Asking whether it
                // has just expired would take that news from the daily-event screen, which
                // fetches the round's rewards on it.
                if (collection.IsDisabled() || collection.HasExpired()) continue;
                for (const EventConfiguration& event : collection.EventConfigurations) {
                    if (event.Disabled) continue;
                    cardTemplate(content);
                    // Read again after each card, because the template has just added to the
                    // content and the last child is taken as the new card.
                    const auto children = content.Children();
                    if (children.empty()) continue;
                    if (auto* card = children.back()->GetInChildren<PanelDailyGame>()) {
                        card->SetEventConfiguration(event);
                    }
                }
            }
        }
        scrollView->RebuildContent();
    }
    // Without a scroll view this is false, and the waiting label comes up.
    const bool any = scrollView && scrollView->GetActiveChildren() > 0;
    if (labelWaiting) labelWaiting->SetActive(!any);
    if (panelTicker) panelTicker->SetActive(any && PlayerAccount::Instance()->IsUserLoggedIn());
}

}  // namespace dravelin
