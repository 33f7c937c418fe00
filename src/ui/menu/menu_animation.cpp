/*
 * Moves menus in and out through one state machine that their animators share. Setting the open
 * flag starts the opening clip and clearing it starts the closing one, while the hooks of the
 * states find the menu on the animator's own node and tell it when each stage begins and ends. The
 * clips only drive three numbers. The bindings made for each menu decide what these do, so alpha
 * counts for every motion, but slide and pop are ignored where they don't fit.
 */
#include "ui/menu/menu_animation.h"

#include "platform/animation/animator.h"
#include "platform/canvas/canvas_group.h"
#include "platform/scene/engine.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin {
namespace {

using namespace MenuAnimation;

constexpr const char* kAlpha = "Alpha";
constexpr const char* kSlide = "Slide";
constexpr const char* kPop = "Pop";
constexpr const char* kSoundEvent = "OnMenuAudioAnimationEvent";

/// Canvas units.
constexpr float kSlideDistance = 56;

GameEngineMenu& MenuOf(const Animator& animator) {
    return *animator.GetNode().Get<GameEngineMenu>();
}

struct GameEngineMenuAnimationBehaviourOpen {
    static void OnEnter(Animator& animator, StateInfo) {
        animator.SetBool(kDidOpen, false);
        MenuOf(animator)._OnMenuOpen();
    }
    static void OnUpdate(Animator& animator, StateInfo state) {
        // Updates can go on after the clip has ended, so the flag works as a latch that runs the
        // opened hook once per opening. Entering the state clears it again.
        if (state.normalizedTime < 1 || animator.GetBool(kDidOpen)) return;
        animator.SetBool(kDidOpen, true);
        MenuOf(animator)._OnMenuOpened();
    }
};

// Both closing states use these hooks, so a menu that closes without motion still gets the same
// two calls in the same order.
struct GameEngineMenuAnimationBehaviourClose {
    static void OnEnter(Animator& animator, StateInfo) { MenuOf(animator)._OnMenuClose(); }
    static void OnExit(Animator& animator, StateInfo) { MenuOf(animator)._OnMenuClosed(); }
};

ClipTrack Ramp(const char* value, float from, float to, float seconds, Ease ease) {
    return {{value, ChannelKind::Value}, {{0, Vec3(from)}, {seconds, Vec3(to), ease}}};
}

ClipRef OpenClip() {
    return MakeClip({.tracks = {Ramp(kAlpha, 0, 1, kOpenSeconds, Ease::Out),
                                Ramp(kSlide, kSlideDistance, 0, kOpenSeconds, Ease::Out),
                                Ramp(kPop, 0.8f, 1, kOpenSeconds, Ease::Back)},
                     .events = {{0, kSoundEvent}}});
}

ClipRef CloseClip() {
    return MakeClip({.tracks = {Ramp(kAlpha, 1, 0, kCloseSeconds, Ease::Out),
                                Ramp(kSlide, 0, -kSlideDistance, kCloseSeconds, Ease::Out),
                                Ramp(kPop, 1, 0.9f, kCloseSeconds, Ease::Out)}});
}

StateMachineSource MenuMachine() {
    using Open = GameEngineMenuAnimationBehaviourOpen;
    using Close = GameEngineMenuAnimationBehaviourClose;
    // The way from Open to Close has no exit time, so a menu can turn back midway. Nothing leads
    // from Close to Open: a menu wanted again while closing passes through Hidden first. No
    // transition enters Closed, which has to be entered directly.
    return {.parameters = {{kIsOpen}, {kDidOpen}},
            .states = {{.name = kHidden},
                       {.name = "Open",
                        .clip = OpenClip(),
                        .onEnter = Open::OnEnter,
                        .onUpdate = Open::OnUpdate},
                       {.name = "Close",
                        .clip = CloseClip(),
                        .onEnter = Close::OnEnter,
                        .onExit = Close::OnExit},
                       {.name = kClosed, .onEnter = Close::OnEnter, .onExit = Close::OnExit}},
            .transitions = {{kHidden, "Open", {{kIsOpen}}},
                            {"Open", "Close", {{kIsOpen, Compare::Equal, 0}}},
                            {.from = "Close", .to = kHidden, .exitTime = 1},
                            {.from = kClosed, .to = kHidden, .exitTime = 1}}};
}

struct SharedMachine : Service {
    StateMachineRef machine = MakeStateMachine(MenuMachine());
};

}  // namespace

Animator& AddMenuAnimator(GameEngineMenu& menu, MenuMotion motion) {
    Node& node = menu.GetNode();
    auto& animator = node.Add<Animator>(Engine::Get<SharedMachine>().machine, TimeBase::Unscaled);
    animator.OnEvent(menu, kSoundEvent, [&menu] { menu.OnMenuAudioAnimationEvent(); });

    animator.BindValue(kAlpha, menu, [&menu](float alpha) {
        // A menu that is closed halfway through opening must not flash up first.
        float& shown = menu.canvasGroup().alpha;
        // If opening stopped at 0.4, the closing track still starts at 1, so the minimum holds 0.4
        // until the track falls below it.
        shown = menu.IsClosing ? std::min(shown, alpha) : alpha;
    });
    animator.BindValue(kSlide, menu, [&node, motion](float x) {
        if (motion == MenuMotion::Page) UiRect::Of(node).SetAnchoredPosition({x, 0});
    });
    const auto pop = [&node, motion](float scale) {
        // Looked up for each value, because the animator may be added before the menu has its
        // children.
        Node* panel = motion == MenuMotion::Popup ? node.FindChild("Panel") : nullptr;
        if (panel) panel->SetLocalScale({scale, scale, 1});
    };
    animator.BindValue(kPop, menu, pop, 1);
    return animator;
}

}  // namespace dravelin
