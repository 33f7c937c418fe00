/*
 * Plays adverts for the rewarded and the interstitial placement through VideoAdNetwork and keeps a
 * load state for each. A show request starts a coroutine that loads if needed and polls that
 * state, while the network's notices change it; once it is Loaded, the advert is shown. The
 * notices about the show itself go on to GameEngineAds, and a completed show loads the next
 * advert. Initialize has to come first, because isReady gates every show.
 */
#include "economy/ads/ads_adapter_video_ads.h"

#include "data/profile/game_profile.h"
#include "framework/core/game_engine.h"
#include "platform/formats/log.h"

namespace dravelin {

const std::string& GameEngineAdsAdapterVideoAds::RewardedUnit() {
    return GameEngine::RequireBuildConfiguration().videoAds_PlacementRewarded;
}

const std::string& GameEngineAdsAdapterVideoAds::InterstitialUnit() {
    return GameEngine::RequireBuildConfiguration().videoAds_PlacementInterstitial;
}

GameEngineAdsAdapterVideoAds::State* GameEngineAdsAdapterVideoAds::StateOf(
    const std::string& unit) {
    // A placement that is not configured has an empty id, and without this test an empty unit
    // would match it.
    if (unit.empty()) return nullptr;
    if (unit == RewardedUnit()) return &stateRewardedState;
    if (unit == InterstitialUnit()) return &stateInterstitial;
    return nullptr;
}

void GameEngineAdsAdapterVideoAds::Initialize() {
    supportsEditor = true;
    LogInfo("GameEngineAdsAdapterVideoAds: Initialize");
    previousAudioVolume = -1;
    const std::string& gameId = GameEngine::RequireBuildConfiguration().videoAds_GameID;
    if (gameId.empty()) {
        LogError("GameEngineAdsAdapterVideoAds: The game id is not set");
        isReady = false;
        return;
    }
    isReady = true;
    VideoAdNetwork& network = Engine::Get<VideoAdNetwork>();
    // Registered before the network is started, and only when a rewarded placement is configured.
    if (!RewardedUnit().empty()) network.rewardedUnits.insert(RewardedUnit());
    network.Initialize(gameId, GameProfile::Instance()->debugAds, *this, *this);
}

void GameEngineAdsAdapterVideoAds::ShowInterstitial(Action onFailure) {
    ShowWhenLoaded(InterstitialUnit(), std::move(onFailure));
}

void GameEngineAdsAdapterVideoAds::ShowRewardedVideo(Action onFailure) {
    // A copy is kept for OnShowFailure, because the coroutine that owns the other one finishes as
    // soon as it has called Show.
    pendingRewardedFailure_ = onFailure;
    ShowWhenLoaded(RewardedUnit(), std::move(onFailure));
}

void GameEngineAdsAdapterVideoAds::ShowWhenLoaded(const std::string& unit, Action onFailure) {
    // The failure action runs inside this call, before the caller gets control back.
    if (!isReady || unit.empty()) {
        if (onFailure) onFailure();
        return;
    }
    Start(LoadAndShow(unit, std::move(onFailure)));
}

void GameEngineAdsAdapterVideoAds::Load(const std::string& unit) {
    State* state = StateOf(unit);
    if (!state) return;
    *state = State::Loading;
    // The state is Loading before the network is asked, so a notice that arrives during this call
    // is not overwritten.
    Engine::Get<VideoAdNetwork>().Load(unit, *this, *this);
}

// The unit is taken by value because the coroutine outlives the call that started it.
Task GameEngineAdsAdapterVideoAds::LoadAndShow(std::string unit, Action onFailure) {
    State* state = StateOf(unit);
    if (!state) {
        if (onFailure) onFailure();
        co_return;
    }
    // A load already under way is joined rather than repeated, and an advert already loaded is
    // shown on the first pass without waiting.
    if (*state == State::None || *state == State::Failed) Load(unit);
    // The limit counts the polls, so a slow frame does not cut the wait short.
    for (float waited = 0;; waited += kPollSeconds) {
        if (*state == State::Loaded) {
            Engine::Get<VideoAdNetwork>().Show(unit, *this, *this);
            co_return;
        }
        // Each poll adds 0.1, so the wait is given up after roughly fifty polls. An advert that
        // arrives later still sets Loaded through OnAdLoaded and serves the next request.
        if (*state == State::Failed || waited > kLoadTimeout) {
            // A load that never answers would hold the placement for the rest of the run.
            *state = State::Failed;
            if (onFailure) onFailure();
            co_return;
        }
        // Unscaled time keeps the polling going while the game's own time is slowed or stopped.
        co_await Seconds(kPollSeconds, TimeBase::Unscaled);
    }
}

void GameEngineAdsAdapterVideoAds::SetUserConsentGDPR(bool consent) {
    Engine::Get<VideoAdNetwork>().SetMetaData("gdpr", "consent", consent ? "true" : "false");
}

void GameEngineAdsAdapterVideoAds::OnInitializationComplete() {
    LogInfo("GameEngineAdsAdapterVideoAds: Initialization complete");
}

void GameEngineAdsAdapterVideoAds::OnInitializationFailed(InitializationError error,
                                                          const std::string& message) {
    LogWarning("GameEngineAdsAdapterVideoAds: Initialization failed: {} - {}", NameOf(error),
               message);
}

void GameEngineAdsAdapterVideoAds::OnAdLoaded(const std::string& unit) {
    LogInfo("GameEngineAdsAdapterVideoAds: Ad loaded: {}", unit);
    if (State* state = StateOf(unit)) *state = State::Loaded;
}

void GameEngineAdsAdapterVideoAds::OnAdFailedToLoad(const std::string& unit, LoadError error,
                                                    const std::string& message) {
    LogWarning("GameEngineAdsAdapterVideoAds: Ad failed to load: {} {} - {}", unit, NameOf(error),
               message);
    if (State* state = StateOf(unit)) *state = State::Failed;
}

void GameEngineAdsAdapterVideoAds::OnShowFailure(const std::string& unit, ShowError error,
                                                 const std::string& message) {
    LogWarning("GameEngineAdsAdapterVideoAds: Show failure: {} {} - {}", unit, NameOf(error),
               message);
    // The advert that would not show is loaded afresh at the next request.
    if (State* state = StateOf(unit)) *state = State::Failed;
    // Whoever waits for the rewarded video hears that there is none, instead of waiting forever.
    if (unit == RewardedUnit()) {
        // Taken out before it runs, so a repeated notice does not end the request twice and a
        // request started by the action keeps its own.
        if (auto failure = std::exchange(pendingRewardedFailure_, {})) failure();
    }
}

void GameEngineAdsAdapterVideoAds::OnShowStart(const std::string& unit) {
    if (unit == InterstitialUnit() || unit == RewardedUnit()) {
        GameEngineAds::Instance()->WillShowInterstitial();
    }
}

void GameEngineAdsAdapterVideoAds::OnShowComplete(const std::string& unit, CompletionState state) {
    LogInfo("GameEngineAdsAdapterVideoAds: Show complete: {}", unit);
    GameEngineAds& ads = *GameEngineAds::Instance();
    if (unit == InterstitialUnit()) {
        ads.DidShowInterstitial();
        ads.WillHideInterstitial();
    } else if (unit == RewardedUnit()) {
        // The show has ended, so a later failure notice must not end the request as one without a
        // video.
        pendingRewardedFailure_ = {};
        // Only Completed counts as watched; a skipped video passes false, which GameEngineAds
        // turns into Aborted.
        ads.RewardedInterstitialComplete(state == CompletionState::Completed);
        ads.WillHideInterstitial();
    } else {
        // A unit that is neither placement is not reported, and nothing is loaded for it.
        return;
    }
    // The next advert is fetched at once.
    Load(unit);
}

}  // namespace dravelin
