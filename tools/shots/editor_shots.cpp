#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/storage/storage.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "menus/editor/editor_panels.h"
#include "menus/editor/menu_team_editor.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/services/backend_address.h"
#include "shots.h"
#include "support/menu_steps.h"
#include "support/rich_player.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

/// A player with no coins of their own, only those of the welcome gifts.
const DriverOptions& Poor() {
    static const RichPlayer poor({{"CN", 0}});
    return poor.options;
}

/// Through the gate to the hub, and on to the editor by its button.
void OpenEditor(GameDriver& game) {
    PassTheGate(game);
    game.RunSeconds(1);
    // A new player's welcome gift and offer pop up over the hub.
    CollectTheWelcomeGifts(game);
    game.Tap("TEAM EDITOR");
    game.RunSeconds(1);
}

/// The picture once what was done has had `seconds` to settle.
Picture ShotAfter(GameDriver& game, float seconds) {
    game.RunSeconds(seconds);
    return game.Screenshot();
}

/// The name box of the player whom the players' page edits.
InputField& NameBox() { return *FindMenu<MenuTeamEditor>()->panelEditPlayer->inputPlayerName; }

Picture OnTab(GameDriver& game, std::string_view tab) {
    OpenEditor(game);
    game.Tap(tab);
    return ShotAfter(game, 0.5f);
}

const std::string& CrownLeague() {
    static const std::string name = "DivisionCrownLeague";
    return name;
}

/// Asks for the example kit that the server hosts, for the Crown League, through the popup.
/// Watching the download lets the frames run on while the kit's files come; until then the game
/// waits for each answer, so that the gate is passed however busy the machine is.
void StartExampleKit(GameDriver& game, bool watchTheDownload = false) {
    OnTab(game, "LEAGUES");
    game.Tap(CrownLeague());
    game.Tap("LEAGUE KIT");
    game.RunSeconds(0.5f);
    game.Tap("Input https://");
    game.Type(Engine::Get<BackendAddress>().url + "/files/league_kit_example.json");
    if (watchTheDownload) game.SetNetworkWait({});
    game.Tap("DOWNLOAD");
}

/// The example kit, loaded whole.
void LoadExampleKit(GameDriver& game) {
    StartExampleKit(game);
    if (!game.RunUntil([] { return !FindMenu<MenuTeamEditor>()->isDownloading; })) {
        throw std::runtime_error("the kit did not load");
    }
    game.RunSeconds(1);
}

}  // namespace

Shots EditorShots() {
    return {
        {"editor-leagues", [](GameDriver& game) { return OnTab(game, "LEAGUES"); }, WithMenus()},
        {"editor-team", [](GameDriver& game) { return OnTab(game, "TEAM"); }, WithMenus()},
        {"editor-players", [](GameDriver& game) { return OnTab(game, "PLAYERS"); }, WithMenus()},
        {"editor-players-name",
         [](GameDriver& game) {
             // A click into the keeper's name, which is marked so that typing replaces it.
             OnTab(game, "PLAYERS");
             game.Tap(NameBox().GetNode());
             return ShotAfter(game, 0.3f);
         },
         WithMenus()},
        {"editor-players-name-done",
         [](GameDriver& game) {
             // Typed over and ended by Return, with the keyboard as the controller, which the
             // arrow before the click has made it.
             OnTab(game, "PLAYERS");
             game.Press(Key::Down);
             game.RunSeconds(0.2f);
             game.Tap(NameBox().GetNode());
             game.Type("Nico Vela");
             game.Press(Key::Enter);
             return ShotAfter(game, 0.5f);
         },
         WithMenus()},
        {"editor-get-players", [](GameDriver& game) { return OnTab(game, "GET PLAYERS"); },
         WithMenus()},
        // Short of coins for a second copy of a character already owned.
        {"editor-get-players-short", [](GameDriver& game) { return OnTab(game, "GET PLAYERS"); },
         Poor()},
        {"editor-download",
         [](GameDriver& game) {
             OnTab(game, "LEAGUES");
             game.Tap("LEAGUE KIT");
             return ShotAfter(game, 0.5f);
         },
         WithMenus()},
        {"editor-league-kit",
         [](GameDriver& game) {
             LoadExampleKit(game);
             return game.Screenshot();
         },
         WithMenus()},
        {"editor-league-kit-downloading",
         [](GameDriver& game) {
             StartExampleKit(game, true);
             const MenuTeamEditor& editor = *FindMenu<MenuTeamEditor>();
             if (!game.RunUntil([&] { return editor.downloadedItems >= 3; }, 1200)) {
                 throw std::runtime_error("the kit's pictures did not come");
             }
             return game.Screenshot();
         },
         WithMenus()},
        {"editor-league-kit-team",
         [](GameDriver& game) {
             LoadExampleKit(game);
             game.Tap("TEAM");
             game.Tap(CrownLeague());
             game.RunSeconds(0.5f);
             PanelEditTeam& teams = *FindMenu<MenuTeamEditor>()->panelEditTeams->panelTeamSelect;
             teams.SelectTeam(teams.GetTeamNode(TeamManager::Instance()->GetTeamByUniqueId("KGM")));
             return ShotAfter(game, 1.5f);
         },
         WithMenus()},
        {"editor-league-kit-match",
         [](GameDriver& game) {
             LoadExampleKit(game);
             const std::string league = FindMenu<MenuTeamEditor>()->editedLeague()->itemName;
             PlayAQuickGameAtHomeWith(game, league, "KGM");
             if (!game.RunUntil(
                     [] { return Global::global() && Global::global()->game->start != 0; }, 3000)) {
                 throw std::runtime_error("no kick-off");
             }
             return ShotAfter(game, 3);
         },
         WithMenus()},
        {"editor-player-cards",
         [](GameDriver& game) {
             OnTab(game, "TEAM");
             FindMenu<MenuTeamEditor>()->OnPlayerEditorClicked();
             return ShotAfter(game, 1);
         },
         WithMenus()},
        {"editor-download-failed",
         [](GameDriver& game) {
             OnTab(game, "TEAM");
             game.Tap("Team Logo");
             game.RunSeconds(0.5f);
             game.Tap("Input https://");
             game.Type("http://127.0.0.1:9/nothing.png");
             game.Tap("DOWNLOAD");
             return ShotAfter(game, 1);
         },
         WithMenus()},
    };
}

}  // namespace dravelin
