/*
 * Turns pressed input actions into events each frame: OnFrame asks whether any button went down,
 * then whether every condition holds, and then fires once for each listed action that was pressed.
 * The conditions are split over MayFire and its three helpers, and each one passes when its switch
 * is off or its list or handle is empty. The back key is a second way in, tried only when no
 * listed action fired in this frame.
 */
#include "ui/focus/key_handler.h"

#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/input/input.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/input/player_input.h"
#include "ui/focus/menu_context.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {
namespace {

constexpr int kAnyPlayer = GameEngineInput::kAnyPlayer;

bool HasFocus(const Handle<Node>& node) {
    return node && GameEngineInput::Instance()->IsObjectSelected(node.Get(), false);
}

bool IsSwitchedOff(const Node& node) {
    const auto* selectable = node.Get<Selectable>();
    return selectable && !selectable->IsInteractableSelf();
}

}  // namespace

void GameEngineKeyHandler::OnCreate() {
    // The flag is only raised here, not cleared, so one set beforehand also holds on a device with
    // a keyboard.
    if (GameEngine::RequireBuildConfiguration().keyboardSupported()) return;
    if (std::ranges::count(keys, "UICancel") > 0 ||
        std::ranges::count(actionIDs, Defs::GameEngineInputActionID::UICancel) > 0) {
        checkAndroidBackKey = true;
    }
}

void GameEngineKeyHandler::OnFrame() {
    if (GameEngineInput::Instance()->IsAnyButtonDown(kAnyPlayer) && MayFire()) {
        const int presses = CountPressedActions();
        // An event may destroy this component, so life is checked before each further press. The
        // count is a local, and the return below keeps members from being read afterwards.
        for (int press = 0; press < presses && IsAlive(); ++press) Fire(invokeFromButton);
        if (presses > 0) return;
    }
    if (checkAndroidBackKey && Engine::Get<PlayerInput>().IsBackKeyPressed()) Fire(false);
}

int GameEngineKeyHandler::CountPressedActions() const {
    const auto isDown = [](const auto& action) {
        return GameEngineInput::Instance()->GetButtonDown(action, kAnyPlayer);
    };
    return static_cast<int>(std::ranges::count_if(keys, isDown) +
                            std::ranges::count_if(actionIDs, isDown));
}

void GameEngineKeyHandler::Fire(bool clickButton) {
    // The click event is raised directly, so `onlyIfInteractable` is what keeps a switched-off
    // button quiet.
    if (const auto* button = GetNode().Get<Button>(); button && clickButton)
        button->onClick.Raise();
    onKeyDown.Raise();
    if (clickSound) GameEngineAudio::Instance()->Click(false);
}

bool GameEngineKeyHandler::MayFire() const {
    if (onlyIfSelected && !HasFocus(GetNode())) return false;
    if (onlyIfInteractable && IsSwitchedOff(GetNode())) return false;
    if (onlyIfParentsAreInteractable && !CanvasGroup::AllowsInteraction(GetNode())) return false;
    return MenuAllows() && PanelAllows() && OtherObjectsAllow();
}

bool GameEngineKeyHandler::MenuAllows() const {
    const MenuContext menu(GetNode());
    if (onlyIfMenuIsInteractable && (!menu.IsInteractable() || menu.WasJustUncovered()))
        return false;
    // Top level demands an interactable menu as well, but does not wait out the frame in which a
    // popup went.
    return !onlyIfMenuIsTopLevel || (menu.IsInteractable() && menu.IsTopLevel());
}

bool GameEngineKeyHandler::PanelAllows() const {
    const auto* list = GetNode().GetInParents<GameEngineSnapScrollView>();
    // Without a snap list above, the panel condition does not count.
    if (!onlyIfPanelIsSelected || !list) return true;
    return list->selectedTransform == onlyIfPanelIsSelected && !IsSwitchedOff(list->GetNode()) &&
           HasFocus(list->GetNode());
}

bool GameEngineKeyHandler::OtherObjectsAllow() const {
    using std::ranges::any_of;
    const auto isUnusable = [](const Handle<Selectable>& control) {
        return control && !(control->IsInteractableSelf() && control->GetNode().IsActive());
    };
    const auto isActive = [](const Handle<Node>& node) { return node && node->IsActiveSelf(); };
    const auto isInactive = [](const Handle<Node>& node) { return node && !node->IsActiveSelf(); };
    // An unset entry passes the first three tests but cannot have the focus, so a focus list of
    // nothing but unset entries blocks.
    return !any_of(onlyIfSelectablesAreInteractable, isUnusable) &&
           !any_of(onlyIfObjectsAreActive, isInactive) &&
           !any_of(onlyIfObjectsAreNotActive, isActive) &&
           (onlyIfObjectsHaveFocus.empty() || any_of(onlyIfObjectsHaveFocus, HasFocus));
}

}  // namespace dravelin
