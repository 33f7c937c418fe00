/*
 * Assembles a match: it completes the profile's selection, creates the global and game nodes,
 * links them to each other, and then lets the builders add stadium, ball, cameras, recorder and
 * HUD. The selection comes first, so that the builders find a mode and teams in the profile.
 */
#include "match/stadium_scene.h"

#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/core/game_engine.h"
#include "framework/developer/fps_limiter.h"
#include "match/ball/ball.h"
#include "match/camera/cameras.h"
#include "match/developer/fps_display.h"
#include "match/hud/hud.h"
#include "match/replay/recorder.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "match/stadium/stadium.h"
#include "online/game_synchronizer.h"
#include "platform/audio/audio_listener.h"

namespace dravelin {
namespace {

// Mode and teams are completed separately, so a chosen mode survives when the teams are missing.
// The first team stands for the whole selection: once it is set, options, home match and kits stay
// as they are.
void CompleteSelection(GameProfile& profile) {
    if (!profile.selectedGameModeDefinition) {
        profile.selectedGameModeDefinition = profile.GetGameModeDefinition(GameMode::QuickGame);
    }
    if (profile.selectedTeam1) return;
    profile.LoadGameOptionsForGameMode(*profile.selectedGameModeDefinition);
    profile.homeMatch = true;
    TeamDefinition& first = *TeamManager::Instance()->GetTeamByUniqueId("GER");
    TeamDefinition& second = *TeamManager::Instance()->GetTeamByUniqueId("BRA");
    first.SetSelectedMaterialTeam1(first.materialDresses[kHomeKit]);
    second.SetSelectedMaterialTeam2(second.materialDresses[kAwayKit]);
    profile.selectedTeam1 = &first;
    profile.selectedTeam2 = &second;
}

}  // namespace

void BuildStadiumScene(bool smallPitch) {
    GameEngine::Initialize();
    CompleteSelection(*GameProfile::Instance());

    Global& global = CreateNode("Global").Add<Global>();
    global.gameSynchronizer = CreateNode("GameSynchronizer").Add<GameSynchronizer>();
    Game& game = CreateNode("Game").Add<Game>();
    game.GetNode().Add<AudioListener>();
    // Set, like the two links below, before any builder is handed the game.
    game.isSpace = smallPitch;
    game.global = &global;
    global.game = &game;

    BuildStadium(game);
    BuildBallAndGoals(game);
    BuildCamerasAndIntro(game);
    BuildRecorder(game);
    BuildHud(game, global);

    Node& overlays = CreateNode("DeveloperOverlays");
    game.fpsDisplay = overlays.Add<FPSDisplay>();
    overlays.Add<FPSLimiter>();
}

}  // namespace dravelin
