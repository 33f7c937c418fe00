#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

class Menu;
struct GameEnginePlayerAccountErrorExecuteServerScript;

/// How a rewarded video ended for the one who asked for it.
enum class GameEngineAdsRewardedVideoResult { Aborted = 0, Error = 1, NoVideo = 2, Finished = 3 };

/// The base of the ways to an ad network. Every operation of the base does nothing.
class GameEngineAdsAdapter : public Component {
public:
    using Action = std::function<void()>;

    /// Whether rewarded videos go through the adapter, rather than the stand-in canvas. False until
    /// `Initialize` has run.
    bool supportsEditor = false;

    /// `onFailure` runs when no advert can be shown.
    // NOLINTBEGIN(performance-unnecessary-value-param): by value for the adapters that keep it
    virtual void ShowInterstitial(Action /*onFailure*/) {}
    virtual void ShowRewardedVideo(Action /*onFailure*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    virtual void SetUserConsentGDPR(bool /*consent*/) {}
    virtual void Initialize() {}
};

/// Advertising: interstitials between screens and at the breaks of a match, and rewarded videos
/// that the player asks for. The backend decides when an interstitial is due and is told of every
/// rewarded video, so a player who is offline sees none.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAds"};

    using Action = std::function<void()>;
    using OnShouldShow = std::function<void(bool rewarded)>;
    using OnRewardedResult = std::function<void(
        GameEngineAdsRewardedVideoResult, const GameEnginePlayerAccountErrorExecuteServerScript*)>;

    static constexpr const char* kNoVideoText =
        "No video available currently, please try again later...";
    /// How long the spinner tells that there is no video.
    static constexpr float kNoVideoSeconds = 2;
    /// Begins the tags of the match's adverts at half time.
    static constexpr std::string_view kHalftimeTag = "Halftime";

    // Broadcasts

    /// A full-screen advert, or the news feed, is about to show. The match pauses on it.
    static Event<>& OnShowInterstitial() { return Engine::Get<Events>().show; }
    static Event<>& OnHideInterstitial() { return Engine::Get<Events>().hide; }
    /// Never raised: the game has no offer wall and no banner.
    static Event<>& OnAdBannerChanged() { return Engine::Get<Events>().bannerChanged; }
    static Event<>& OnShowOfferwall() { return Engine::Get<Events>().showOfferwall; }
    static Event<>& OnHideOfferwall() { return Engine::Get<Events>().hideOfferwall; }
    static Event<std::string, std::string, int>& OnOfferwallComplete() {
        return Engine::Get<Events>().offerwallComplete;
    }

    // State

    /// The tags of the last requests, which label the advert that shows.
    std::string requestedTagRewarded;
    std::string requestedTagInterstitial;
    bool pauseOfferwall = true;
    std::string rewardedVideoAvailabilityMessage;
    bool allowRewardedAsIntersitial = false;

    /// The adapter's per-frame step is its own frame hook.
    void OnCreate() override;

    // The adapter

    /// The way to the ad network, made on first use and kept for the run.
    GameEngineAdsAdapter& adapter();
    /// Starts the adapter; again at every call. Once the player is ready, or has given consent.
    void InitializeAdapter();
    /// Whether the player allows personalised adverts.
    void SetUserConsentGDPR(bool consent);

    // Interstitials

    /// Asks the backend whether the placement `tag` shows an advert now. An empty tag runs neither
    /// action; without a valid login the backend is not asked and the answer is no.
    void ShouldShowInterstitial(const std::string& tag, const OnShouldShow& onShowInterstitial,
                                const Action& onShouldNotShowInterstitial = {});
    void ShowInterstitial(const std::string& tag);
    /// Tells the backend that an interstitial was seen, which paces the next.
    void DidShowInterstitial();

    // Rewarded videos

    /// Shows a video from the spinner of `menu`. `finished` runs only after the video was watched
    /// to its end and the backend was told; `result` hears how it ended, in every case.
    void ShowRewardedVideo(Menu& menu, const std::string& tag, const Action& finished,
                           const OnRewardedResult& result = {});
    /// Ends the pending rewarded video, if there is one.
    void RewardedInterstitialComplete(bool watched);
    /// Whether a rewarded video waits for its end.
    bool IsRewardedVideoPending() const { return static_cast<bool>(onRewardedComplete_); }

    void WillShowInterstitial();
    void WillHideInterstitial();

    /// The stored tag, else the screen's location, else "Unknown".
    std::string GetInterstitialRequestTag() const;
    std::string GetRewardedRequestTag() const;

    /// "1 minute", "5 minutes", "2 hours": the nearest whole unit, never less than one minute.
    static std::string GetTimeStringFor(double seconds);

private:
    struct Events : Service {
        Event<> show, hide, bannerChanged, showOfferwall, hideOfferwall;
        Event<std::string, std::string, int> offerwallComplete;
    };

    /// Ends the flow of the pending video that `menu` shows, by the network's or the backend's
    /// answer.
    void OnRewardedVideoEnded(const Handle<Menu>& menu, bool watched, const Action& finished,
                              const OnRewardedResult& result);
    static void EndWithoutVideo(const Handle<Menu>& menu, const OnRewardedResult& result);

    Handle<GameEngineAdsAdapter> adapter_;
    std::function<void(bool)> onRewardedComplete_;
    /// Counts the rewarded requests, so that a late answer to an old one changes nothing.
    int rewardedFlow_ = 0;
};

}  // namespace dravelin
