/*
 * Finds the current hub, remembers it in an engine service, and pauses, resumes or reloads the
 * match through it. OnCreate registers the hub; until then a lookup searches for the node named
 * Global.
 */
#include "match/rules/global.h"

#include "framework/core/game_engine.h"
#include "platform/formats/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

struct CurrentHub : Service {
    Handle<Global> hub;
};

}  // namespace

Global* Global::global() {
    Handle<Global>& hub = Engine::Get<CurrentHub>().hub;
    if (hub) return hub.Get();
    if (const Node* node = FindNode("Global")) {
        hub = node->Get<Global>();
    } else {
        LogInfo("GLOBAL NULL!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    }
    return hub.Get();
}

void Global::SetGlobal(Global* hub) { Engine::Get<CurrentHub>().hub = hub; }

void Global::OnCreate() {
    SetGlobal(this);
    GameEngine::Instance()->SetLocation(kLocation);
}

void Global::Pause() {
    // A second Pause would save the scale 0, and Resume would then leave time standing still.
    if (std::exchange(isPaused, true)) return;
    savedTimeScale = Time::Scale();
    Time::SetScale(0);
}

void Global::Resume() {
    if (!std::exchange(isPaused, false)) return;
    Time::SetScale(savedTimeScale);
    GameEngine::Instance()->SetLocation(kLocation);
}

void Global::Restart() {
    // A restart can come out of a pause, when the scale is 0.
    Time::SetScale(1);
    auto& loader = Engine::Get<SceneLoader>();
    loader.Load(loader.CurrentScene());
}

}  // namespace dravelin
