/*
 * Adds a rank lock to an event's inherited lock check, and hands a collection's events out as
 * pointers into its own vector, which hold only while that vector isn't resized or replaced.
 */
#include "economy/events/event_collection.h"

#include "account/player_account.h"

namespace dravelin {

bool EventConfiguration::IsLocked() const {
    if (GameEnginePlayerAccountTitleDataEventConfiguration::IsLocked()) return true;
    // With LockRank 5, rank 4 is locked out and rank 5 may play.
    return LockRank > 0 && PlayerAccount::Instance()->userProfile.rank() < LockRank;
}

std::vector<EventCollection::Configuration*> EventCollection::Configurations() {
    std::vector<Configuration*> events;
    events.reserve(EventConfigurations.size());
    for (EventConfiguration& event : EventConfigurations) events.push_back(&event);
    return events;
}

void EventCollection::LinkConfigurations() {
    for (EventConfiguration& event : EventConfigurations) event.eventCollection = this;
}

}  // namespace dravelin
