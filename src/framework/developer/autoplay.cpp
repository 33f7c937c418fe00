#include "framework/developer/autoplay.h"

#include "data/profile/game_profile.h"
#include "platform/formats/log.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin {

bool AutoplayMode::IsDebugBuild() { return GameProfile::Instance()->isDebugBuild; }

bool AutoplayMode::EnableAutoplay() {
    if (!IsDebugBuild()) return false;
    isAutoplayActive = true;
    // Nobody plays the matches either: in demo mode the computer plays both sides, and breaks,
    // replays and restarts go on by themselves.
    GameProfile::Instance()->demo = true;
    return true;
}

bool AutoplayMode::IsMenuInteractable(const GameEngineMenu* menu,
                                      bool allowedIfAutoplayDisabled) const {
    if (!isAutoplayActive) return allowedIfAutoplayDisabled;
    if (!menu) return false;
    if (showIsMenuInteractableDebugLog) {
        LogInfo(
            "GameEngineAutoplay: IsMenuInteractable, menu: {}, open: {}, interactable: {}, "
            "notification: {}, spinner: {}",
            menu->GetNode().name, menu->IsOpen(), menu->IsInteractable(),
            menu->NotificationIsShown(), menu->IsSpinnerActive());
    }
    return menu->IsOpen() && menu->IsInteractable() && !menu->IsSpinnerActive();
}

}  // namespace dravelin
