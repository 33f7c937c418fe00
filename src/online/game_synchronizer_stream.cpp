// The stream of an online battle: the side with the turn sends its match every physics step, and
// the other device plays it back, mirrored, about one second behind.

#include <algorithm>
#include <cmath>

#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/rules/game.h"
#include "online/game_synchronizer.h"
#include "online/network_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/formats/json.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/time.h"
#include "platform/services/realtime/realtime_client.h"

namespace dravelin {
namespace {

Vec3 InFullCircle(Vec3 degrees) {
    for (int i = 0; i < 3; ++i) {
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0) degrees[i] += 360;
    }
    return degrees;
}

/// The same turn seen in a mirror across the pitch's length: the spin turns the other way about
/// the mirrored axis.
Quat MirroredRotation(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }

}  // namespace

// Sending

void GameSynchronizer::FillSendBuffer() {
    const Game& game = *TheGame();
    SyncData::Figures& figures = *sendBuffer->figures;
    for (int i = 0; i < SyncData::kFigures; ++i) {
        Stick& figure = *game.stick[i];
        figures.stickPositions[i] = figure.GetNode().Position();
        figures.stickRotations[i] = figure.rot3dnow;
        // Each state goes out once.
        figures.animationStates[i] =
            std::exchange(figure.animationStateSendOnline, AnimationState::None);
        figures.runParticles[i] = figure.IsRunParticleActive();
        figures.kickParticles[i] = figure.IsKickParticleActive();
    }
    sendBuffer->reason = Out::NotSet;
    sendBuffer->ballPosition = game.ball->Position();
    sendBuffer->ballRotation = InFullCircle(ToEuler(game.ball->GetNode().Rotation()));
    sendBuffer->audio = syncAudioName;
    sendBuffer->audioVolume = syncAudioVolume;
}

void GameSynchronizer::SendSyncData() {
    // The first step of a turn only starts the clock.
    if (syncTimer > 0 && TheGame()) {
        FillSendBuffer();
        Send("ReceiveSyncData", EncodeSyncData(*sendBuffer, syncTimer), RpcTarget::Others);
        syncAudioName.clear();
        stateSentThisTurn_ = true;
    }
    syncTimer += kPhysicsStepSeconds;
}

void GameSynchronizer::SendSyncEnd(Out reason) {
    // A marker ahead of every state would find the watcher with nothing of this turn. One marker
    // ends the turn, and the watcher plays only the first; sent again while the turn change is
    // awaited, it would look to the server as though this side still played, where it waits on
    // the other's silence.
    if (syncEndSent || !stateSentThisTurn_ || !TheGame()) return;
    const Game& game = *TheGame();
    SyncData marker;
    marker.reason = reason;
    marker.ballPosition = game.ball->Position();
    marker.ballRotation = InFullCircle(ToEuler(game.ball->GetNode().Rotation()));
    Send("ReceiveSyncData", EncodeSyncData(marker, syncTimer), RpcTarget::Others);
    syncTimer += Time::Delta();
    syncEndSent = true;
    AwaitTheOpponentsRequest();
}

void GameSynchronizer::AudioToSync(const std::string& clipName, float volume) {
    if (!syncAudioClips.contains(clipName)) return;
    syncAudioName = clipName;
    syncAudioVolume = volume;
}

// Receiving

void GameSynchronizer::ReceiveSyncData(SyncData data, float streamTime) {
    const bool endMarker = data.IsEndMarker();
    // Repeated markers of a turn that has already been played and reset.
    if (endMarker && syncData.Empty() && !stateReceivedThisTurn_) return;
    if (!endMarker || !syncEndReceived) {
        if (syncData.Add(streamTime, std::move(data)) && !endMarker) stateReceivedThisTurn_ = true;
    }
    maxSyncTimeReceived = std::max(maxSyncTimeReceived, streamTime);
    if (endMarker) syncEndReceived = true;
}

// Playback

void GameSynchronizer::StartSyncPlayback() {
    syncTimer = 0;
    syncPlayback = true;
    if (Game* game = TheGame()) game->getBall = game->hasBall = game->hadBall = kNobody;
}

void GameSynchronizer::SyncPlayback() {
    Game* game = TheGame();
    if (!game || !syncPlayback) return;
    if (maxSyncTimeReceived <= kPlaybackLead && !syncEndReceived) return;
    game->ball->rigid->SetKinematic(true);
    if (syncData.Empty()) return;

    const SyncBuffer::Entry chosen = syncData.Choose(syncTimer);
    if (chosen.data && chosen.data->IsEndMarker()) {
        // The reset empties the buffer that holds it.
        const SyncData marker = *chosen.data;
        ApplyEndMarker(marker);
    } else if (chosen.data && chosen.streamTime != appliedStreamTime_) {
        // A state held over a gap in the stream stays as it is: its sound and the animations
        // that it starts happen once.
        appliedStreamTime_ = chosen.streamTime;
        ApplyState(*chosen.data);
    }
    syncTimer += kPhysicsStepSeconds;
}

void GameSynchronizer::ApplyState(const SyncData& state) {
    Game& game = *TheGame();
    game.ball->GetNode().SetPosition(MirroredPosition(state.ballPosition));
    game.ball->GetNode().SetRotation(MirroredRotation(FromEuler(state.ballRotation)));

    const SyncData::Figures& figures = *state.figures;
    for (int i = 0; i < SyncData::kFigures; ++i) {
        Stick& figure = *game.stick[MirroredFigure(i)];
        const Vec3 position = MirroredPosition(figures.stickPositions[i]);
        figure.pos3d = figure.runTo = position;
        figure.GetNode().SetPosition(position);
        figure.rot3d = figure.rot3dnow = MirroredHeading(figures.stickRotations[i]);
        if (figures.animationStates[i] != AnimationState::None) {
            figure.SetAnimationStateFromOnline(figures.animationStates[i]);
        }
        figure.ActivateRunParticle(figures.runParticles[i]);
        figure.ActivateKickParticle(figures.kickParticles[i]);
    }

    if (state.audio.empty()) return;
    const auto clip = syncAudioClips.find(state.audio);
    if (clip == syncAudioClips.end()) return;
    PlayClipAtPoint(clip->second, Vec3(0), state.audioVolume);
    if (state.audio.find("Whistle") != std::string::npos) game.referee->doRefWhistle();
}

void GameSynchronizer::ApplyEndMarker(const SyncData& marker) {
    TheGame()->ball->GetNode().SetPosition(MirroredPosition(marker.ballPosition));
    reasonTurnChange = marker.reason;
    if (syncPlayback) OnResetSync();
    RequestTurnChange();
}

void GameSynchronizer::StopSyncPlayback() {
    if (syncPlayback) OnResetSync();
}

// Reset

void GameSynchronizer::ResetSync() {
    OnResetSync();
    Send("OnResetSync", Json::array(), RpcTarget::Others);
}

void GameSynchronizer::OnResetSync() {
    syncTimer = 0;
    maxSyncTimeReceived = 0;
    syncPlayback = syncEndSent = syncEndReceived = false;
    stateSentThisTurn_ = stateReceivedThisTurn_ = false;
    appliedStreamTime_ = -1;
    syncData.Clear();
}

}  // namespace dravelin
