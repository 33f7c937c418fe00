#pragma once

#include <map>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace dravelin {

/// Keeps the two devices of an online battle in step. Without a connection the battle never runs:
/// the local player counts as disconnected, and nothing is sent or played back.
class GameSynchronizer : public Component {
public:
    bool isMatchRunning = false;
    /// This device is playing the opponent's turn back.
    bool syncPlayback = false;
    bool syncEndSent = false;
    /// The sounds that can be sent, by name, and the one that waits to be.
    std::map<std::string, AudioClipRef> syncAudioClips;
    std::string syncAudioName;

    bool HasLocalPlayerDisconnected() const { return true; }
    bool HasOpponentDisconnected() const { return false; }
    int BufferedStates() const { return 0; }
    void PlayerReady() {}
    void SendSyncData() {}
    void StartSyncPlayback() {}
    void SyncPlayback() {}
    void AudioToSync(const std::string& /*clipName*/, float /*volume*/) {}
    void LeaveGame(float /*delay*/, bool /*notifyOthers*/) {}
};

}  // namespace dravelin
