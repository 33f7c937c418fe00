/*
 * Keeps the account's event collections in step with the server. Received title data starts a
 * repeating timer and an immediate request; after that, the timer asks again only while some
 * collection has expired. An answer is compared with the collections in titleData and replaces
 * them only if something differs, after which listeners are told. The hasChanged flags link these
 * steps: set before or during the comparison, readable by listeners, then cleared.
 */
#include <algorithm>

#include "account/account_base.h"
#include "account/player/function_result.h"
#include "platform/formats/log.h"

// The event collections of title data, which the server replaces as they reset.

namespace dravelin {

using Account = GameEnginePlayerAccount;

namespace {

// Null while the key is absent. The pointer leads into titleData, so fetch it anew after
// EventCollections has been assigned.
std::vector<EventCollection>* Collections(PlayerAccountTitleData& data) {
    return data.EventCollections ? &*data.EventCollections : nullptr;
}

}  // namespace

void Account::InitializeEvents() {
    onTitleDataReceived().Subscribe(*this, [this] { EventsTitleDataReceived(); });
}

void Account::EventsTitleDataReceived() {
    if (!titleData.EventCollections) return;
    // Title data can arrive more than once; without the cancel, each arrival would leave another
    // timer running.
    eventsTimer_.Cancel();
    const auto period = static_cast<float>(titleData.Network.EventsUpdateRate);
    eventsTimer_ = Every(
        period, period, [this] { PeriodicallyUpdateExpiredEventCollections(); },
        TimeBase::Unscaled);
    // With the current records marked, the next answer counts as changed even if it is identical,
    // so it is linked and announced. An answer already under way meets the marks too.
    DirtyAllEventCollections(true);
    UpdateEventCollections();
}

void Account::PeriodicallyUpdateExpiredEventCollections() {
    if (ErrorOnInvalidState()) return;
    std::vector<EventCollection>* collections = Collections(titleData);
    if (!collections || collections->empty()) return;
    if (std::ranges::any_of(*collections,
                            [](EventCollection& collection) { return collection.HasExpired(); })) {
        // The expired collection stays until an answer replaces it, so the request is repeated
        // each period until then.
        UpdateEventCollections();
    }
}

bool Account::HasAnyEventCollectionExpired() {
    std::vector<EventCollection>* collections = Collections(titleData);
    return collections && std::ranges::any_of(*collections, [](EventCollection& collection) {
               return collection.HasExpired();
           });
}

void Account::UpdateEventCollections() {
    if (ErrorOnInvalidState() || isUpdatingEventCollections) return;
    // Admits one request at a time. Both callbacks must clear the flag, or no later update would
    // ever start.
    isUpdatingEventCollections = true;
    LogInfo("GameEnginePlayerAccountEvents: Updating collections...");
    GetEventCollections(
        [this](const Json& result) {
            isUpdatingEventCollections = false;
            auto received = ResultRecord<std::vector<EventCollection>>(result, "EventCollections");
            // Without a change the received list is dropped and the current records stay, with no
            // event raised.
            if (!received || !EventCollectionsChanged(*received)) return;
            titleData.EventCollections = std::move(received);
            ParseEventCollections();
            onEventCollectionsUpdated().Raise();
            // Cleared after listeners have run, so they can still see which collections changed. A
            // flag left set would make the next comparison report a change.
            for (EventCollection& collection : *titleData.EventCollections) {
                collection.hasChanged = false;
            }
        },
        [this] { isUpdatingEventCollections = false; });
}

void Account::GetEventCollections(const AccountCallback<Json>& onSuccess,
                                  const OnSuccess& onFailure) {
    ExecuteServerScript(
        "GetEventCollections", nullptr, [onSuccess](const Json& result) { onSuccess(result); },
        [onFailure](const GameEnginePlayerAccountErrorExecuteServerScript&) { onFailure(); });
}

// Telling a change

bool Account::EventCollectionsChanged(std::vector<EventCollection>& collections) {
    // More than a test: it also writes the cached expiry times and hasChanged into the received
    // records. The loop has no early exit, so each record gets both.
    bool changed = false;
    for (EventCollection& collection : collections) {
        collection.SetCachedExpireTimeForEvents();
        if (EventCollectionChanged(collection)) {
            collection.hasChanged = true;
            changed = true;
        }
    }
    // Catches removals, which the loop above cannot see. With A and B held and an unchanged A
    // received, A reports nothing, but the missing B makes the result true.
    if (std::vector<EventCollection>* current = Collections(titleData)) {
        for (const EventCollection& old : *current) {
            const bool kept = std::ranges::any_of(
                collections, [&old](const EventCollection& c) { return c.Name == old.Name; });
            if (!kept) changed = true;
        }
    }
    return changed;
}

bool Account::EventCollectionChanged(EventCollection& collection) {
    bool foundUnchanged = false;
    if (std::vector<EventCollection>* current = Collections(titleData)) {
        for (EventCollection& old : *current) {
            // Stands before the name test, so one marked record makes whichever collection is
            // being compared count as changed.
            if (old.hasChanged) return true;
            if (old.Name != collection.Name) continue;
            if (old.ResetNext != collection.ResetNext) return true;
            if (old.HasEventConfigurationExpired() != collection.HasEventConfigurationExpired()) {
                return true;
            }
            foundUnchanged = true;
        }
    }
    if (foundUnchanged) return false;
    // Reached when no current record is marked and none has this name, or when nothing is held
    // yet.
    collection.SetNew(true);
    return true;
}

void Account::DirtyAllEventCollections(bool dirty) {
    std::vector<EventCollection>* collections = Collections(titleData);
    if (!collections) return;
    for (EventCollection& collection : *collections) collection.hasChanged = dirty;
}

void Account::ParseEventCollections() {
    std::vector<EventCollection>* collections = Collections(titleData);
    if (!collections) return;
    // A pass of its own, so that all collections are linked before the next loop looks at an
    // event.
    for (EventCollection& collection : *collections) collection.LinkConfigurations();
    for (EventCollection& collection : *collections) {
        for (EventConfiguration& event : collection.EventConfigurations) {
            if (event.HasExpired()) event.UpdateLeaderboardResetTime();
        }
    }
}

}  // namespace dravelin
