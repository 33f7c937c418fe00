/*
 * Brings a match to a known point by writing the choices into the game profile, loading the
 * stadium and running frames until the game's own state shows the stage wanted. The stages build
 * on each other: selection, start, kick-off, open play. A stage that does not come throws. The
 * placing functions then write straight into the running match, without running a frame.
 */
#include "support/match_driver.h"

#include <stdexcept>

#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "match/ball/ball.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/rules/global.h"
#include "match/stadium_scene.h"
#include "platform/scene/scene_loader.h"

namespace dravelin {
namespace {

TeamDefinition& RequireTeam(const std::string& id) {
    TeamDefinition* team = TeamManager::Instance()->GetTeamByUniqueId(id);
    if (!team) throw std::runtime_error("there is no team '" + id + "'");
    return *team;
}

// Allows 3600 frames, six times the driver's default limit.
void Await(GameDriver& driver, const char* what, const std::function<bool()>& condition) {
    if (!driver.RunUntil(condition, 60 * 60)) {
        throw std::runtime_error(std::string("the match never reached ") + what);
    }
}

}  // namespace

void SelectMatch(const MatchSetup& setup) {
    GameProfile& profile = *GameProfile::Instance();
    // Both teams are looked up before anything is written, so an unknown id leaves the profile as
    // it was.
    TeamDefinition &home = RequireTeam(setup.home), &away = RequireTeam(setup.away);
    home.SetSelectedMaterialTeam1(home.materialDresses[kHomeKit]);
    away.SetSelectedMaterialTeam2(away.materialDresses[kAwayKit]);
    profile.selectedTeam1 = &home;
    profile.selectedTeam2 = &away;
    profile.selectedGameModeDefinition = profile.GetGameModeDefinition(setup.mode);
    profile.gameSettingDifficultyLevel = setup.difficulty;
    profile.gameSettingMatchTime = setup.matchTime;
    profile.selectedNumberOfPlayers = setup.humans;
    profile.demo = setup.humans == 0;
    profile.homeMatch = true;
}

Game& StartMatch(GameDriver& driver, const MatchSetup& setup) {
    SelectMatch(setup);
    auto& loader = Engine::Get<SceneLoader>();
    // Has to come before `Load`, which finds the scene by this name.
    if (setup.smallPitch) loader.Register(kStadiumScene, {[] { BuildStadiumScene(true); }});
    loader.Load(kStadiumScene);
    driver.RunFrames();
    return *Global::global()->game;
}

void SkipToKickoff(GameDriver& driver, Game& game) {
    Await(driver, "the end of its intro", [&] {
        // Asks to quit for as long as the intro runs. The check that sees it over also clears the
        // request, so that it does not carry into the match.
        game.userQuit = game.intro != 0;
        return game.intro == 0;
    });
    // A shootout has no kick-off to wait for, so it ends the wait at once.
    Await(driver, "its kick-off",
          [&] { return game.shootout || (game.start && game.timer > 1.6f); });
}

Game& StartOpenPlay(GameDriver& driver, const MatchSetup& setup) {
    Game& game = StartMatch(driver, setup);
    SkipToKickoff(driver, game);
    if (setup.humans > 0) game.joypad->data[0].button1 = Joypad::PUSH_END;
    Await(driver, "open play", [&] { return game.isGameRunning() && game.hasBall != kNobody; });
    return game;
}

void PlaceFigure(Game& game, int who, Vec3 place) {
    Stick& figure = *game.stick[who];
    figure.doStand();
    // The target moves along with the figure, or it would run back towards its old one.
    figure.pos3d = figure.runTo = place;
    figure.GetNode().SetPosition(place);
}

void GiveBall(Game& game, int who, Vec3 place) {
    PlaceFigure(game, who, place);
    const float forward = game.AttackSign(Game::TeamOf(who));
    game.stick[who]->rot3d = game.stick[who]->rot3dnow = forward > 0 ? 0 : 180;
    // With `forward` at -1 and `place.x` at 10, the figure turns to 180 and the ball lies at 9.4.
    // Its height comes from its radius, not from `place`.
    game.ball->Reset(place.x + 0.6f * forward, Game::BALL_R, place.z);
    game.hasBall = game.hadBall = who;
    game.getBall = game.lastPass = game.lastShot = kNobody;
    game.timeBall = 0;
    game.joyRunTo = {};
    game.SetCtrl(who, true);
}

}  // namespace dravelin
