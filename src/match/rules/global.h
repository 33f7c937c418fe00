#pragma once

#include <unordered_map>

#include "platform/animation/name_hash.h"
#include "platform/scene/component.h"

namespace dravelin {

class Game;
class GameSynchronizer;
class HUD;
class MenuManager;

/// The stadium scene's hub, through which its objects find one another.
class Global : public Component {
public:
    /// Before everything that asks for it.
    static constexpr int kOrder = -30;
    /// The screen location during a match.
    static constexpr const char* kLocation = "Game";

    /// Null, with a line in the log, outside the stadium scene.
    static Global* global();
    static void SetGlobal(Global* hub);

    void OnCreate() override;

    void Pause();
    void Resume();
    /// Begins the match afresh.
    void Restart();

    Game* game = nullptr;
    HUD* hud = nullptr;
    MenuManager* menuManager = nullptr;
    Handle<GameSynchronizer> gameSynchronizer;
    bool isPaused = false;
    bool playersReady = false;
    float savedTimeScale = 1;
    /// From the value of an `AnimationState` to the hash of its name.
    std::unordered_map<int, NameHash> animationHashes;
};

}  // namespace dravelin
