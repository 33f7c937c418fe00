#pragma once

#include <string>

#include "economy/ads/ads.h"
#include "economy/ads/video_ad_network.h"

namespace dravelin {

/// The way to the `VideoAdNetwork`: one advert is kept loaded for each placement, and shown when
/// asked for.
class GameEngineAdsAdapterVideoAds : public GameEngineAdsAdapter, public VideoAdListener {
public:
    enum class State { None = 0, Loading = 1, Loaded = 2, Failed = 3 };

    /// How often a show request looks whether its advert has come, and how long it waits.
    static constexpr float kPollSeconds = 0.1f;
    static constexpr float kLoadTimeout = 5;

    /// A game id is configured, so the network was started.
    bool isReady = false;
    State stateRewardedState = State::None;
    State stateInterstitial = State::None;
    float previousAudioVolume = -1;
    bool bannerVisible = false;

    void Initialize() override;
    void ShowInterstitial(Action onFailure) override;
    void ShowRewardedVideo(Action onFailure) override;
    void SetUserConsentGDPR(bool consent) override;

    // The network's notices

    void OnInitializationComplete() override;
    void OnInitializationFailed(InitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& unit) override;
    void OnAdFailedToLoad(const std::string& unit, LoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& unit, ShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& unit) override;
    void OnShowComplete(const std::string& unit, CompletionState state) override;

private:
    static const std::string& RewardedUnit();
    static const std::string& InterstitialUnit();
    /// Null for a unit that is neither placement.
    State* StateOf(const std::string& unit);
    void Load(const std::string& unit);
    void ShowWhenLoaded(const std::string& unit, Action onFailure);
    Task LoadAndShow(std::string unit, Action onFailure);

    /// What ends the rewarded request under way when its advert cannot be shown.
    Action pendingRewardedFailure_;
};

}  // namespace dravelin
