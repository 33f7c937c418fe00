/*
 * Draws a line of match state and two windows of test buttons in debug builds. OnFirstFrame either
 * destroys the component or subscribes the drawing, while OnFrame gathers the counts behind the
 * average frame rate. The buttons call the free functions above the class methods, which write
 * straight into the fields of Game and leave the match to react. Those of the kick window act for
 * the figure in hadBall and index the figures by it, so DrawKickWindow lets them through only when
 * it is set.
 */
#include "match/developer/fps_display.h"

#include <fmt/core.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/config/device.h"
#include "match/ball/ball.h"
#include "match/hud/hud.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "match/rules/ground.h"
#include "online/game_synchronizer.h"
#include "online/network_manager.h"
#include "platform/render/dev_gui.h"

namespace dravelin {
namespace {

// The whole match

void Restart(Game& game) {
    // Both online players get their full time back and lose their turn, ready, finished and
    // time-over flags; one who is not there is skipped.
    if (game.isOnline) {
        for (const auto& player :
             {game.networkManager->localPlayer, game.networkManager->opponentPlayer}) {
            if (!player) continue;
            player->timer = Defs::kOnlineMatchTime;
            player->hasTurn = player->isReady = player->hasFinished = player->timeOver = false;
        }
    }
    game.RemoveDelegates();
    game.global->Restart();
}

// The three fields change together: a demo has no players and no side of theirs, and leaving it
// gives one player on Team1.
void ToggleDemo(GameProfile& profile) {
    profile.demo = !profile.demo;
    profile.players = profile.demo ? 0 : 1;
    profile.playersTeam[0] = profile.demo ? Team::NotSet : Team::Team1;
}

// The figures keep their slots and only become inactive, so loops over a team must test that flag.
void RemovePlayers(const Game& game) {
    for (Stick* figure : game.Slots(Team::Team1, 1, 4)) figure->active = false;
    for (Stick* figure : game.Slots(Team::Team2, 3)) figure->active = false;
}

// Sets the clock to nine tenths of a minute past `minute`: 45 gives 45.9 times kUnitsPerMinute.
void RunClockOut(Game& game, float minute) {
    game.timeAdd = 1;
    game.time = (minute + 0.9f) * Game::kUnitsPerMinute;
}

void EndPeriod(Game& game) {
    // A period past the end of the table has no final minute, and then nothing happens.
    if (game.period < std::ssize(Game::timeTable)) RunClockOut(game, Game::timeTable[game.period]);
}

// The pitch invader comes at half time when the lead is clear.
void InvitePitchInvader(Game& game) {
    game.Score(Team::Team1) = 3;
    game.Score(Team::Team2) = 0;
    EndPeriod(game);
}

void SimulateWin(Game& game, Team winner) {
    game.period = 2;
    // The loser's goals are drawn first because the winner's build on them: 2 and a draw of 3 make
    // it 5 to 2.
    game.Score(Opponent(winner)) = Random().Range(0, 5);
    game.Score(winner) = game.Score(Opponent(winner)) + Random().Range(1, 5);
    RunClockOut(game, 2 * Game::timeTable[2]);
    for (auto& player : game.pp->matchResults.playerResult) player.score = Random().Range(0, 10);
}

// The figure that last had the ball

Stick& Keeper(const Game& game) {
    // The keeper who faces the figure in hadBall, which must not be kNobody here.
    return *game.stick[Game::KeeperOf(Opponent(Game::TeamOf(game.hadBall)))];
}

void Shoot(Game& game, Vec2 target, float power, bool overGoal) {
    game.stick[game.hadBall]->doKick(false, false);
    game.ball->ShotTo(target.x, target.y, power, false, overGoal);
    // The ball is released with the opposing keeper as the one to get it. hadBall stays as it is,
    // so that lastShot names the shooter.
    game.getBall = Keeper(game).KI;
    game.hasBall = kNobody;
    game.lastShot = game.hadBall;
}

void SendKeeperTheWrongWay(Game& game) {
    Stick& keeper = Keeper(game);
    // Set before the leap, since StepDive takes direction and speed from runTo. From near z 0 the
    // way is about 24 long, which gives the dive its top speed of 0.25.
    keeper.runTo = OnGround(keeper.pos3d.x, 24);
    keeper.doGoalJump(0.72f);
    game.goalieDelay = 1;
}

void ShootGoal(Game& game) {
    const float goalX = Keeper(game).pos3d.x;
    const float z = Chance(0.5f) ? -3.72f : 3.72f;
    // The keeper's x serves as the goal's. The last argument is true when the ball lies in the
    // other half, for example at x -10 with the keeper at 50.
    Shoot(game, {goalX, z}, 2, SignOf(game.ball->x()) != SignOf(goalX));
    SendKeeperTheWrongWay(game);
}

// One test shot: the ball is put at `from` and kicked towards targetX at z 0.
struct NetTest {
    Vec3 from;
    float targetX, power;
    bool overGoal;
};

// Onto the roof, in from the side, and from the halfway line.
const std::array<NetTest, 3> kNetTests{{{{54, 5.4f, 0}, 57, 0.1f, false},
                                        {{48, 0, -18}, 57.6f, 1.5f, false},
                                        {{0, 0.5f, 0}, 60, 1.9f, true}}};

void TestNet(Game& game, const NetTest& test) {
    // The ball is placed first, so that the shot leaves from there.
    game.ball->Reset(test.from.x, test.from.y, test.from.z);
    Shoot(game, {test.targetX, 0}, test.power, test.overGoal);
    SendKeeperTheWrongWay(game);
}

void Faint(Game& game) {
    // The order matters: hadBall is read for the faint, then takes over hasBall before that is
    // cleared. If nobody had the ball, hadBall becomes kNobody and the kick buttons do nothing
    // until it is set again.
    game.stick[game.hadBall]->doFaint();
    game.hadBall = game.hasBall;
    game.getBall = game.hasBall = kNobody;
    game.timer = 0;
}

void Foul(Game& game) {
    game.stick[game.hadBall]->doFaint();
    // Set before the search below, which looks through the outfield of this side for the active
    // figure nearest to the ball.
    game.foul = Opponent(Game::TeamOf(game.hadBall));
    game.foulPos = game.ball->Position();
    game.timer = 0;
    const Stick* nearest = Cheapest(
        game.Outfield(game.foul), [](const Stick& figure) { return figure.active; },
        [&game](const Stick& figure) { return game.distToBall(figure); });
    // With no active outfield figure on that side, figure 0 is named.
    game.foulStick = nearest ? nearest->KI : 0;
}

// Gives "Demo (o)" when on and "Demo ( )" when off.
std::string Marked(std::string_view name, bool on) {
    return fmt::format("{} ({})", name, on ? "o" : " ");
}

}  // namespace

void FPSDisplay::OnFirstFrame() {
    game_ = Global::global()->game;
    if (!game_->pp->isDebugBuild) return Destroy();
    ResetAvgFPSCounter();
    Engine::Get<DevGui>().onPass.Subscribe(*this, [this](DevGui& gui) {
        // Tested at each pass, because the game behind the handle can be gone while the
        // subscription lives on.
        if (!IsRunning() || !game_ || game_->pp->presentationMode) return;
        DrawStateLine(gui);
        if (!hideTestMenu && !GameEngineDevice::Instance()->IsAndroidTV()) DrawWindows(gui);
    });
}

void FPSDisplay::OnFrame() {
    meter_.Update();
    ++totalFrames;
    totalTime += Engine::Get<Screen>().pictureSeconds;
}

void FPSDisplay::ResetAvgFPSCounter() {
    // Starting with one frame and its duration keeps the average from dividing by zero: a frame of
    // 0.02 seconds reads as 50.
    totalFrames = 1;
    totalTime = Engine::Get<Screen>().pictureSeconds;
}

void FPSDisplay::DrawStateLine(DevGui& gui) const {
    const auto& local = game_->networkManager->localPlayer;
    const char* hasTurn = "-";
    if (local) hasTurn = local->hasTurn ? "True" : "False";
    const auto& synchronizer = game_->gameSynchronizer;
    const std::string line = fmt::format(
        "{:.0f} fps, {:.0f} avg, getball: {}, hasball: {}, hadball: {}, level: {}, "
        "calcLevel: {:.3f}, hasTurn: {}, list: {}",
        meter_.Rate(), totalFrames / totalTime, game_->getBall, game_->hasBall, game_->hadBall,
        game_->pp->gameSettingDifficultyLevel, game_->calculatedDifficultyLevel, hasTurn,
        synchronizer ? synchronizer->BufferedStates() : 0);
    const Vec2i screen = Engine::Get<Screen>().size;
    // Multiplied before the whole-number division, so less is lost: a height of 1000 gives 2000 /
    // 60 = 33.
    const int fontPixels = screen.y * 2 / 60;  // whole pixels
    gui.ScreenLabel(line, {Vec2(0), Vec2(screen)},
                    {static_cast<float>(fontPixels), {0, 0, 0.5f, 1}, {0.5f, 1}});
}

void FPSDisplay::DrawWindows(DevGui& gui) {
    const Vec2i screen = Engine::Get<Screen>().size;
    // Laid out at the first drawing only; a later change of screen size does not move them. At a
    // height of 1200 the unit is 2, each window starts at 320 by 80, and the right one stands 240
    // down.
    if (!windows_) {
        const float unit = static_cast<float>(screen.y) / 600;
        const Vec2 size = Vec2(160, 40) * unit;
        const Vec2 left(0, unit), right(screen.x - size.x, 120 * unit);
        windows_ = {{{left, left + size}, {right, right + size}}};
    }
    const int textPixels = screen.y / 35;  // whole pixels
    const auto textSize = static_cast<float>(textPixels);
    gui.Window("Testmenu1", (*windows_)[0], textSize, [&] { DrawMatchWindow(gui); });
    gui.Window("Testmenu2", (*windows_)[1], textSize, [&] { DrawKickWindow(gui); });
}

void FPSDisplay::DrawMatchWindow(DevGui& gui) {
    Game& game = *game_;
    // Hides both windows for as long as this component lives, since nothing sets the flag back;
    // the state line stays.
    if (gui.Button("Hide")) hideTestMenu = true;
    if (gui.Button("Restart")) Restart(game);
    if (gui.Button("Recorder")) game.hud->ShowRecordMenu();
    if (gui.Button(Marked("Demo", game.pp->demo))) ToggleDemo(*game.pp);
    if (gui.Button("Remove 8")) RemovePlayers(game);
    if (gui.Button(Marked("Overtime", game.overtime))) game.overtime = !game.overtime;
    if (gui.Button("End Period")) EndPeriod(game);
    if (gui.Button("Flitzer")) InvitePitchInvader(game);
    if (gui.Button("Sim Win")) SimulateWin(game, Team::Team1);
    if (gui.Button("Sim Loose")) SimulateWin(game, Team::Team2);
    // The login is tested first, so the button is not even drawn for a player who is logged out.
    if (PlayerAccount::Instance()->IsUserLoggedIn() && gui.Button("NW Disconnect")) {
        game.networkManager->Disconnect();
    }
}

void FPSDisplay::DrawKickWindow(DevGui& gui) {
    Game& game = *game_;
    const auto pressed = [&](const char* caption) {
        // The button comes first so that it is drawn in any case. hadBall is read afresh for each
        // one, which matters once Faint has cleared it.
        return gui.Button(caption) && game.hadBall != kNobody;
    };
    if (pressed("Shoot Out")) Shoot(game, {Keeper(game).pos3d.x, 19.5f}, 2.5f, true);
    if (pressed("Corner")) Shoot(game, {Keeper(game).pos3d.x, 19.5f}, 2, false);
    if (pressed("Shoot Goal")) ShootGoal(game);
    if (pressed("Test Net")) {
        TestNet(game, kNetTests[testNet]);
        // Runs through the tests as 0, 1, 2 and back to 0.
        testNet = (testNet + 1) % std::ssize(kNetTests);
    }
    if (pressed("Faint")) Faint(game);
    if (pressed("Foul")) Foul(game);
}

}  // namespace dravelin
