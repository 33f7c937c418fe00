#include <algorithm>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "economy/events/event_collection.h"
#include "economy/events/event_collection_tabs.h"
#include "economy/events/panel_event_node.h"
#include "online/daily_events_steps.h"

namespace dravelin {
namespace {

using daily_events::OpenDailyEvents;
using daily_events::Screen;
using daily_events::SelectedEvent;

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

/// Whether the record is one of those that the account holds now.
bool IsHeld(const EventCollection* collection) {
    const auto& list = *Account().titleData.EventCollections;
    return std::ranges::any_of(list, [&](const EventCollection& c) { return &c == collection; });
}

bool IsHeld(const EventConfiguration* event) {
    for (const EventCollection& collection : *Account().titleData.EventCollections) {
        for (const EventConfiguration& held : collection.EventConfigurations) {
            if (&held == event) return true;
        }
    }
    return false;
}

// The server replaces the collections when one resets, while the screen shows them. Every tab,
// page and choice of the screen must then stand for the new records, never for the ones that the
// replacement freed.
TEST(DailyEvents, CollectionsThatResetWhileTheScreenIsOpenLeaveItOnTheNewRecords) {
    GameDriver game(WithMenus());
    ASSERT_NO_FATAL_FAILURE(OpenDailyEvents(game));
    game.Tap("NextEvent");
    ASSERT_TRUE(game.RunUntil([] { return SelectedEvent() == "DailyFairFight"; }, 120));

    Owner listener;
    int replacements = 0;
    PlayerAccount::onEventCollectionsUpdated().Subscribe(listener, [&] { ++replacements; });
    Account().DEBUG_ExpireEvents = {"Daily Games"};
    ASSERT_TRUE(game.RunUntil([&] { return replacements > 0; }, 1200));
    Account().DEBUG_ExpireEvents.clear();
    // The expired tab waits for the next round of collections, which comes at the next check.
    ASSERT_TRUE(game.RunUntil([] { return !SelectedEvent().empty(); }, 1500));

    EXPECT_TRUE(IsHeld(Screen().selectedEventCollection));
    EXPECT_TRUE(IsHeld(Screen().selectedEventConfiguration));
    EXPECT_EQ(SelectedEvent(), "DailyFairFight") << "the event that was chosen stays chosen";
    const std::vector<EventCollectionButton*> tabs = Screen().panelEventCollections->Tabs();
    EXPECT_EQ(tabs.size(), Account().titleData.EventCollections->size()) << "one tab each";
    for (const EventCollectionButton* tab : tabs) {
        EXPECT_TRUE(IsHeld(tab->eventCollection)) << tab->GetNode().name;
    }
    for (const PanelEventNode* page : Screen().Pages()) {
        EXPECT_TRUE(IsHeld(page->eventConfiguration())) << page->GetNode().name;
    }
    // And the screen still works: the next page is chosen as before.
    game.Tap("NextEvent");
    EXPECT_TRUE(game.RunUntil([] { return SelectedEvent() == "DailyTest"; }, 120));
}

}  // namespace
}  // namespace dravelin
