#include <limits>

#include "server/functions/functions.h"
#include "server/requests/requests.h"

namespace dravelin::server {
namespace {

using namespace std::chrono_literals;

/// A new player is left in peace while learning the game: the first hour has no advert.
constexpr std::chrono::seconds kQuietStart = 60min;
/// At most one interstitial in this time.
constexpr std::chrono::seconds kInterstitialPause = 20min;
/// The game counts its seconds in an int.
constexpr int kMaxPlaySeconds = std::numeric_limits<int>::max();

constexpr const char* kInterstitialNote = "Interstitial";
constexpr const char* kRewardedNote = "RewardedVideo";
constexpr const char* kWatchedNote = "WatchedVideo";

struct InterstitialShown {
    UtcTime LastShown;

    void Fields(auto&& field) { field("LastShown", LastShown); }
};

/// The rewarded video that the player has asked for and not yet finished.
struct RewardedRequest {
    std::string Tag;
    UtcTime Requested;

    void Fields(auto&& field) {
        field("Tag", Tag);
        field("Requested", Requested);
    }
};

bool IsInterstitialDue(const Call& call, std::chrono::seconds played) {
    if (played < kQuietStart) return false;
    const auto shown = call.Note<InterstitialShown>(kInterstitialNote);
    return !shown || call.now - shown->LastShown >= kInterstitialPause;
}

}  // namespace

bool TakeWatchedVideo(const Call& call, std::string_view tag) {
    const auto watched = call.Note<RewardedRequest>(kWatchedNote);
    if (!watched || watched->Tag != tag) return false;
    call.DropNote(kWatchedNote);
    return true;
}

Json function::ShouldShowInterstitial(const Call& call, const Arguments& arguments) {
    arguments.Text("Tag");
    arguments.Integer("SessionTime", 0, kMaxPlaySeconds);
    const std::chrono::seconds played(arguments.Integer("PlayTime", 0, kMaxPlaySeconds));
    // A rewarded interstitial is never offered: an advert in passing gives nothing.
    return {{"Show", IsInterstitialDue(call, played)}, {"Rewarded", false}};
}

Json function::DidShowInterstitial(const Call& call, const Arguments& arguments) {
    arguments.Text("Tag");
    call.SetNote(kInterstitialNote, InterstitialShown{call.now});
    return Json::object();
}

Json function::RequestRewardedVideo(const Call& call, const Arguments& arguments) {
    call.SetNote(kRewardedNote, RewardedRequest{arguments.Text("Tag"), call.now});
    // The game's own adverts never run out.
    return {{"NoInventory", false}};
}

Json function::RewardedVideoWatched(const Call& call, const Arguments& arguments) {
    const auto requested = call.Note<RewardedRequest>(kRewardedNote);
    Require(requested && requested->Tag == arguments.Text("Tag"), BackendError::kNotFound,
            "No rewarded video was requested for this tag");
    call.DropNote(kRewardedNote);
    call.SetNote(kWatchedNote, *requested);
    return Json::object();
}

Json function::SendPushNotification(const Call& call, const Arguments& arguments) {
    constexpr std::size_t kMaxMessageBytes = 200;
    RequirePlayer(call, arguments.Text("OtherPlayerID"));
    arguments.Text("Message", kMaxMessageBytes);
    // This server has no push service to hand the message to.
    return {{"Delivered", false}};
}

}  // namespace dravelin::server
