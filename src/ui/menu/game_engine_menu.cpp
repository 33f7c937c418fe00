/*
 * Carries a menu through opening and closing. A request sets the animator's open flag; the
 * animation then calls the methods with a leading underscore, which run the virtual hooks and the
 * caller's callbacks. Input is off from creation until OnMenuOpened, and goes off again in
 * OnMenuClose. Hooks may show or close menus, this one included, so isWanted_, IsClosing and
 * onMenuCloseCalled_ tell the code after a hook whether its step still applies. FinishClosing and
 * AbortClosing make up for a close animation that was cut short.
 */
#include "ui/menu/game_engine_menu.h"

#include "economy/ads/ads.h"
#include "economy/newsfeed/newsfeed.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/developer/autoplay.h"
#include "menus/header/menu_header.h"
#include "platform/animation/animator.h"
#include "platform/canvas/canvas_group.h"
#include "ui/menu/menu_animation.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {

void GameEngineMenu::OnCreate() {
    GetNode().SetActive(false);
    canvasGroup().alpha = 0;
    SetReceivesInput(false);

    UiRect& rect = UiRect::Of(GetNode());
    rect.SetAnchors(rect.AnchorMin(), {1, 1}).SetOffsets({0, 0}, {0, 0});

    if (const Node* node = FindNode(MenuManager::kNodeName)) menuManager = node->Get<MenuManager>();
}

void GameEngineMenu::OnFrame() { CountDownSpinner(); }

void GameEngineMenu::OnLateFrame() {
    const Autoplay& autoplay = *Autoplay::Instance();
    if (autoplay.isAutoplayActive && autoplay.IsMenuInteractable(this, true)) UpdateAutoplay();
    // Cleared at the end of the late step, so that whatever ran earlier in the frame could still
    // see the flag.
    navigationJustEnabled = false;
}

CanvasGroup& GameEngineMenu::canvasGroup() const { return GetNode().GetOrAdd<CanvasGroup>(); }

void GameEngineMenu::SetReceivesInput(bool receives) const {
    canvasGroup().interactable = canvasGroup().blocksPointer = receives;
}

bool GameEngineMenu::IsInteractable() const {
    return GetNode().IsActive() && canvasGroup().interactable && !IsSpinnerActive();
}

// Requests

bool GameEngineMenu::IsOpen() const {
    const auto* animator = GetNode().Get<Animator>();
    return animator && animator->GetBool(MenuAnimation::kIsOpen);
}

void GameEngineMenu::SetIsOpen(bool open) {
    auto* animator = GetNode().Get<Animator>();
    if (!animator) return;
    if (open && openImmediateAndSkipAnimation) {
        animator->SetEnabled(false);
        return OpenAtOnce();
    }
    // Covers closing, and opening from closed: the animation must run, and a switch-off still
    // pending from OnMenuOpened would stop it. A menu that is open already keeps its animator as
    // it is.
    if (!open || !IsOpen()) {
        animator->SetEnabled(true);
        animatorDisabling_.Cancel();
    }
    animator->SetBool(MenuAnimation::kIsOpen, open);

    // Only the open state leads to the close animation.
    const bool isHidden = animator->CurrentState().name == MenuAnimation::kHidden;
    // A menu closed during its open delay, for instance, is still in the hidden state, and the
    // flag alone would not bring it to its close hooks.
    if (!open && isHidden && GetNode().IsActive()) animator->Play(MenuAnimation::kClosed);
}

void GameEngineMenu::OpenAtOnce() {
    OnMenuOpen();
    // No animation raises the alpha here from initialCanvasAlpha, which OnMenuOpen has just set.
    canvasGroup().alpha = 1;
    if (!IsClosing) OnMenuOpened();
}

void GameEngineMenu::DisableMenuAnimator() {
    auto* animator = GetNode().Get<Animator>();
    if (animator && !IsClosing) animator->SetEnabled(false);
}

void GameEngineMenu::BeginClosing() {
    // A menu can still be on the popup stack after it was closed.
    if (!std::exchange(isWanted_, false)) return;
    IsClosing = true;
    onMenuCloseCalled_ = false;
    OnMenuClosing();
    // OnMenuClosing may have ended the closing already, for instance through AbortClosing when
    // this menu is pushed again; it must then stay open.
    if (IsClosing) SetIsOpen(false);
}

void GameEngineMenu::FinishClosing() {
    auto* animator = GetNode().Get<Animator>();
    if (!IsClosing || !animator) return;
    animator->Rebind();
    // The flag keeps a hook that the animation has already reached from running twice. IsClosing
    // is read again below because this hook may have dealt with the rest.
    if (!onMenuCloseCalled_) _OnMenuClose();
    if (IsClosing) _OnMenuClosed();
}

void GameEngineMenu::AbortClosing() {
    auto* animator = GetNode().Get<Animator>();
    if (!IsClosing || !animator) return;
    animator->Rebind();
    OnMenuClose();
    OnMenuClosed();
    IsClosing = false;
}

// The moments of the animation

// The callback is a copy, because the hook may show this menu again with new ones.
// By value: the hook may replace the member callback that it was handed.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void GameEngineMenu::RunHook(void (GameEngineMenu::*hook)(), std::function<void()> callback) {
    (this->*hook)();
    if (callback) callback();
}

void GameEngineMenu::_OnMenuOpen() { RunHook(&GameEngineMenu::OnMenuOpen, callbacks_.onMenuOpen); }

void GameEngineMenu::_OnMenuOpened() {
    RunHook(&GameEngineMenu::OnMenuOpened, callbacks_.onMenuOpened);
}

void GameEngineMenu::_OnMenuClose() {
    onMenuCloseCalled_ = true;
    RunHook(&GameEngineMenu::OnMenuClose, callbacks_.onMenuClose);
}

void GameEngineMenu::_OnMenuClosed() {
    // Cleared before the hook, so that a hook that shows this menu again finds no close left for
    // FinishClosing to run.
    IsClosing = false;
    RunHook(&GameEngineMenu::OnMenuClosed, callbacks_.onMenuClosed);
}

void GameEngineMenu::OnMenuAudioAnimationEvent() const {
    if (audioClipOpen) GameEngineAudio::Instance()->PlayOneShot(audioClipOpen, true, 1);
}

// Hooks

void GameEngineMenu::OnMenuOpening() { notificationsEnabled_ = false; }

void GameEngineMenu::OnMenuOpen() {
    SetReceivesInput(false);
    canvasGroup().alpha = initialCanvasAlpha;
    AskForInterstitial();
    if (menuHeader) {
        menuHeader->UpdateHeader();
        menuHeader->OnMenuOpen();
    }
    SubscribeToAccount();
}

void GameEngineMenu::AskForInterstitial() {
    const auto show = [this](bool) {
        // The answer may come when the menu has closed or is closing; no advert is shown then.
        if (!IsRunning() || !IsOpen() || IsClosing) return;
        GameEngineAds::Instance()->ShowInterstitial(location);
    };
    GameEngineAds::Instance()->ShouldShowInterstitial(location, Guarded(show), {});
}

void GameEngineMenu::OnMenuOpened() {
    // The ticket is kept so that SetIsOpen can cancel the switch-off if the menu is to close
    // first.
    animatorDisabling_ = After(
        0, [this] { DisableMenuAnimator(); }, TimeBase::Unscaled);
    if (!location.empty()) GameEngine::Instance()->SetLocation(location);
    // A spinner that came during the animation keeps the menu deaf.
    SetReceivesInput(!IsSpinnerActive());
    if (!dontShowNewsFeed) GameEngineNewsfeed::Instance()->OnShowNewsfeed(std::nullopt);

    // A popup that came during the animation keeps the input and the focus.
    if (menuManager && menuManager->IsCovered(*this)) {
        // blocksPointer is left as it is, since PopMenu restores only interactable.
        canvasGroup().interactable = false;
    } else {
        FocusInitialSelectable();
    }
}

void GameEngineMenu::OnMenuClosing() {
    UnsubscribeFromAccount();
    notificationsEnabled_ = false;
}

void GameEngineMenu::OnMenuClose() {
    SetReceivesInput(false);
    if (menuHeader) menuHeader->OnMenuClose();
}

void GameEngineMenu::OnMenuClosed() {
    GetNode().SetActive(false);
    canvasGroup().alpha = initialCanvasAlpha;
}

}  // namespace dravelin
