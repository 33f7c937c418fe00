#pragma once

#include <string>

#include "ui/menu/menu.h"

namespace dravelin {

class Button;
class Game;
class HUD;
class Recorder;
class Slider;
class Text;

/// Plays the recorder's frames: by itself for a goal replay, or with its controls.
class MenuRecord : public Menu {
public:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnMenuOpen() override;
    void OnMenuClose() override;

    /// Freezes the match for a playback, or lets it go on.
    void OnPlayback(bool playback);

    /// Plays or pauses.
    void Play();
    void PlayRewind();
    void PlaybackStart() { SetPlaying(true); }
    void PlaybackStop() { SetPlaying(false); }
    void PlaybackPrev();
    void PlaybackNext();
    /// To where the slider stands.
    void PlaybackSeek(float value);
    void PlaybackLastSeconds(float seconds, bool slowMo);
    /// Starts or ends a recording of the screen.
    void Record();
    void OnCloseClicked();
    void OnCameraSelected(const std::string& /*camera*/) {}
    void UpdateButtonState();
    void UpdatePlaybackTime() {}

    bool autoplayBack = false;
    HUD* hud = nullptr;
    Game* game = nullptr;
    Recorder* recorder = nullptr;

    /// All of the following; a goal replay hides it.
    Handle<Node> controls;
    Handle<Button> buttonClose;
    Handle<Button> buttonPlayPause;
    Handle<Button> buttonPrev;
    Handle<Button> buttonNext;
    Handle<Button> buttonRewind;
    Handle<Button> buttonRecord;
    Handle<Node> imageRecordOn;
    Handle<Node> imageRecordOff;
    Handle<Node> imagePause;
    Handle<Node> imagePlay;
    Handle<Slider> sliderPosition;
    Handle<Text> labelTimeStart;
    Handle<Text> labelTimeEnd;

private:
    void SetPlaying(bool playing);
    /// False when this frame waited, or the playback ended.
    bool StepPlayback();
    void ShowMatchButtons(bool show);

    /// Seconds gathered towards the next step.
    float playbackTime = 0;
};

/// Call it inside the stadium scene's `Build`.
MenuRecord& BuildMenuRecord(Node& canvas);

}  // namespace dravelin
