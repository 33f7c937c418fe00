// The match's three steps, and the order in which they call everything else.

#include "match/camera/camera_move.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/hud/panel_overlay.h"
#include "match/rules/game.h"
#include "online/game_synchronizer.h"
#include "online/network_manager.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

// True for as long as the other device is still expected.
bool WaitForOpponent(Game& game) {
    GameSynchronizer& synchronizer = *game.gameSynchronizer;
    if (synchronizer.isMatchRunning) return false;
    if (game.intro) {
        // `OnFrame` returns before `AdvanceTimers` while waiting, so the intro's timer has to be
        // advanced here.
        game.timer += Game::deltaTime();
        game.joypad->showButton1 = true;
        game.DoIntro();
    } else if (!std::exchange(game.playerReadySent, true)) {
        // The exchange sets the flag as it reads it, so readiness is reported once, after the
        // intro is over.
        synchronizer.PlayerReady();
    }
    // A disconnection on either side ends the wait, and `OnFrame` then carries on with its normal
    // steps.
    return !synchronizer.HasLocalPlayerDisconnected() && !synchronizer.HasOpponentDisconnected();
}

void AdvanceTimers(Game& game) {
    const float delta = Game::deltaTime();
    game.timer += delta;
    game.timerSound += delta;
    game.life += delta;
    game.timeSincePrepareKickoff += delta;
}

// Outside play only the first button stays, to skip with.
void ChooseTouchControls(const Game& game) {
    // `BeginNextPeriod` leaves `start` at 0 for a shoot-out, so `shootout` has to count as play
    // too.
    const bool inPlay = !game.hideControls() && !IsSet(game.goal) && !IsSet(game.foul) &&
                        !game.end && (game.start || game.shootout) &&
                        !game.hud->panelOverlay->Visible();
    game.joypad->showJoyLeft = game.joypad->showButtons2and3 = inPlay;
    // At step 4 the statistics are on screen and there is nothing left to skip.
    game.joypad->showButton1 = game.endMatch < 4;
}

// The side with the turn sends its play, and the other shows what it receives. Called from the
// physics step, so both run at that rate and not at the frame rate.
void StreamOrPlayBack(Game& game) {
    GameSynchronizer& synchronizer = *game.gameSynchronizer;
    if (!synchronizer.isMatchRunning || game.endMatch) return;
    const bool hasTurn = game.networkManager->localPlayer->hasTurn;
    if (!hasTurn) {
        if (!synchronizer.syncPlayback) synchronizer.StartSyncPlayback();
        synchronizer.SyncPlayback();
    } else if (!synchronizer.syncEndSent) {
        synchronizer.SendSyncData();
    }
    game.syncPlaybackModeActive = !hasTurn;
}

// The crowd is left out while the main camera looks elsewhere.
void CullBottomCrowd(const Game& game) {
    const float screenHeight = static_cast<float>(Engine::Get<Screen>().size.y);
    // Screen y grows upwards here: on a screen 720 high, a start point at 700 keeps the crowd, and
    // one at 730 hides it. With the main camera off, the crowd stays on for whichever camera is
    // showing.
    const bool inView =
        !game.mainCamera->IsEnabled() ||
        game.mainCamera->WorldToScreen(game.spectatorsStart->Position()).y < screenHeight;
    game.spectatorsBottom->SetActive(inView);
    ParticleEmitter& flags = *game.flagsParticlesBottom;
    if (inView && flags.IsPaused()) flags.Play();
    if (!inView && flags.IsPlaying()) flags.Pause();
}

void SyncRisenFigure(const Game& game) {
    const auto risen = std::ranges::find(game.stick, true, &Stick::switchedFromPhysicToRagdoll);
    if (risen == game.stick.end()) return;
    (*risen)->switchedFromPhysicToRagdoll = false;
    Engine::Get<PhysicsWorld>().SyncTransforms();
}

}  // namespace

void Game::OnFrame() {
    if (isOnline && WaitForOpponent(*this)) return;
    if (!playbackModeActive()) AdvanceTimers(*this);
    ChooseTouchControls(*this);
    isGameRunningCached = isGameRunning();

    if (intro) {
        DoIntro();
        // Must follow `ChooseTouchControls`, which has just switched this button on.
        if (isTutor && isTutorFirstTime) joypad->showButton1 = false;
        return;
    }
    if (!isOnline) {
        GameStarters();
    } else if (!GameOnline()) {
        // A device that only watches leaves the figures and the clock alone, but the referee and
        // the closing sequence still have to advance.
        UpdateReferee();
        return EndPeriodAndGame();
    }
    // Many odds are drawn per frame, so a paused match must not think on.
    if (playbackModeActive() || IsPause()) return;

    if (isTutor) ShowTutor();
    CheckBall();
    ChangeControl();
    ShowPlayerInfo();
    HandlePenalty();
    UpdateSticks();
    UpdateReferee();
    UpdateTime();
    CheckCrowdWhistle();
    // Must follow `UpdateTime`: the whistle sets `end` to 1 there, and this call raises it to 2 in
    // the same frame, the value at which `StepHalfTime` decides on the invader.
    EndPeriodAndGame();
}

void Game::OnPhysicsStep() {
    if (playbackModeActive()) return;
    DribbleBall();
    if (isOnline) StreamOrPlayBack(*this);
}

void Game::OnLateFrame() {
    // Comes before the playback check so that the crowd is culled during replays as well.
    CullBottomCrowd(*this);
    if (playbackModeActive()) return;
    SyncRisenFigure(*this);
    if (!intro) MoveCamera();
    if (mainCamera->IsEnabled()) cameraMove->LateUpdateCamera();
}

}  // namespace dravelin
