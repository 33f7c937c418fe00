#pragma once

#include <string_view>

#include "framework/core/singleton.h"

namespace dravelin {

/// Screen recording. The game has no recording service, so every query answers false, unless a
/// developer switches the simulation on to work on the replay screen.
class GameEngineRecord : public GameEngineSingleton<GameEngineRecord> {
public:
    static constexpr TemplateAttribute kTemplate{"GameEngineRecord"};

    /// Takes effect only when the game was started with `--debug`.
    bool simulateEditor = false;
    bool readyForRecording = false;

    bool IsRecordingSupported() const;
    void StartRecording();
    void StopRecording();
    void PauseRecording() { simulateIsPause_ = true; }
    void ResumeRecording() { simulateIsPause_ = false; }
    bool IsRecording() const { return IsRecordingSupported() && simulateIsRecording_; }
    bool IsPaused() const { return IsRecordingSupported() && simulateIsPause_; }
    bool PlayLastRecording() { return false; }
    bool ShowSharingDialog() { return false; }
    void SetMetaData(std::string_view /*key*/, std::string_view /*value*/) {}
    void OnReadyForRecording(bool ready);

    static Event<>& onRecordStarted();
    static Event<>& onRecordStopped();

private:
    bool simulateIsRecording_ = false;
    bool simulateIsPause_ = false;
};

}  // namespace dravelin
