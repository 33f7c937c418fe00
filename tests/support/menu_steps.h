#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "account/player_account.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/json.h"
#include "platform/scene/scene_loader.h"
#include "support/backend_spy.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "ui/menu/game_engine_menu.h"
#include "ui/menu/game_engine_menu_manager.h"

// The first steps of a player through the menus, for tests and tools that boot the whole game.

namespace dravelin {

/// A server address at which nothing answers.
inline constexpr const char* kNowhere = "http://127.0.0.1:9";

/// The game with its menus; without an address it plays on the server inside it.
inline DriverOptions WithMenus(std::string serverUrl = {}) {
    DriverOptions options;
    options.game.withMenus = true;
    options.game.serverUrl = std::move(serverUrl);
    return options;
}

/// The game with its menus, on the server inside it, with a spy in place of the backend's client
/// (`BackendSpy::Current()`).
inline DriverOptions WithMenusAndBackendSpy() {
    DriverOptions options = WithMenus();
    options.prepare = [] { BackendSpy::Install(); };
    return options;
}

/// The game with its menus on a screen of that size, on the server inside it.
inline DriverOptions WithMenusAt(Vec2i screenSize) {
    DriverOptions options = WithMenus();
    options.screenSize = screenSize;
    return options;
}

/// Some node with that name or text could be tapped now.
inline bool CanTap(std::string_view label) {
    for (const Node* node : FindLabelled(label)) {
        if (TapPoint(*node)) return true;
    }
    return false;
}

inline void GiveConsent(GameDriver& game) {
    if (!game.RunUntil([&] { return game.Shows("BEFORE YOU PLAY"); })) {
        throw std::runtime_error("no consent");
    }
    game.Tap("I have read and accept the privacy policy");
    game.Tap("CONFIRM");
}

/// Accepts the policy and the consent, and returns with the player logged in at the title.
inline void PassTheGate(GameDriver& game) {
    if (!game.RunUntil([&] { return game.Shows("PRIVACY POLICY"); })) {
        throw std::runtime_error("no privacy policy");
    }
    game.Tap("ACCEPT");
    GiveConsent(game);
    if (!game.RunUntil([] { return CanTap("TUTORIAL"); })) throw std::runtime_error("no title");
}

/// A new player's free spin would bring up the wheel over the hub; for tests of other screens the
/// player has let the day's spin go, as its LOSE answer does.
inline void LetTheDailySpinGo(GameDriver& game) {
    PlayerAccount& account = *PlayerAccount::Instance();
    int answers = 0;
    const auto answer = [&answers](const auto&...) { ++answers; };
    Json giveUp = Json::object();
    giveUp["Reward"] = giveUp["Premium"] = false;
    account.ExecuteServerScript("RewardSpin", giveUp, PlayerAccount::OnResult(answer),
                                PlayerAccount::OnScriptError(answer));
    account.SpinUpdateConfigurations(answer, answer);
    // Generous, for a driver that does not wait for the server in each frame on a busy machine.
    constexpr int kAnswerFrameLimit = 6000;
    if (!game.RunUntil([&] { return answers == 2; }, kAnswerFrameLimit)) {
        throw std::runtime_error("no spins");
    }
}

enum class By { Taps, Keys };

/// A button with that label on a popup that confines the navigation, as the reward and offer
/// popups do, and not one of the screen beneath, such as a shop card's.
inline Node* OnAPopup(std::string_view label) {
    for (Node* node : FindLabelled(label)) {
        if (!TapPoint(*node)) continue;
        for (const Node* above = node; above; above = above->Parent()) {
            const auto* menu = above->Get<GameEngineMenu>();
            if (menu && menu->canvasGroup().confinesNavigation) return node;
        }
    }
    return nullptr;
}

/// Collects every reward and lets every offer go that pops up, the junior pass and a new player's
/// welcome gift among them, until none has come for a second. The cancel key does both.
inline void DismissPopups(GameDriver& game, By by = By::Taps) {
    constexpr int kQuietFrames = 60;
    for (int quiet = 0; quiet < kQuietFrames; ++quiet) {
        for (const char* label : {"COLLECT", "LATER"}) {
            Node* button = OnAPopup(label);
            if (!button) continue;
            by == By::Taps ? game.Tap(*button) : game.Press(Key::Escape);
            quiet = 0;
        }
        game.RunFrames(1);
    }
}

/// Opens the hub, over which a new player's welcome gift and offer pop up, and collects the one and
/// lets the other go.
inline void CollectTheWelcomeGifts(GameDriver& game) {
    LetTheDailySpinGo(game);
    GameEngineMenuManager& menus = *GameEngineMenuManager::menuManager();
    menus.ShowMenu(menus.menuGameMode.Get());
    if (!game.RunUntil([] { return CanTap("COLLECT"); })) throw std::runtime_error("no gift");
    DismissPopups(game);
}

/// Without a server: plays offline, gives the consent and returns at the title.
inline void PlayOffline(GameDriver& game) {
    if (!game.RunUntil([&] { return game.Shows("NO INTERNET CONNECTION"); })) {
        throw std::runtime_error("the server was reached");
    }
    game.Tap("PLAY OFFLINE");
    GiveConsent(game);
    if (!game.RunUntil([] { return CanTap("TUTORIAL"); })) throw std::runtime_error("no title");
}

inline bool InScene(std::string_view scene) {
    return Engine::Get<SceneLoader>().CurrentScene() == scene;
}

/// Taps it once it can be tapped.
inline void TapWhenReady(GameDriver& game, std::string_view label, int frameLimit = 900) {
    if (!game.RunUntil([&] { return CanTap(label); }, frameLimit)) {
        throw std::runtime_error("nothing to tap called " + std::string(label));
    }
    game.Tap(label);
}

/// Waits for the tutorial match to kick off, and opens its pause menu.
inline void PauseTheTutorial(GameDriver& game) {
    if (!game.RunUntil([] { return InScene("Level_Stadium1"); })) {
        throw std::runtime_error("no tutorial match");
    }
    constexpr int kKickoffFrameLimit = 3000;
    if (!game.RunUntil([] { return Global::global() && Global::global()->game->start != 0; },
                       kKickoffFrameLimit)) {
        throw std::runtime_error("the tutorial never kicked off");
    }
    game.RunSeconds(2);
    game.Press(Key::Escape);
    game.RunSeconds(1);
}

/// A new player's first road: the gate, the tutorial left by its pause menu, and the junior pass
/// collected at the hub. The welcome gift waits for the hub's next opening.
inline void PlayTheTutorialToTheHub(GameDriver& game) {
    PassTheGate(game);
    LetTheDailySpinGo(game);
    game.Tap("TUTORIAL");
    PauseTheTutorial(game);
    game.Tap("MENU");
    if (!game.RunUntil([&] { return InScene("Menu") && game.Shows("Junior Teams Pass"); })) {
        throw std::runtime_error("no junior pass");
    }
    TapWhenReady(game, "COLLECT");
}

/// The player quits and comes back to the hub: after the tutorial the welcome gift waits for a
/// later match, or, as here, for a fresh start of the game, over whose hub it pops up. In the first
/// hour a start brings one pop-up, as a match does, so the welcome offer waits once more.
inline void ComeBackToTheHub(GameDriver& game) {
    game.Restart();
    TapWhenReady(game, "PLAY");
}

/// On from there to the hub shown again, with the welcome gift collected.
inline void ReachTheHub(GameDriver& game) {
    PlayTheTutorialToTheHub(game);
    ComeBackToTheHub(game);
    if (!game.RunUntil([&] { return game.Shows("WELCOME TO THE CLUB!"); })) {
        throw std::runtime_error("no welcome gift");
    }
    DismissPopups(game);
}

/// The player only presses pass, which also goes on after each goal's replay, until the final
/// whistle offers the way back to the menus.
inline void PlayToTheWhistle(GameDriver& game) {
    constexpr int kSecondsLimit = 20 * 60;
    for (int second = 0; second < kSecondsLimit && !CanTap("MENU"); ++second) {
        game.Press(Key::J);
        game.RunFrames(59);
    }
    if (!CanTap("MENU")) throw std::runtime_error("the match never ended");
}

/// The text of the control that has the keyboard's focus, else its node's name.
inline std::string Focused() {
    const Node* node = GameEngineInput::Instance()->selectedObject();
    const Text* text = node ? node->GetInChildren<Text>() : nullptr;
    return text ? text->GetText() : node ? node->name : "";
}

/// Runs `press` until the focus is on `label`: the control's text, or its node's name, as for a
/// button whose first text is a countdown.
inline void PressUntilFocused(GameDriver& game, const std::function<void()>& press,
                              std::string_view label) {
    constexpr int kPressLimit = 8;
    const auto there = [&] {
        const Node* node = GameEngineInput::Instance()->selectedObject();
        return Focused() == label || (node && node->name == label);
    };
    for (int count = 0; count < kPressLimit && !there(); ++count) {
        press();
        game.RunSeconds(0.3f);
    }
    if (!there()) {
        throw std::runtime_error("the focus is on " + Focused() + ", not " + std::string(label));
    }
}

/// Presses `key` until the focus is on `label`.
inline void MoveFocusTo(GameDriver& game, Key key, std::string_view label) {
    PressUntilFocused(
        game, [&] { game.Press(key); }, label);
}

/// Presses the gamepad's `button` until the focus is on `label`.
inline void MoveFocusTo(GameDriver& game, int gamepad, GamepadButton button,
                        std::string_view label) {
    PressUntilFocused(
        game, [&] { game.Press(gamepad, button); }, label);
}

/// From the title screen or the hub, a quick game with that team at home, as the last home pick
/// that the quick game remembers.
inline void PlayAQuickGameAtHomeWith(GameDriver& game, const std::string& league,
                                     const std::string& team) {
    GameEnginePropertyList& save = GameEngineStorage::Instance()->plist;
    save.setString("QuickGame_HomeDivision", league);
    save.setString("QuickGame_HomeDivision" + league + "_Team", team);
    GameEngineMenuManager& menus = *GameEngineMenuManager::menuManager();
    menus.ShowMenu(menus.menuGameMode.Get());
    game.RunSeconds(1);
    DismissPopups(game);
    for (const char* button : {"QUICK GAME", "NEXT"}) {
        game.Tap(button);
        game.RunSeconds(1);
    }
    game.Tap("PLAY");
}

}  // namespace dravelin
