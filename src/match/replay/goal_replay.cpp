// The match's side of replays: what it records, how it freezes, and the runs of a goal replay.

#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/replay/menu_record.h"
#include "match/replay/recorder.h"
#include "match/replay/save_transform_on_start.h"
#include "match/rules/game.h"
#include "online/game_synchronizer.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"

namespace dravelin {
namespace {

void SwitchOff(const std::vector<Camera*>& cameras) {
    for (Camera* camera : cameras) camera->SetEnabled(false);
}

// Switches every other camera off before one replay camera goes on, so that a single view is left,
// and then picks the camera for the next run.
void ShowFromNextCamera(Game& game) {
    game.mainCamera->SetEnabled(false);
    SwitchOff(game.extraCameras);
    SwitchOff(game.camerasReplay);

    Camera& camera = *game.camerasReplay[game.replayCam];
    // The pose is taken from the saved start, not from the node, which an earlier run may have
    // mirrored already.
    const auto& start = *camera.GetNode().Get<SaveTransformOnStart>();
    // With a sign of -1, a camera at x = 10 moves to x = -10 and a turn of 90 about the y axis
    // becomes -90, so a goal at either end is seen from the same side.
    const float mirror = game.AttackSign(game.replay);
    camera.GetNode().SetPosition(start.position * Vec3(mirror, 1, 1));
    camera.GetNode().SetRotation(FromEuler(start.rotation * Vec3(1, mirror, 1)));
    camera.SetEnabled(true);

    const int count = static_cast<int>(game.camerasReplay.size());
    // The step is at least 1 and wraps around: with five cameras, a step of 2 from camera 4 leads
    // to camera 1.
    game.replayCam = (game.replayCam + Random().Range(1, 4)) % count;
}

}  // namespace

bool Game::playbackModeActive() {
    const Recorder* current = recorder();
    return current && current->playbackMode;
}

void Game::PlayRecordableAudioClip(const AudioClipRef& clip, Vec3 /*pos*/, float volume) {
    if (!clip) return;
    // Like a broadcast, the match sounds the same from wherever it is seen.
    PlayClipAtPoint(clip, Vec3(0), volume);
    Recorder* current = recorder();
    if (!current) return;
    current->RecordAudioClip(clip, volume, 0);

    // A goal's cheer is never displaced before it was sent.
    GameSynchronizer* synchronizer = current->game->gameSynchronizer.Get();
    if (synchronizer && synchronizer->syncAudioName.find("Goal") == std::string::npos) {
        synchronizer->AudioToSync(clip->Name(), volume);
    }
}

void Game::Recording() {
    if (!isRecording || playbackModeActive() || IsPause() || life <= 0.5f) return;
    recorder()->Record(time, deltaTime());
    recorder()->RecordNextFrame();
}

void Game::OnPlayback(bool playbackMode) {
    // Saving a second time would replace the saved match with poses of the playback.
    if (playbackMode == playbackModeActive()) return;
    playbackMode ? recorder()->SaveObjects() : recorder()->RestoreObjects();
    for (Stick* figure : stick) figure->OnPlayback(playbackMode);
    referee->OnPlayback(playbackMode);
    ball->OnPlayback(playbackMode);
    // Set last, so that all that is called above still finds the old mode in playbackModeActive().
    recorder()->playbackMode = playbackMode;
}

void Game::PrepareReplay() {
    // The scoring team moves to `replay`, which also tells the cameras their side, and EndReplay
    // moves it back.
    replay = std::exchange(goal, Team::NotSet);
    out_ = Out::NotSet;
    timer = timerReplay = 0;
    replayCount = 0;
    isRecording = false;
    hud->StartRecordMenuWithoutControls();
    hud->ShowPanelTopBar(false);
    hud->HidePlayerInfo(true, true);
    hud->brenvoltixTV->SetActive(true);
    ResetGoals();
}

void Game::RestartReplay() {
    MenuRecord& player = *hud->menuRecord;
    // A run in progress is left alone; the flag falls when its playback ends, and the next call
    // starts another run.
    if (player.autoplayBack) return;
    // Counted from 0, the even runs play at full speed and the odd ones in slow motion.
    const bool inSlowMotion = replayCount++ % 2 == 1;
    player.PlaybackLastSeconds(Defs::replayTimeInSeconds, inSlowMotion);
    // Play toggles, and starts here because the check above has ruled out a running playback.
    player.Play();
    ShowFromNextCamera(*this);
    ResetGoals();
}

void Game::EndReplay() {
    goal = std::exchange(replay, Team::NotSet);
    timer = timerReplay = 0;
    hud->menuRecord->OnCloseClicked();
    hud->ShowPanelTopBar(true);
    hud->brenvoltixTV->SetActive(false);
    SwitchOff(camerasReplay);
}

}  // namespace dravelin
