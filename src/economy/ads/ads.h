#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace dravelin {

class Menu;

/// Advertising. The backend decides when an advert is due, so a player who is offline sees none.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineAds"};

    /// A full-screen advert is about to show, and has gone.
    static Event<>& OnShowInterstitial() { return Engine::Get<Events>().show; }
    static Event<>& OnHideInterstitial() { return Engine::Get<Events>().hide; }

    void ShouldShowInterstitial(const std::string& tag,
                                const std::function<void(bool rewarded)>& /*onShowInterstitial*/,
                                const std::function<void()>& onShouldNotShowInterstitial = {}) {
        if (!tag.empty() && onShouldNotShowInterstitial) onShouldNotShowInterstitial();
    }
    void ShowInterstitial(const std::string& /*tag*/) {}
    /// `finished` runs only after a video was watched to its end.
    void ShowRewardedVideo(Menu& /*menu*/, const std::string& /*tag*/,
                           std::function<void()> /*finished*/) {}

    bool pauseOfferwall = false;
    /// Whether the player allows personalised adverts. The adapter passes it on when it starts.
    bool userConsentGDPR = false;

    void SetUserConsentGDPR(bool consent) { userConsentGDPR = consent; }
    /// Starts the video ad adapter once the consent is known. There is no adapter yet, so no
    /// advert is ever ready.
    void InitializeAdapter() {}

private:
    struct Events : Service {
        Event<> show, hide;
    };
};

}  // namespace dravelin
