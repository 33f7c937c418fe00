/*
 * Simulates screen recording for developers: starting and stopping set a flag and raise an event,
 * and do nothing unless both the simulation switch and the debug command line option are on.
 */
#include "framework/developer/record.h"

#include "platform/formats/log.h"
#include "platform/system/command_line.h"

namespace dravelin {
namespace {

struct RecordEvents : Service {
    Event<> started;
    Event<> stopped;
};

}  // namespace

Event<>& GameEngineRecord::onRecordStarted() { return Engine::Get<RecordEvents>().started; }

Event<>& GameEngineRecord::onRecordStopped() { return Engine::Get<RecordEvents>().stopped; }

bool GameEngineRecord::IsRecordingSupported() const {
    return simulateEditor && Engine::Get<CommandLine>().debug;
}

void GameEngineRecord::StartRecording() {
    if (!IsRecordingSupported()) return;
    // The flag changes before the event, so a listener that asks whether recording runs gets the
    // new state.
    simulateIsRecording_ = true;
    onRecordStarted().Raise();
}

void GameEngineRecord::StopRecording() {
    if (!IsRecordingSupported()) return;
    simulateIsRecording_ = false;
    onRecordStopped().Raise();
}

void GameEngineRecord::OnReadyForRecording(bool ready) {
    readyForRecording = ready;
    LogInfo("GameEngineRecord: Recording {}supported on this device", ready ? "" : "NOT ");
}

}  // namespace dravelin
