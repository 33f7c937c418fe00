#pragma once

#include <string>

#include <gtest/gtest.h>

#include "online/challenges/menu_online_challenges.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"

// The daily-event screen, as its tests reach it from the hub.

namespace dravelin::daily_events {

inline MenuOnlineChallenges& Screen() { return *FindMenu<MenuOnlineChallenges>(); }

/// The `UniqueID` of the event that the screen has selected; empty before it has one.
inline std::string SelectedEvent() {
    const EventConfiguration* event = Screen().selectedEventConfiguration;
    return event ? event->UniqueID : "";
}

/// Logged in at the hub, then through its daily games past the welcome to the first collection.
inline void OpenDailyEvents(GameDriver& game, bool collectGifts = true) {
    PassTheGate(game);
    game.RunSeconds(1);
    if (collectGifts) CollectTheWelcomeGifts(game);
    game.RunSeconds(1.5f);
    TapWhenReady(game, "DAILY GAMES");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("PLAY THE EVENTS OF THE DAY"); }, 300));
    game.Tap("PLAY");
    ASSERT_TRUE(game.RunUntil([] { return !SelectedEvent().empty(); }, 300));
}

}  // namespace dravelin::daily_events
