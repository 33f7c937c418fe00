#include "economy/ads/ad_canvases.h"

#include "economy/ads/ads.h"
#include "framework/audio/audio.h"
#include "framework/developer/autoplay.h"
#include "platform/audio/audio.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/events/selection.h"
#include "platform/formats/log.h"
#include "platform/math/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "ui/menu/game_engine_menu.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/theme/controls.h"

namespace dravelin {
namespace {

constexpr int kOverTheMenus = 900;

/// The canvas group of the screen that is shown, when there is one.
CanvasGroup* CurrentScreenGroup() {
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager();
    // Either can be missing, so callers test the result before they touch the group.
    if (!manager || !manager->CurrentMenu) return nullptr;
    return &manager->CurrentMenu->canvasGroup();
}

void RestoreSelection(const Handle<Node>& node) {
    if (node) Selection::Get().Select(node.Get());
}

/// Back to full volume, unless the player has turned the sound off meanwhile or before.
void RestoreVolume() { Audio::Get().volume = GameEngineAudio::Instance()->muteAllAudio() ? 0 : 1; }

}  // namespace

GameEngineRewardedCanvas& ShowDebugRewardedCanvas() {
    GameEngineRewardedCanvas* shown = nullptr;
    // The pointer set in the callback is dereferenced below, so Build must have run it by the time
    // it returns. The component is added before BuildRewardedCanvas, which fills in its button.
    Build([&] {
        Node& canvas = Canvas::Create("GameEngineRewardedCanvas", kOverTheMenus).GetNode();
        shown = &canvas.Add<GameEngineRewardedCanvas>();
        BuildRewardedCanvas(*shown);
    });
    return *shown;
}

void GameEngineRewardedCanvas::OnCreate() {
    // Read before the focus moves to the button below, or the canvas would later restore its own
    // button.
    previousSelection_ = Selection::Get().Selected();
    LogInfo("GameEngineRewardedCanvas: Showing the test rewarded video");
    Audio::Get().volume = 0;
    GameEngineAds::Instance()->WillShowInterstitial();
    if (CanvasGroup* group = CurrentScreenGroup()) {
        wasInteractable = group->interactable;
        group->interactable = false;
    }
    if (buttonComplete) Selection::Get().Select(&buttonComplete->GetNode());
}

void GameEngineRewardedCanvas::OnFrame() {
    if (!Autoplay::Instance()->isAutoplayActive) return;
    // The second draw happens only when the first misses, so a frame ends as watched with a chance
    // of 0.05 and as closed with 0.95 * 0.05 = 0.0475.
    if (Random().Value() < kAutoplayChance) {
        OnCompleteClicked();
    } else if (Random().Value() < kAutoplayChance) {
        OnAbortClicked();
    }
}

void GameEngineRewardedCanvas::OnCompleteClicked() {
    // The first ending wins. A further click or test-mode frame before the node is gone would
    // otherwise report the same video twice.
    if (std::exchange(ended_, true)) return;
    RestoreSelection(previousSelection_);
    if (CanvasGroup* group = CurrentScreenGroup()) group->interactable = true;
    RestoreVolume();
    GameEngineAds& ads = *GameEngineAds::Instance();
    ads.RewardedInterstitialComplete(true);
    ads.WillHideInterstitial();
    GetNode().Destroy();
}

void GameEngineRewardedCanvas::OnAbortClicked() {
    if (std::exchange(ended_, true)) return;
    RestoreVolume();
    GameEngineAds& ads = *GameEngineAds::Instance();
    // The Aborted result reaches the caller here, before the selection and the screen are handed
    // back below.
    ads.RewardedInterstitialComplete(false);
    ads.WillHideInterstitial();
    GetNode().Destroy();
    RestoreSelection(previousSelection_);
    if (CanvasGroup* group = CurrentScreenGroup()) group->interactable = wasInteractable;
}

void GameEngineInterstitialCanvas::OnCreate() {
    previousSelection_ = Selection::Get().Selected();
    LogInfo("GameEngineInterstitialCanvas: Showing the test interstitial");
    Audio::Get().volume = 0;
    GameEngineAds::Instance()->WillShowInterstitial();
    if (CanvasGroup* group = CurrentScreenGroup()) {
        wasInteractable = group->interactable;
        group->interactable = false;
    }
}

void GameEngineInterstitialCanvas::OnClick() {
    RestoreSelection(previousSelection_);
    if (CanvasGroup* group = CurrentScreenGroup()) group->interactable = true;
    RestoreVolume();
    GameEngineAds& ads = *GameEngineAds::Instance();
    ads.WillHideInterstitial();
    ads.DidShowInterstitial();
    GetNode().Destroy();
}

void GameEngineBannerCanvas::OnFrame() {
    // The countdown starts at 0, so the first frame that takes any time moves the node at once;
    // after that it happens about every 0.1 seconds.
    updateTime -= Time::Delta();
    if (updateTime >= 0) return;
    updateTime = kInterval;
    GetNode().MoveToLast();
}

}  // namespace dravelin
