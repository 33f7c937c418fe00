#pragma once

#include "platform/scene/component.h"

namespace dravelin {
namespace theme {
class Meter;
class PushButton;
}  // namespace theme

/// Stands in for a rewarded video while no ad network is ready: the player ends it as watched or
/// closes it. In the automatic test mode it ends by itself.
class GameEngineRewardedCanvas : public Component {
public:
    /// Each frame of the automatic test mode, the chance that the video ends now as watched, and
    /// else that it is closed.
    static constexpr float kAutoplayChance = 0.05f;

    Handle<theme::PushButton> buttonComplete;
    bool wasInteractable = true;

    void OnCreate() override;
    void OnFrame() override;
    void OnCompleteClicked();
    void OnAbortClicked();

private:
    Handle<Node> previousSelection_;
    bool ended_ = false;
};

/// Stands in for an interstitial where a scene holds one; no code makes it.
class GameEngineInterstitialCanvas : public Component {
public:
    bool wasInteractable = true;

    void OnCreate() override;
    void OnClick();

private:
    Handle<Node> previousSelection_;
};

/// Keeps the banner's canvas drawn over its siblings.
class GameEngineBannerCanvas : public Component {
public:
    static constexpr float kInterval = 0.1f;
    float updateTime = 0;

    void OnFrame() override;
};

/// Marks the part of a screen that a banner covers.
class GameEngineBannerAffectedArea : public Component {};

/// The stand-in for a rewarded video, on a canvas of its own.
GameEngineRewardedCanvas& ShowDebugRewardedCanvas();
void BuildRewardedCanvas(GameEngineRewardedCanvas& canvas);

}  // namespace dravelin
