/*
 * Builds the column of collection tabs from the account's title data and keeps their state current
 * while the screen is open. An account update rebuilds the tabs, and a timer refreshes them in
 * between. A tab holds its state in which of its nodes are active, so the lock and expiry queries
 * answer with what the last refresh set. A selection runs from the tab to the column, which clears
 * the marks of the other tabs, and on to the host screen. A tab needs its collection set before a
 * refresh does anything.
 */
#include "economy/events/event_collection_tabs.h"

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "economy/events/event_collection.h"
#include "framework/audio/audio.h"
#include "online/challenges/menu_online_challenges.h"
#include "platform/math/math.h"
#include "platform/scene/time.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/controls.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {
namespace {

/// A locked tab's spinner turns this many degrees a second, clockwise.
constexpr float kSpinnerDegreesPerSecond = -180;
constexpr float kTabRefreshSeconds = 0.5f;
/// A locked tab's face fades behind its lock.
constexpr float kLockedFaceAlpha = 0.45f;

void Show(const Handle<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

// The tab

void EventCollectionButton::SetEventCollection(EventCollection& collection) {
    eventCollection = &collection;
    labelEventName->SetText(collection.Name);
    labelEventDetail->SetText(collection.Detail);
    Select(false);
}

// True as well for a tab that waits for its next round, since the refresh turns panelLocked on in
// both cases.
bool EventCollectionButton::IsLocked() const { return panelLocked && panelLocked->IsActiveSelf(); }
bool EventCollectionButton::IsSelected() const { return button && button->IsChosen(); }
bool EventCollectionButton::IsExpired() const {
    return panelUpdating && panelUpdating->IsActiveSelf();
}

void EventCollectionButton::Select(bool selected) {
    if (button) button->SetChosen(selected);
}

void EventCollectionButton::UpdateEventCollection() {
    if (!eventCollection) return;
    EventCollection& collection = *eventCollection;
    std::string remaining;
    const double seconds = EventCollection::GetTimeUntilExpiration(collection.ResetNext, remaining);
    // Either sign is enough, and a countdown of exactly 0 is already over.
    if (seconds <= 0 || collection.HasExpired()) {
        // Waiting for the server's next round of this collection.
        Show(panelEventDetails, false);
        Show(panelUpdating, true);
        // The waiting row sits inside panelLocked, so without this it would stay unseen, and the
        // tab could be selected while its round is over.
        Show(panelLocked, true);
        Show(panelLockedShutImage, false);
    } else {
        labelEventTime->SetText(remaining);
        Show(panelEventDetails, true);
        Show(panelUpdating, false);
        const GameEnginePlayerAccountTitleDataEventLockRule* rule = nullptr;
        // A true result has to come with rule set, because its Family and Value are read at once.
        if (collection.IsLocked(rule)) {
            Show(panelLocked, true);
            Show(panelLockedShutImage, true);
            // A rule of another family than these two shows the bare lock with no text beside it.
            labelLockedRank->GetNode().SetActive(rule->Family == "Rank");
            labelLockedCurrency->GetNode().SetActive(rule->Family == "Coins");
            if (rule->Family == "Rank")
                labelLockedRank->SetText("RANK " + std::to_string(rule->Value));
            if (rule->Family == "Coins") labelLockedCurrency->SetVirtualCurrency("CN", rule->Value);
            labelEventTime->SetText("");
            // The lock takes the place of the time.
            Show(panelEventDetails, false);
        } else {
            // This hides the shut lock too, which is a child of the panel.
            Show(panelLocked, false);
        }
    }
    // From here on IsLocked() reflects the nodes switched above, so these steps have to stay below
    // them.
    if (button && button->face) button->face->SetAlpha(IsLocked() ? kLockedFaceAlpha : 1.0f);
    // A tab that locks while it is selected gives the selection up. In a rebuild this stays quiet,
    // because SetEventCollection has just cleared the mark.
    if (IsLocked() && IsSelected() && panelEventCollections) {
        panelEventCollections->OnEventCollectionSelectFirstSelectable();
    }
    // NEW wins over UPDATED, so at most one of the two tags shows, and a locked or disabled
    // collection has neither.
    const bool isNew = !IsLocked() && !collection.IsDisabled() && collection.IsNew();
    Show(panelNew, isNew);
    Show(panelUpdated, !IsLocked() && !collection.IsDisabled() && !isNew &&
                           collection.IsNewerThanLastPlayedResetTime());
}

void EventCollectionButton::OnClicked() {
    // A locked tab can't be selected, so its click asks the host for the collection's info
    // instead.
    if (IsLocked()) {
        if (panelEventCollections && panelEventCollections->menuOnlineChallenges) {
            panelEventCollections->menuOnlineChallenges->OnEventCollectionInfoClicked(
                eventCollection);
        }
        return;
    }
    GameEngineAudio::Instance()->Click(false);
    if (panelEventCollections) panelEventCollections->OnEventCollectionSelect(this);
}

void EventCollectionButton::OnFrame() {
    if (!IsLocked() || !imageSpinner) return;
    Node& spinner = imageSpinner->GetNode();
    // The turn is added to the present rotation, so a full round takes two seconds.
    spinner.SetLocalRotation(spinner.LocalRotation() *
                             FromEuler(0, 0, kSpinnerDegreesPerSecond * kFrameSeconds));
}

// The column

void PanelEventCollections::OnCreate() {
    if (content) {
        content->DestroyChildren();
    }
}

void PanelEventCollections::OnMenuOpened() {
    // Cancelling and unsubscribing first keeps a second opening without a close from leaving two
    // timers or two rebuilds for each update.
    updating_.Cancel();
    updating_ = Every(
        kTabRefreshSeconds, kTabRefreshSeconds, [this] { UpdateEventCollections(); },
        TimeBase::Unscaled);
    PlayerAccount::onEventCollectionsUpdated().Unsubscribe(*this);
    PlayerAccount::onEventCollectionsUpdated().Subscribe(*this, [this] { BuildEventCollection(); });
}

void PanelEventCollections::OnMenuClose() {
    updating_.Cancel();
    PlayerAccount::onEventCollectionsUpdated().Unsubscribe(*this);
}

std::vector<EventCollectionButton*> PanelEventCollections::Tabs() const {
    std::vector<EventCollectionButton*> tabs;
    if (!content) return tabs;
    for (Node* child : content->Children()) {
        if (auto* tab = child->Get<EventCollectionButton>()) tabs.push_back(tab);
    }
    return tabs;
}

void PanelEventCollections::BuildEventCollection() {
    MenuOnlineChallenges* host = menuOnlineChallenges;
    // This runs after the account has replaced the collections, which frees the old records.
    if (host) host->ForgetReplacedCollections();
    content->DestroyChildren();
    auto& collections = PlayerAccount::Instance()->titleData.EventCollections;
    // Compared with uniqueKey(), the name and detail joined by a bar, because the records
    // themselves are replaced on an update.
    const std::string lastPlayed = GameProfile::Instance()->GetLastPlayedEventCollection();
    EventCollectionButton* first = nullptr;
    EventCollectionButton* remembered = nullptr;
    if (collections) {
        for (EventCollection& collection : *collections) {
            if (collection.IsDisabled()) continue;
            if (collection.HasJustExpired() && host) host->EnableInventoryFetchForReward();
            EventCollectionButton& tab = tabTemplate(*content);
            tab.panelEventCollections = this;
            tab.SetEventCollection(collection);
            // Has to follow the two lines above, and to come before the choice below, which asks
            // whether the tab is locked.
            tab.UpdateEventCollection();
            if (!first) first = &tab;
            if (!remembered && collection.uniqueKey() == lastPlayed) remembered = &tab;
        }
    }
    // The last played collection comes first, then the top tab. If that one is locked, nothing is
    // selected here even when a lower tab is open; a later refresh fills the gap.
    if (remembered && remembered->IsSelectable()) {
        OnEventCollectionSelect(remembered);
    } else if (first && first->IsSelectable()) {
        OnEventCollectionSelect(first);
    } else if (host) {
        host->OnEventCollectionSelect(nullptr);
    }
    if (scrollView) {
        scrollView->RebuildNavigation();
        // The jump to the top comes before EnsureVisible, which would otherwise be undone.
        scrollView->Scroll(ScrollEnd::Beginning, true);
        if (host && host->selectedEventCollectionButton) {
            scrollView->EnsureVisible(host->selectedEventCollectionButton->GetNode());
        }
    }
}

void PanelEventCollections::UpdateEventCollections() {
    for (EventCollectionButton* tab : Tabs()) tab->UpdateEventCollection();
    // Covers the case where every tab was locked and one has opened since. IsBuilt() holds this
    // back until the host is ready.
    if (menuOnlineChallenges && !menuOnlineChallenges->selectedEventCollectionButton &&
        menuOnlineChallenges->IsBuilt()) {
        if (EventCollectionButton* tab = FindFirstSelectableEventCollection()) {
            OnEventCollectionSelect(tab);
        }
    }
}

void PanelEventCollections::OnEventCollectionSelect(EventCollectionButton* button) {
    // A null button matches no tab, so it clears every mark.
    for (EventCollectionButton* tab : Tabs()) {
        if (tab != button) tab->Select(false);
    }
    if (menuOnlineChallenges) menuOnlineChallenges->OnEventCollectionSelect(button);
}

void PanelEventCollections::OnEventCollectionSelectFirstSelectable() {
    // Null when all tabs are locked, which the host then receives as no selection.
    EventCollectionButton* selectable = FindFirstSelectableEventCollection();
    OnEventCollectionSelect(selectable);
}

EventCollectionButton* PanelEventCollections::FindFirstSelectableEventCollection() const {
    for (EventCollectionButton* tab : Tabs()) {
        if (tab->IsSelectable()) return tab;
    }
    return nullptr;
}

}  // namespace dravelin
