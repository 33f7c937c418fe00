#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "match/rules/match_types.h"
#include "online/network_listener.h"
#include "online/sync_stream.h"
#include "platform/audio/audio_clip.h"
#include "platform/formats/json_fwd.h"
#include "platform/scene/component.h"

namespace dravelin {

class Game;
class NetworkManager;
class NetworkPlayer;
class SpeechBubble;
enum class PlayerState;
enum class RpcTarget;

/// Hears the synchroniser's moments of the match.
class IGameSynchronizerListener {
public:
    virtual void OnStartMatch() = 0;
    virtual void OnLeaveGame() = 0;
    virtual void OnStartCountdown() = 0;
    virtual bool OnTauntSound(const AudioClipRef& clip) = 0;

protected:
    ~IGameSynchronizerListener() = default;
};

/// Keeps the two devices of an online battle in step: readiness and the common start, the
/// heartbeat, the turns with their timers and scores, the end and the leaving, and the stream of
/// the turn holder's match that the other device plays back mirrored. The two synchronisers call
/// each other on one view; whatever arrives is checked before it is used.
///
/// Without a connection the battle never runs: the local player counts as disconnected, and
/// nothing is sent or played back.
class GameSynchronizer : public Component, public INetworkManagerListener {
public:
    /// Both devices address their synchronisers by this view.
    static constexpr int kViewId = 998;
    /// Without a heartbeat for this long the opponent's connection looks bad.
    static constexpr float kBadConnectionAfter = 3;
    /// The watching side plays back once this much of the stream has arrived.
    static constexpr float kPlaybackLead = 1;
    /// The room is left this long after the leave, so that the last calls go out.
    static constexpr float kLeaveRoomDelay = 0.1f;
    /// One wait on the other side that lasts this many seconds without the call from it that the
    /// wait awaits (its readiness, its turn's stream, its request for the turn change or the
    /// master's answer), ends the battle: it may have paid and stayed only to make this side
    /// quit. A slow link falls silent for a few seconds, and a player who steps away from the
    /// game keeps the connection for a minute at most, past which it drops anyway. Each wait
    /// counts on its own, from the moment it begins: a battle has many turn changes, and each
    /// costs a slow link a few seconds.
    static constexpr float kOpponentSilenceLimit = 60;
    /// Once the opponent's time is over, as this side runs its clock, its turn is waited for this
    /// many seconds more, however it streams: a side whose time runs out ends its turn at once,
    /// and its battle with it.
    static constexpr float kOpponentOvertimeLimit = kOpponentSilenceLimit;
    /// A side whose own match is over gives up by leaving while the other plays on, but no longer
    /// once this long has passed since its final score: the server then takes its leave as the
    /// normal end of the battle, since the other has had all the time that its match could take.
    static constexpr std::chrono::seconds kOwnEndGrace{180};
    /// The server counts that time between the final score and the leave as it passed them on,
    /// this device between their coming here; the link may hold back the one more than the other.
    /// A leave this much sooner by this device's clock still counts as the normal end, since the
    /// side that finished leaves only once that time is over and its report is answered.
    static constexpr std::chrono::seconds kOwnEndLeeway{5};
    /// Once this side's match is over, the other's time to finish, as the server last told it,
    /// is waited for this much longer: the server's word that a turn change has begun to count
    /// comes a round trip after the change, and one that began before that time was over
    /// lengthens it.
    static constexpr float kTimeToFinishMargin = 5;
    /// The server counts no more of one turn change than this, in seconds: 90 s less the second
    /// by which the watcher plays the stream behind. While one counts, the opponent's time to
    /// finish is at most that much longer than the server last told, or as much longer as it
    /// says: it counts little of a change that waits on the opponent's own call.
    static constexpr float kMaxCountedTurnChange = 89;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    // State, as the match reads it

    bool isMatchRunning = false;
    bool isIntroSkipped = false;
    NetworkManager* networkManager = nullptr;
    bool turnChangeRequested = false;
    bool leavingGame = false;
    bool notifyOthersOnLeave = false;
    bool showedOpponentLeave = false;
    float timeSinceOpponentPlayTime = 0;
    float timeSinceLastChatMessageSend = 10000;
    float timeBeforeHeartbeat = 0;
    int messageSpamPoints = 0;
    std::vector<IGameSynchronizerListener*> listeners;

    // The stream

    /// On the sending side the time of the next state, on the watching side the playback clock.
    float syncTimer = 0;
    SyncBuffer syncData;
    /// The sounds that can be sent, by name, and the one that waits to be.
    std::map<std::string, AudioClipRef> syncAudioClips;
    std::string syncAudioName;
    float syncAudioVolume = 1;
    float maxSyncTimeReceived = 0;
    /// This device is playing the opponent's turn back.
    bool syncPlayback = false;
    bool syncEndSent = false;
    bool syncEndReceived = false;
    /// Refilled every physics step; made once, with the synchroniser.
    std::unique_ptr<SyncData> sendBuffer = std::make_unique<SyncData>(SyncData{
        .figures = SyncData::Figures{},
    });

    Out reasonTurnChange = Out::NotSet;
    int skipFrameTest = 0;

    // Readiness, turns and the end

    void PlayerReady();
    bool HasLocalPlayerDisconnected() const;
    /// Gone, and so given up: a leave at the normal end of the battle does not count.
    bool HasOpponentDisconnected() const;
    bool HasLocalPlayerFinishedOrDisconnected() const;
    bool HasOpponentFinishedOrDisconnected() const;
    bool HaveBothFinished() const;
    /// A view of nobody, or of somebody without a record, may always act.
    bool HasControl(std::optional<int> viewOwner) const;
    PlayerState GetPlayerState(std::optional<int> viewOwner) const;
    /// False while a request is answered, or outside an online battle.
    bool RequestTurnChange();
    /// A side whose time is over never gets the turn back.
    bool CanChangeTurn() const;
    /// True on the first call only.
    bool TimeOver();
    /// Once this side's match is over and it has waited that many seconds for the other's final
    /// score: whether the other's time to finish is over, as the server counts it, so that this
    /// side's leave no longer gives up. Until the server says otherwise, that time is
    /// `kOwnEndGrace`; a turn change under way may lengthen it by `kMaxCountedTurnChange`, or by
    /// as much as the server says it may.
    bool IsOpponentsTimeToFinishOver(float waitedSeconds) const;
    void SendFinalScore(int score, int shotsOnGoal, int passes, int passesCompleted, int corners);
    void TrySummary(bool send);
    void TryShowSummary();
    /// The first result of a match stands.
    void TryCreateResult(bool localDisconnected);
    void LeaveGame(float delay, bool notifyOthers);
    void CancelLeaveGame();
    void PlayerLeftGame(NetworkPlayer& player, bool localDisconnected);

    // The stream

    void SendSyncData();
    void SendSyncEnd(Out reason);
    void AudioToSync(const std::string& clipName, float volume);
    void ReceiveSyncData(SyncData data, float streamTime);
    void StartSyncPlayback();
    void SyncPlayback();
    void StopSyncPlayback();
    void ResetSync();
    void OnResetSync();
    /// The states waiting to be played back.
    int BufferedStates() const { return static_cast<int>(syncData.Size()); }

    // What the network manager reports

    void OnNetworkDisconnected() override;
    void OnNetworkPlayerDisconnected(NetworkPlayer& player) override;
    void OnNetworkTimeToFinish(const RealtimeTimeToFinish& time) override;

private:
    NetworkPlayer* Local() const;
    NetworkPlayer* Opponent() const;
    Game* TheGame() const;
    SpeechBubble* LocalBubble() const;
    SpeechBubble* OpponentBubble() const;
    bool IsMultiPlayer() const;

    void Send(const std::string& method, const Json& args, RpcTarget target) const;
    /// Every call to the synchroniser's view; a malformed one is dropped whole.
    void OnViewCall(const std::string& method, int senderActor, const Json& args);
    void OnPlayerReadyReceived(NetworkPlayer& sender);
    void OnStartMatchReceived();
    void OnHeartbeatReceived();
    void OnRequestTurnChangeReceived();
    void OnChangeTurnReceived();
    void OnFinalScoreReceived(NetworkPlayer& sender, const std::array<int, 5>& values);
    /// The opponent says it leaves, or the room says it has gone.
    void OnOpponentLeaving(NetworkPlayer& opponent, bool roomSaysSo);
    /// The opponent's leave now would give nothing up: its own match is over and it did not quit
    /// before that, and either ours is over too or the server takes its leave as the normal end,
    /// or, where the server does not say, its time after its final score has passed.
    bool IsOpponentsNormalEnd() const;
    void EndAtTheOpponentsNormalEnd();

    void UpdateHeartbeat();
    void WatchOpponentHeartbeat();
    /// This side can go on only once the other does something.
    bool WaitsForOpponent() const;
    void WatchOpponentSilence();
    void WatchOpponentOvertime();
    /// The opponent has held the battle up too long. One whose own match is over has told its
    /// final score: this side's match ends as at its time, and its final score goes out, by which
    /// the server sees the stall and takes it as that side's give-up; the result shows what the
    /// server settled. Any other is taken to have left.
    void EndOnTheOpponentsStall();
    /// This side's match ends as its time running out ends it: its final score goes out, and the
    /// result goes by the two scores.
    void EndOwnMatchByTheScores();
    /// The end of this side's turn has gone; the turn change now awaits the opponent, the
    /// watcher, who asks for it once it has played the turn.
    void AwaitTheOpponentsRequest();
    /// A state or end marker of the opponent's turn that moves its stream on.
    bool MovesTheStreamOn(int senderActor, const TimedSyncData& timed) const;
    /// A call from the opponent that moves the battle on.
    void HeardFrom(int senderActor);
    void DoLeaveGame();
    void LeaveRoom();
    void ReportDisconnect() const;
    void FillSendBuffer();
    void ApplyState(const SyncData& state);
    void ApplyEndMarker(const SyncData& marker);

    /// A state of this turn has been sent, or received; an end marker waits for one.
    bool stateSentThisTurn_ = false;
    bool stateReceivedThisTurn_ = false;
    /// Of the state last shown; negative for none in this turn.
    float appliedStreamTime_ = -1;
    bool timeOverSent_ = false;
    /// The master starts a battle once; a peer's repeated readiness starts nothing more.
    bool startMatchSent_ = false;
    /// The actors whose final score has come: the first stands, as it does for the server.
    std::set<int> finalScoreFrom_;
    /// When the opponent's final score came, by this device's clock.
    std::optional<std::chrono::sys_time<std::chrono::microseconds>> opponentFinishedAt_;
    /// The opponent left at the normal end of the battle, as the server takes it: it gave
    /// nothing up.
    bool opponentLeftAtTheEnd_ = false;
    /// This side's match ended on the stall of an opponent whose own match was over.
    bool endedOnAFinishedStall_ = false;
    /// Once this side's match is over: the opponent's time to finish after it, in seconds, and how
    /// much longer a turn change of the opponent under way may make it, as the server told them.
    float opponentsTimeToFinish_ = static_cast<float>(kOwnEndGrace.count());
    float opponentsTurnChangeMayAdd_ = 0;
    bool listening_ = false;
    /// Seconds of the current wait on the opponent since the wait began or the opponent last
    /// moved it on.
    float opponentSilence_ = 0;
    /// The turn change awaits the opponent's request; its first request moves it on, as the
    /// server takes it, and any other changes nothing.
    bool awaitsOpponentsRequest_ = false;
    /// How much the timers that the opponent told have put on its clock here, in 1/60 s. A side's
    /// own clock only runs down, so what it tells may shorten its time as this side counts it, but
    /// never lengthen it.
    float opponentTimeToldBack_ = 0;
    /// Seconds of the opponent's turn waited since its time was over.
    float opponentOvertime_ = 0;
    Ticket pendingLeave_;
    Ticket pendingRoomLeave_;
};

}  // namespace dravelin
