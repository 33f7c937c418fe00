/*
 * Carries adverts between the backend, the ad adapter and the menus. For an interstitial the
 * backend is asked first, and the caller then shows it in a separate call. A rewarded request asks
 * the backend, stores its continuation in onRewardedComplete_ and only then starts the video;
 * whoever plays the video ends it through RewardedInterstitialComplete, which takes the
 * continuation out and runs it. The counter rewardedFlow_ ties late answers to the request they
 * belong to.
 */
#include "economy/ads/ads.h"

#include <cmath>

#include <fmt/format.h>

#include "account/player_account.h"
#include "economy/ads/ad_canvases.h"
#include "economy/ads/ads_adapter_video_ads.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/json.h"
#include "framework/storage/storage.h"
#include "platform/scene/scene.h"
#include "ui/menu/menu.h"
#include "ui/menu/menu_notifications_pacing.h"

namespace dravelin {
namespace {

/// A member that is true, as a boolean or as its text. Anything else, or nothing, is false.
bool IsSet(const Json& result, std::string_view name) {
    // A reply that is not an object counts as one without members, so it reads as false.
    const Json* member = result.is_object() ? GameEngineJson::FindMember(result, name) : nullptr;
    if (!member) return false;
    try {
        // A value that cannot be read as a boolean throws; catching it turns a malformed reply
        // into a plain no.
        return GameEngineJson::detail::ReadBool(*member);
    } catch (const GameEngineJson::Error&) {
        return false;
    }
}

}  // namespace

void GameEngineAds::OnCreate() {
    // From the start, so that the pacing sees the first match begin.
    PopupPacing::Get();
    pauseOfferwall = true;
    rewardedVideoAvailabilityMessage.clear();
}

GameEngineAdsAdapter& GameEngineAds::adapter() {
    if (!adapter_) {
        Node& node = GetNode().AddChild("GameEngineAdsAdapter");
        adapter_ = &node.Add<GameEngineAdsAdapterVideoAds>();
    }
    return *adapter_;
}

void GameEngineAds::InitializeAdapter() { adapter().Initialize(); }

void GameEngineAds::SetUserConsentGDPR(bool consent) { adapter().SetUserConsentGDPR(consent); }

// Interstitials

void GameEngineAds::ShouldShowInterstitial(const std::string& tag, const OnShouldShow& onShow,
                                           const Action& onShouldNot) {
    if (tag.empty()) return;
    PlayerAccount& account = *PlayerAccount::Instance();
    if (account.ErrorOnInvalidState()) {
        if (onShouldNot) onShouldNot();
        return;
    }
    const GameEngineStorage& storage = *GameEngineStorage::Instance();
    const Json arguments{{"Tag", tag},
                         {"SessionTime", storage.playedSecondsSession()},
                         {"PlayTime", storage.playedSeconds()}};
    account.ExecuteServerScript(
        "ShouldShowInterstitial", arguments, Guarded([onShow, onShouldNot](const Json& result) {
            // A reply with only Show set gives onShow(false). The callbacks are captured by value,
            // as the answer may come after the caller's arguments are gone.
            if (IsSet(result, "Show")) {
                if (onShow) onShow(IsSet(result, "Rewarded"));
            } else if (onShouldNot) {
                onShouldNot();
            }
        }),
        Guarded([onShouldNot](const GameEnginePlayerAccountErrorExecuteServerScript&) {
            if (onShouldNot) onShouldNot();
        }));
}

void GameEngineAds::ShowInterstitial(const std::string& tag) {
    // The advert at half time is part of the match; the others make way for the other pop-ups.
    if (!tag.starts_with(kHalftimeTag) && !PopupPacing::Get().Claim("Interstitial")) return;
    // Reached only when the advert may go ahead, so a refused claim leaves the earlier tags alone.
    // Both are replaced, so GetRewardedRequestTag also returns this tag until the next request.
    requestedTagInterstitial = tag;
    requestedTagRewarded = tag;
    adapter().ShowInterstitial([] {});
}

void GameEngineAds::DidShowInterstitial() {
    PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.IsUserLoggedIn()) return;
    const std::string& location = GameEngine::Instance()->location();
    account.ExecuteServerScript("DidShowInterstitial",
                                Json{{"Tag", location.empty() ? "Unknown" : location}}, {}, {});
}

void GameEngineAds::WillShowInterstitial() { OnShowInterstitial().Raise(); }

void GameEngineAds::WillHideInterstitial() { OnHideInterstitial().Raise(); }

// Rewarded videos

void GameEngineAds::ShowRewardedVideo(Menu& menu, const std::string& tag, const Action& finished,
                                      const OnRewardedResult& result) {
    // The menu may be closed while the backend or the video is under way, so every later use goes
    // through this handle and tests it first.
    const Handle<Menu> host(menu);
    // If request 1 still waits when request 2 starts, the counter is 2; the reply to request 1
    // then finds 1 != 2 and returns without touching the newer one.
    const int flow = ++rewardedFlow_;
    menu.ShowSpinner(std::string(), GameEngineMenu::kNoTimeout);
    PlayerAccount::Instance()->ExecuteServerScript(
        "RequestRewardedVideo", Json{{"Tag", tag}},
        Guarded([this, host, tag, flow, finished, result](const Json& reply) {
            if (flow != rewardedFlow_) return;
            if (IsSet(reply, "NoInventory")) return EndWithoutVideo(host, result);
            requestedTagRewarded = tag;
            onRewardedComplete_ = Guarded([this, host, finished, result](bool watched) {
                OnRewardedVideoEnded(host, watched, finished, result);
            });
            GameEngineAdsAdapter& shown = adapter();
            if (!shown.supportsEditor) {
                ShowDebugRewardedCanvas();
                return;
            }
            shown.ShowRewardedVideo(Guarded([this, host, flow, result] {
                // Only the request under way ends so; one that has ended already stays ended.
                if (flow != rewardedFlow_ || !onRewardedComplete_) return;
                // Emptied before the result is given, so a completion notice that follows finds
                // nothing left to run.
                onRewardedComplete_ = {};
                EndWithoutVideo(host, result);
            }));
        }),
        Guarded([host, result](const GameEnginePlayerAccountErrorExecuteServerScript& error) {
            if (host) host->ShowSpinner(std::string(kNoVideoText), kNoVideoSeconds);
            // The error is the argument of this callback, so the receiver should read it during
            // the call and not keep the pointer.
            if (result) result(GameEngineAdsRewardedVideoResult::Error, &error);
        }));
}

void GameEngineAds::EndWithoutVideo(const Handle<Menu>& menu, const OnRewardedResult& result) {
    if (menu) menu->ShowSpinner(std::string(kNoVideoText), kNoVideoSeconds);
    if (result) result(GameEngineAdsRewardedVideoResult::NoVideo, nullptr);
}

void GameEngineAds::RewardedInterstitialComplete(bool watched) {
    // Taken out before it runs: a second end then does nothing, and a new request begun inside the
    // continuation can store its own without losing it.
    if (auto complete = std::exchange(onRewardedComplete_, {})) complete(watched);
}

void GameEngineAds::OnRewardedVideoEnded(const Handle<Menu>& menu, bool watched,
                                         const Action& finished, const OnRewardedResult& result) {
    if (menu) menu->HideSpinner();
    // An unwatched video ends here, and the backend is not told. A watched one keeps a spinner up
    // until the backend has answered.
    if (!watched) {
        if (result) result(GameEngineAdsRewardedVideoResult::Aborted, nullptr);
        return;
    }
    if (menu) menu->ShowSpinner("PROCESSING...", GameEngineMenu::kNoTimeout);
    // The reward is the player's once the video was seen, whatever the backend answers.
    const auto grant = [menu, finished, result](const auto&...) {
        if (menu) menu->HideSpinner();
        if (finished) finished();
        if (result) result(GameEngineAdsRewardedVideoResult::Finished, nullptr);
    };
    // The same generic callback serves success and failure, so an error from the backend also ends
    // as Finished. The tag is read now, when the video ends, not when it was requested.
    PlayerAccount::Instance()->ExecuteServerScript("RewardedVideoWatched",
                                                   Json{{"Tag", requestedTagRewarded}},
                                                   Guarded(grant), Guarded(grant));
}

// Texts

namespace {

std::string TagOr(const std::string& tag) {
    if (!tag.empty()) return tag;
    const std::string& location = GameEngine::Instance()->location();
    return location.empty() ? "Unknown" : location;
}

}  // namespace

std::string GameEngineAds::GetInterstitialRequestTag() const {
    return TagOr(requestedTagInterstitial);
}

std::string GameEngineAds::GetRewardedRequestTag() const { return TagOr(requestedTagRewarded); }

// The unit is chosen before rounding: 3599 seconds are below an hour and give 59.98 minutes, which
// reads "60 minutes", while 3600 reads "1 hour".
std::string GameEngineAds::GetTimeStringFor(double seconds) {
    // Halves go to the even number, so that 90 minutes read "2 hours" no more than 150 do.
    const auto nearest = [](double value) { return static_cast<long>(std::nearbyint(value)); };
    const auto count = [](long amount, const char* unit) {
        return amount == 1 ? fmt::format("1 {}", unit) : fmt::format("{} {}s", amount, unit);
    };
    if (seconds >= 3600) return count(nearest(seconds / 3600), "hour");
    if (seconds >= 60) return count(nearest(seconds / 60), "minute");
    // Everything under 60 seconds lands here, zero and negative values included.
    return "1 minute";
}

}  // namespace dravelin
