#pragma once

#include "server/core/call.h"

namespace dravelin::server {

/// Read-only data: the JSON list of the events that the player has won. It is always there.
inline constexpr std::string_view kFinishedEventsKey = "FinishedEventsUniqueID";

/// Title data: the JSON list of event collections.
inline constexpr std::string_view kEventCollectionsKey = "EventCollections";

/// Title data as it stands at that time: the event collections with their next reset and the
/// fixtures of the day.
std::map<std::string, std::string> TitleDataAt(const Content& content, UtcTime now);
/// The team that an event is played against in the running period.
std::string TodaysOpponent(const Call& call, const EventRule& event);

// Each adds a reserved key to a function's result, from which the game updates its copy.
void TellInventory(const Call& call, Json& result);
void TellStatistics(const Call& call, Json& result);
/// The events that the player has won since their boards last reset.
void TellFinishedEvents(const Call& call, Json& result);
/// The gifts and offers that every new player finds in the inventory.
void GiveWelcomeItems(const Call& call);
/// Also stores the value.
void SetReadOnly(const Call& call, std::string_view key, const std::string& value, Json& result);

/// Whether the last rewarded video that the player watched to the end had this tag. It counts
/// once: a second call answers false.
bool TakeWatchedVideo(const Call& call, std::string_view tag);

/// Whether the function of that name changes nothing.
bool FunctionReadsOnly(std::string_view name);

/// The server-side functions, which functions.cpp lists by name. One answers an object, or null
/// for no result. When it refuses, all that it did is undone.
namespace function {

using Function = Json(const Call& call, const Arguments& arguments);

// account.cpp
Function PlayerLogin, PlayerMaintenance, VerifyUserDisplayName;
Function GrantItem, AccountOffline, OnPlayerDeployed;
// spins.cpp
Function UpdateSpins, UpdateSpinsVideoWatched, RewardSpin;
// start_match.cpp
Function PrepareStartEvent, StartMatch;
// finish_match.cpp
Function FinishedMatch;
// seasons.cpp
Function UpdateDivision;
// consent.cpp
Function GetConsent, SetConsent;
// adverts.cpp
Function ShouldShowInterstitial, DidShowInterstitial, RequestRewardedVideo, RewardedVideoWatched;
Function SendPushNotification;
// rewards.cpp
Function ConsumeReward;
// notifications.cpp
Function CheckForNotifications, CompleteNotification;
// offers.cpp
Function ShowOffer, IsOfferCompleted, PerformOffer;
// events.cpp
Function GetEventCollections, GetEventHistory, GetCombinedLeaderboard;

}  // namespace function
}  // namespace dravelin::server
