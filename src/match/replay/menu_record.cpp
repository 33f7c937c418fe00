/*
 * Moves the recorder through its frames and keeps the controls in step with it. OnPlayback must
 * come first, as it fetches the display, the game and the recorder that the other methods use.
 * From then on OnFrame gathers time and steps when a frame is due, and OnLateFrame applies the
 * same frame again. Playing and pausing run through SetPlaying, while a recording of the screen
 * starts, pauses and ends along with the playback.
 */
#include "match/replay/menu_record.h"

#include <fmt/core.h>

#include "framework/developer/record.h"
#include "framework/input/input.h"
#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/replay/recorder.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "platform/canvas/controls/slider.h"
#include "platform/render/camera.h"

namespace dravelin {
namespace {

GameEngineRecord& ScreenRecorder() { return *GameEngineRecord::Instance(); }

std::string ClockText(float gameTime) {
    // Sixty units of game time make one second on this clock: 5430 gives 90 seconds, shown as
    // 1:30.
    const int seconds = static_cast<int>(gameTime) / 60;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void MenuRecord::OnPlayback(bool playback) {
    hud = Global::global()->hud;
    game = Global::global()->game;
    recorder = Game::recorder();
    if (!playback) {
        PlaybackStop();
        ScreenRecorder().StopRecording();
    }
    game->OnPlayback(playback);
    // Only after the game has saved its objects, or the first replayed frame would be saved in
    // their place.
    if (playback) recorder->PlaybackRewind();
}

void MenuRecord::OnMenuOpen() {
    Menu::OnMenuOpen();
    for (Event<>* event :
         {&GameEngineRecord::onRecordStarted(), &GameEngineRecord::onRecordStopped()}) {
        event->Subscribe(*this, [this] { UpdateButtonState(); });
    }
    UpdateButtonState();

    recorder->PlaybackNormalize();
    sliderPosition->SetRange(0, static_cast<float>(recorder->PlaybackSize()), true);
    labelTimeStart->SetText(ClockText(recorder->PlaybackGameTime(0)));
    labelTimeEnd->SetText(ClockText(recorder->PlaybackGameTime(recorder->PlaybackSize())));
    // A goal replay has no visible controls and chooses its own start, which a seek to the
    // slider's old place would undo.
    if (controls->IsActiveSelf()) {
        GameEngineInput::Instance()->SelectObject(&buttonPlayPause->GetNode());
        PlaybackSeek(sliderPosition->Value());
    }
    ShowMatchButtons(false);
}

void MenuRecord::OnMenuClose() {
    game->mainCamera->GetNode().SetActive(true);
    GameEngineRecord::onRecordStarted().Unsubscribe(*this);
    GameEngineRecord::onRecordStopped().Unsubscribe(*this);
    recorder->PlaybackStopAllAudioClips();
    Menu::OnMenuClose();
    ShowMatchButtons(true);
}

void MenuRecord::ShowMatchButtons(bool show) {
    // A replay whose menu closes after the final whistle must not bring the pause button back, as
    // resuming would then take the statistics away from an ended match.
    hud->ShowPauseButton(show && !game->endMatch);
    hud->buttonRecord->GetNode().SetActive(show);
    game->joypad->UpdateControls();
}

void MenuRecord::UpdateButtonState() {
    const bool recording = ScreenRecorder().IsRecording();
    // During a recording of the screen only the record button can still be used, and it ends the
    // recording.
    for (const auto& button : {buttonPlayPause, buttonPrev, buttonNext, buttonRewind}) {
        button->SetInteractable(!recording);
    }
    buttonRecord->SetInteractable(ScreenRecorder().IsRecordingSupported());
    imageRecordOn->SetActive(recording);
    imageRecordOff->SetActive(!recording);
    imagePause->SetActive(autoplayBack);
    imagePlay->SetActive(!autoplayBack);
}

void MenuRecord::SetPlaying(bool playing) {
    autoplayBack = playing;
    // Time left from before a pause must not shorten the wait for the next frame.
    if (playing) playbackTime = 0;
    UpdateButtonState();
}

void MenuRecord::Play() {
    GameEngineRecord& screen = ScreenRecorder();
    if (!screen.IsRecording()) return SetPlaying(!autoplayBack);
    // While the screen is recorded, playback and recording pause and resume together, so the pause
    // does not get into the film.
    const bool resume = screen.IsPaused();
    resume ? screen.ResumeRecording() : screen.PauseRecording();
    SetPlaying(resume);
}

void MenuRecord::PlayRewind() {
    recorder->PlaybackRewind();
    PlaybackStart();
}

void MenuRecord::PlaybackPrev() {
    playbackTime = 0;
    recorder->PlaybackPrev();
}

void MenuRecord::PlaybackNext() {
    playbackTime = 0;
    recorder->PlaybackNext(false);
}

// The argument is ignored in favour of the slider's own value, which is a frame's index.
void MenuRecord::PlaybackSeek(float /*value*/) {
    playbackTime = 0;
    recorder->PlaybackStopAllAudioClips();
    recorder->PlaybackSeek(static_cast<int>(sliderPosition->Value()));
}

void MenuRecord::PlaybackLastSeconds(float seconds, bool slowMo) {
    playbackTime = 0;
    recorder->PlaybackNormalize();
    recorder->slowMo = slowMo ? 1 : 0;
    recorder->PlaybackStopAllAudioClips();
    recorder->PlaybackLastSeconds(seconds);
}

void MenuRecord::Record() {
    GameEngineRecord& screen = ScreenRecorder();
    if (screen.IsRecording()) {
        // The playback stops first, so that it does not run on while the finished film is shown.
        PlaybackStop();
        screen.StopRecording();
        screen.PlayLastRecording();
    } else {
        float unused = 0;
        // True means that the playback stands at its end, so it starts again from the beginning;
        // otherwise it goes on from where it is. The delay itself is not needed.
        recorder->PlaybackGetDelayOfFrame(unused) ? PlayRewind() : PlaybackStart();
        screen.StartRecording();
    }
    UpdateButtonState();
}

void MenuRecord::OnCloseClicked() {
    // Otherwise the next playback would start in the slow motion of the last replay.
    recorder->slowMo = 0;
    hud->OnRecordClicked();
}

bool MenuRecord::StepPlayback() {
    // In slow motion time counts half, so each frame lasts twice as long.
    playbackTime += Game::deltaTime() * (recorder->slowMo ? 0.5f : 1);
    float frameTime = 0;
    bool ended = recorder->PlaybackGetDelayOfFrame(frameTime);
    // Cut off towards zero, so that slow motion also steps in every frame, by half a frame.
    const int framesEarly = static_cast<int>((frameTime - playbackTime) / kFrameSeconds);
    if (!ended && framesEarly > 0) return false;

    // Takes one step when the frame is due and more when it is late: from -2 the loop runs for -2,
    // -1 and 0, three frames. It stops early at the end of the recording.
    for (int step = framesEarly; step <= 0 && !ended; ++step) ended = recorder->PlaybackNext(true);
    playbackTime = 0;
    // Record, called while the screen is being recorded, ends that recording and stops the
    // playback too.
    if (ended) ScreenRecorder().IsRecording() ? Record() : PlaybackStop();
    return !ended;
}

void MenuRecord::OnFrame() {
    Menu::OnFrame();
    // A paused playback still gets to the slider below, so that single steps show there; a frame
    // that only waited does not.
    if (!Game::playbackModeActive() || (autoplayBack && !StepPlayback())) return;
    // Without a notice, as the slider follows the playback here and must not trigger a seek.
    sliderPosition->SetValue(static_cast<float>(recorder->PlaybackPosition()), Notify::No);
}

// Whatever has moved a recorded node in this frame is undone.
void MenuRecord::OnLateFrame() {
    Menu::OnLateFrame();
    if (!Game::playbackModeActive()) return;
    // Repeats the kind of frame shown last, as an exact frame in place of an interpolated one
    // would make the picture jump.
    recorder->lastFrameInterpolated ? recorder->InterpolateCurrentFrame()
                                    : recorder->PlaybackCurrentFrame();
}

}  // namespace dravelin
