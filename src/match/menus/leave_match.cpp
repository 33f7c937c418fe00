/*
 * Ends the match scene, by loading the menu or by a restart, once the display's and the game's
 * callbacks are off.
 */
#include "match/menus/leave_match.h"

#include "match/hud/hud.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

void Unsubscribe(const Global& global) {
    global.hud->UnregisterCallbacks();
    global.game->RemoveDelegates();
}

}  // namespace

void LeaveMatchForMenu() {
    // Otherwise a scale that the match had set would carry over into the menu.
    Time::SetScale(1);
    Unsubscribe(*Global::global());
    Engine::Get<SceneLoader>().Load("Menu");
}

void RestartMatch() {
    Unsubscribe(*Global::global());
    Global::global()->Restart();
}

}  // namespace dravelin
