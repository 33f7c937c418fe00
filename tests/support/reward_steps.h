#pragma once

#include <stdexcept>

#include "framework/input/input.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/scene/scene_loader.h"
#include "support/menu_steps.h"

namespace dravelin {

/// A new player's first road: the gate, the tutorial left by its pause menu, and the junior pass
/// collected at the hub. The welcome gift waits for the hub's next opening.
inline void PlayTheTutorialToTheHub(GameDriver& game) {
    const auto inScene = [](std::string_view scene) {
        return Engine::Get<SceneLoader>().CurrentScene() == scene;
    };
    PassTheGate(game);
    game.Tap("TUTORIAL");
    const bool kickedOff =
        game.RunUntil([&] { return inScene("Level_Stadium1"); }) &&
        game.RunUntil([] { return Global::global() && Global::global()->game->start != 0; }, 3000);
    if (!kickedOff) throw std::runtime_error("no tutorial");
    game.RunSeconds(2);
    game.Press(Key::Escape);
    game.RunSeconds(1);
    game.Tap("MENU");
    if (!game.RunUntil([&] { return inScene("Menu") && game.Shows("Junior Teams Pass"); })) {
        throw std::runtime_error("no junior pass");
    }
    if (!game.RunUntil([] { return CanTap("COLLECT"); })) throw std::runtime_error("no button");
    game.Tap("COLLECT");
}

}  // namespace dravelin
