/*
 * Builds the screenshots of the way to a match: the quick game's choice of teams, the game
 * settings and the preparation before kick-off. The helpers build on each other: PassTheGate
 * enters with or without a server, OpenQuickGame selects the mode and shows its menu, and
 * OpenGameSettings goes one step further with NEXT. Each shot starts from one of them and then
 * taps, or changes the profile, the account or a menu directly, before it runs a little time and
 * takes its picture.
 */
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/screens/selection/menu_season_select.h"
#include "economy/events/event_collection.h"
#include "menus/setup/menu_game_settings.h"
#include "menus/setup/menu_prepare_match.h"
#include "menus/setup/menu_quick_game.h"
#include "menus/setup/panel_options.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"

namespace dravelin {
namespace {

// Goes together with online = false in the helpers below. The options and the flag are given
// separately, so a shot without a server has to set both.
DriverOptions Offline() { return WithMenus(kNowhere); }

// The qualified name picks the shared step that takes the game alone; this overload adds the
// offline path and a second for the screen to settle.
void PassTheGate(GameDriver& game, bool online) {
    online ? dravelin::PassTheGate(game) : PlayOffline(game);
    game.RunSeconds(1);
}

/// As the hub's quick-game button does.
void OpenQuickGame(GameDriver& game, bool online = true) {
    // The mode is put into the profile before the menu is shown, so that the menu opens with the
    // quick game already selected.
    PassTheGate(game, online);
    GameProfile& profile = *GameProfile::Instance();
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(GameMode::QuickGame);
    GameEngineMenuManager::menuManager()->ShowMenu(FindMenu<MenuQuickGame>());
    game.RunSeconds(1);
}

// Taps NEXT with the teams that the quick game offers at first, so these shots depend on that
// opening choice.
void OpenGameSettings(GameDriver& game, bool online = true) {
    OpenQuickGame(game, online);
    game.Tap("NEXT");
    game.RunSeconds(1);
}

}  // namespace

Shots SetupShots() {
    return {
        {"setup-quick-game",
         [](GameDriver& game) {
             OpenQuickGame(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-quick-game-offline",
         [](GameDriver& game) {
             OpenQuickGame(game, false);
             return game.Screenshot();
         },
         Offline()},
        {"setup-quick-game-locked",
         [](GameDriver& game) {
             OpenQuickGame(game, false);
             // The tap goes by the name in the definitions, here the second entry, so the shot
             // keeps working when that entry is renamed. The list needs at least two entries.
             game.Tap(GameProfile::Instance()->GetQuickGameDefinitions()[1]->name);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         Offline()},
        {"setup-quick-game-last-league",
         [](GameDriver& game) {
             OpenQuickGame(game);
             // Takes whichever definition stands last, so a league added at the end moves this
             // shot on to it.
             game.Tap(GameProfile::Instance()->GetQuickGameDefinitions().back()->name);
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-two-players-dialog",
         [](GameDriver& game) {
             OpenQuickGame(game);
             game.Tap("1 PLAYER");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-two-players-ready",
         [](GameDriver& game) {
             OpenQuickGame(game);
             // Both gamepads are plugged in before the button is tapped, which is the one
             // difference from the dialog shot above.
             game.PlugGamepad();
             game.PlugGamepad();
             game.Tap("1 PLAYER");
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-game-settings",
         [](GameDriver& game) {
             OpenGameSettings(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-game-settings-season",
         [](GameDriver& game) {
             PassTheGate(game, true);
             GameProfile& profile = *GameProfile::Instance();
             // A league reaches the settings through the season's own screens, so
             // OpenGameSettings, which selects the quick game, cannot be used here.
             profile.selectedGameModeDefinition = profile.GetGameModeDefinition(GameMode::League);
             GameEngineMenuManager::menuManager()->ShowMenu(FindMenu<MenuSeasonSelect>());
             game.RunSeconds(1);
             // The three taps belong to successive steps and must keep this order: the season
             // choice, its start, then the match.
             game.Tap("NEXT");
             game.Tap("START");
             game.Tap("PLAY");
             game.RunSeconds(1);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-kits-turning",
         [](GameDriver& game) {
             OpenGameSettings(game);
             return ContactSheet(game.Film(6, 45), 3);
         },
         WithMenus()},
        {"setup-kit-changed",
         [](GameDriver& game) {
             OpenGameSettings(game);
             MenuGameSettings& settings = *FindMenu<MenuGameSettings>();
             // One side steps forward and the other back, so a single picture covers both
             // directions of the kit change.
             settings.left.changeDress->NextDress();
             settings.right.changeDress->PrevDress();
             game.RunSeconds(0.5f);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-out-of-energy",
         [](GameDriver& game) {
             // The last energy is spent, and there is no shop to buy more in.
             OpenGameSettings(game);
             // The balance is set to 0 only once the settings are open, and UpdateEnergy then
             // brings the open panel up to date before PLAY is tapped.
             PlayerAccount::Instance()->userProfile.userVirtualCurrency["EN"] = 0;
             FindMenu<MenuGameSettings>()->panelOptions->UpdateEnergy();
             game.Tap("PLAY");
             game.RunSeconds(0.6f);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-prepare-match",
         [](GameDriver& game) {
             OpenGameSettings(game);
             game.Tap("PLAY");
             game.RunSeconds(0.6f);
             return game.Screenshot();
         },
         WithMenus()},
        {"setup-prepare-event",
         [](GameDriver& game) {
             OpenQuickGame(game);
             // Calls the menu's handler directly in place of a tap on NEXT. The event is selected
             // only after this step, and before MenuPrepareMatch is shown, so that the preparation
             // opens with the fee of 50 and the prize of 400.
             FindMenu<MenuQuickGame>()->OnNextClicked();
             game.RunSeconds(0.5f);
             auto event = std::make_shared<EventConfiguration>();
             event->Fee = 50;
             event->Prize = 400;
             GameProfile::Instance()->selectedEventConfiguration = event;
             GameEngineMenuManager::menuManager()->ShowMenu(FindMenu<MenuPrepareMatch>());
             game.RunSeconds(2.5f);
             return game.Screenshot();
         },
         WithMenus()},
    };
}

}  // namespace dravelin
