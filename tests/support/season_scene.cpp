/*
 * Builds a scene of the season menus plus one blank menu, and puts the profile and the season
 * manager into the state of a running season. LoadSeasonScene comes before SeasonMenus and
 * ShowAfresh, which rely on the menu manager and the blank menu that its build step creates.
 */
#include "support/season_scene.h"

#include "data/profile/game_profile.h"
#include "data/screens/season_menus.h"
#include "data/seasons/season_manager.h"
#include "platform/scene/scene_loader.h"
#include "support/game_driver.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

constexpr const char* kScene = "Seasons";
constexpr int kNormal = 1;
/// Enough for a screen to close or open.
constexpr int kTurnFrames = 30;

void BuildSeasonScene() {
    MenuManager& manager = CreateMenuCanvas();
    manager.CreateNow();
    Node& canvas = MenuCanvas(manager);
    AddSeasonMenus(canvas);
    AddMenu<Menu>(canvas, "Elsewhere");
}

}  // namespace

void LoadSeasonScene(GameDriver& game) {
    Engine::Get<SceneLoader>().Register(kScene, {.build = BuildSeasonScene});
    Engine::Get<SceneLoader>().Load(kScene);
    game.RunFrames();
}

MenuManager& SeasonMenus() {
    return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager());
}

void ShowAfresh(GameDriver& game, Menu& screen) {
    MenuManager& menus = SeasonMenus();
    // Only a screen that is already current has to be left first, which makes 60 frames in all
    // instead of 30.
    if (menus.CurrentMenu.Get() == &screen) {
        menus.ShowMenu(MenuCanvas(menus).FindChild("Elsewhere")->Get<Menu>());
        game.RunFrames(kTurnFrames);
    }
    menus.ShowMenu(&screen);
    game.RunFrames(kTurnFrames);
}

TeamDefinition& StartSeason(DivisionDefinition& division, GameMode mode, int userIndex) {
    GameProfile& profile = *GameProfile::Instance();
    SeasonManager& seasons = *SeasonManager::Instance();
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(mode);
    profile.selectedDivisionDefinition = &division;
    TeamDefinition& user = *division.teams.at(userIndex);
    profile.selectedTeam1 = &user;
    // Passes on the mode definition stored in the profile above, so that selection has to come
    // first. The returned team is the division's own object, the one `selectedTeam1` points to.
    seasons.SetSeasonTeam(division, profile.selectedGameModeDefinition, user);
    seasons.SetSeasonRunning(division, true);
    seasons.SetSeasonDifficulty(division, kNormal);
    return user;
}

}  // namespace dravelin
