// The turn protocol of an online battle: readiness, heartbeat, turn changes, the end, leaving and
// the result. The stream of states is in game_synchronizer_stream.cpp.

#include "online/game_synchronizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "account/backend/account_backend.h"
#include "account/player_account.h"
#include "data/definitions/game_mode_definition.h"
#include "data/profile/game_profile.h"
#include "economy/events/event_collection.h"
#include "framework/core/defs.h"
#include "framework/developer/analytics.h"
#include "match/hud/hud.h"
#include "match/hud/player_info_online.h"
#include "match/hud/speech_bubble.h"
#include "match/rules/game.h"
#include "match/rules/global.h"
#include "online/multiplayer_result.h"
#include "online/network_manager.h"
#include "online/opponent_reading.h"
#include "platform/formats/json.h"
#include "platform/formats/log.h"
#include "platform/scene/time.h"
#include "platform/services/realtime/realtime_client.h"
#include "platform/system/clock.h"
#include "platform/system/device.h"
#include "protocol/final_score.h"

namespace dravelin {
namespace {

constexpr float kBubbleSeconds = SpeechBubble::kUntilHidden;

using Reason = MultiplayerResult::Reason;

static_assert(GameSynchronizer::kViewId == kBattleCallsView, "the server reads the same view");

bool HasLeftOrDropped(const NetworkPlayer* player) {
    return !player || player->leftGame ||
           player->connectionState == NetworkPlayer::ConnectionState::Disconnected;
}

bool HasNoArguments(const Json& args) {
    return args.is_null() || (args.is_array() && args.empty());
}

const char* AnalyticsEventOf(Reason reason, bool bothLeft) {
    if (reason == Reason::GiveUpOpponent) return "Match:End:OpponentGiveUp";
    if (reason == Reason::GiveUpLocal) return "Match:End:GiveUp";
    return bothLeft ? "Match:End:BothLeft" : "Match:End:EndMatch";
}

}  // namespace

// Life

void GameSynchronizer::OnCreate() {
    networkManager = NetworkManager::Instance();
    GameProfile::Instance()->multiplayerResult = nullptr;
    if (!networkManager->localPlayer) return;
    networkManager->AddListener(this);
    networkManager->SetViewHandler(
        kViewId, Guarded([this](const std::string& method, int senderActor, const Json& args) {
            OnViewCall(method, senderActor, args);
        }));
    listening_ = true;
}

void GameSynchronizer::OnFirstFrame() {
    // A connection lost while the stadium loaded was heard by nobody.
    const GameModeDefinition* mode = GameProfile::Instance()->selectedGameModeDefinition;
    const bool online = mode && mode->gameMode == GameMode::Online;
    if (!online || !listening_) return;
    if (!networkManager->IsConnected()) return OnNetworkDisconnected();
    // Nor was an opponent who left the room meanwhile, whose battle would else be lost as the
    // local side's give-up.
    NetworkPlayer* opponent = Opponent();
    if (opponent && opponent->connectionState == NetworkPlayer::ConnectionState::Disconnected) {
        PlayerLeftGame(*opponent, false);
    }
}

void GameSynchronizer::OnDestroy() {
    if (!listening_) return;
    // A leave whose room was not left yet, as when the scene unloads at once.
    if (leavingGame && pendingRoomLeave_.IsPending()) {
        pendingRoomLeave_.Cancel();
        LeaveRoom();
    }
    networkManager->RemoveListener(this);
    networkManager->RemoveViewHandler(kViewId);
    listening_ = false;
}

void GameSynchronizer::OnFrame() {
    UpdateHeartbeat();
    timeSinceLastChatMessageSend += Time::Delta();
    WatchOpponentHeartbeat();
    WatchOpponentSilence();
    WatchOpponentOvertime();
}

// Who is who

NetworkPlayer* GameSynchronizer::Local() const { return networkManager->localPlayer.get(); }

NetworkPlayer* GameSynchronizer::Opponent() const { return networkManager->opponentPlayer.get(); }

Game* GameSynchronizer::TheGame() const {
    Global* global = Global::global();
    return global ? global->game : nullptr;
}

SpeechBubble* GameSynchronizer::LocalBubble() const {
    Game* game = TheGame();
    return game && game->hud ? game->hud->playerInfoLeft->speechBubble : nullptr;
}

SpeechBubble* GameSynchronizer::OpponentBubble() const {
    Game* game = TheGame();
    return game && game->hud ? game->hud->playerInfoRight->speechBubble : nullptr;
}

bool GameSynchronizer::IsMultiPlayer() const { return networkManager->IsMultiPlayer(true); }

bool GameSynchronizer::HasLocalPlayerDisconnected() const { return HasLeftOrDropped(Local()); }

bool GameSynchronizer::HasOpponentDisconnected() const {
    return !opponentLeftAtTheEnd_ && HasLeftOrDropped(Opponent());
}

bool GameSynchronizer::HasLocalPlayerFinishedOrDisconnected() const {
    return HasLocalPlayerDisconnected() || Local()->hasFinished;
}

bool GameSynchronizer::HasOpponentFinishedOrDisconnected() const {
    return HasOpponentDisconnected() || Opponent()->hasFinished;
}

bool GameSynchronizer::HaveBothFinished() const {
    return Local() && Opponent() && Local()->hasFinished && Opponent()->hasFinished;
}

bool GameSynchronizer::HasControl(std::optional<int> viewOwner) const {
    if (!viewOwner) return true;
    const NetworkPlayer* owner = networkManager->GetPlayer(*viewOwner);
    return !owner || owner->hasTurn;
}

PlayerState GameSynchronizer::GetPlayerState(std::optional<int> viewOwner) const {
    return networkManager->GetPlayerState(viewOwner);
}

// Messages

void GameSynchronizer::Send(const std::string& method, const Json& args, RpcTarget target) const {
    networkManager->SendViewRPC(kViewId, method, args, target);
}

void GameSynchronizer::OnViewCall(const std::string& method, int senderActor, const Json& args) {
    const auto drop = [&] {
        LogWarning("GameSynchronizer: a malformed \"{}\" from actor {} was dropped", method,
                   senderActor);
    };
    if (method == "ReceiveSyncData") {
        auto timed = DecodeSyncData(args);
        if (!timed) return drop();
        if (MovesTheStreamOn(senderActor, *timed)) HeardFrom(senderActor);
        return ReceiveSyncData(std::move(timed->data), timed->streamTime);
    }
    NetworkPlayer* sender = networkManager->GetPlayer(senderActor);
    if (method == "OnSendTimerAndScore") {
        const auto told = ReadTimerAndScore(args);
        if (!told) return drop();
        // Part of a turn change, which moves the battle on only once the turn has changed.
        if (!sender) return;
        if (sender == Opponent()) {
            opponentTimeToldBack_ += std::max(0.0f, told->timer - sender->timer);
        }
        sender->timer = told->timer;
        sender->score = told->score;
        return;
    }
    if (method == "OnFinalScore") {
        const auto score = ReadFinalScore(args);
        if (!score) return drop();
        if (sender && finalScoreFrom_.insert(senderActor).second) {
            HeardFrom(senderActor);
            OnFinalScoreReceived(*sender, score->counts);
        }
        return;
    }
    if (!HasNoArguments(args)) return drop();
    // Only what moves the battle on keeps this side waiting: a call that changes nothing, sent
    // again and again, would keep it waiting for ever, as a heartbeat would.
    bool movedOn = false;
    if (method == "OnPlayerReady") {
        movedOn = sender && !sender->isReady;
        if (sender) OnPlayerReadyReceived(*sender);
    } else if (method == "OnStartMatch") {
        // Started by the master client, once it knows both sides are ready.
        movedOn = sender && sender->isMasterClient && !isMatchRunning;
        if (sender && sender->isMasterClient) OnStartMatchReceived();
    } else if (method == "OnHeartbeat") {
        OnHeartbeatReceived();
    } else if (method == "OnLeaveGame") {
        if (sender && sender == Opponent()) {
            OnOpponentLeaving(*sender, false);
        } else if (sender) {
            PlayerLeftGame(*sender, false);
        }
    } else if (method == "OnRequestTurnChange") {
        // The watcher's request that the change of this side's turn awaits moves it on, also
        // from a side whose own match is over, which has nothing else to send; as the server
        // takes it, only the first.
        movedOn = sender && sender == Opponent() && std::exchange(awaitsOpponentsRequest_, false);
        OnRequestTurnChangeReceived();
    } else if (method == "OnChangeTurn") {
        // The master client alone decides the turns, so both devices flip alike.
        movedOn = sender && sender->isMasterClient;
        if (movedOn) OnChangeTurnReceived();
    } else if (method == "OnTrySummary") {
        TrySummary(false);
    } else if (method == "OnTimeOver") {
        if (Opponent()) Opponent()->timeOver = true;
        TryShowSummary();
    } else if (method == "OnResetSync") {
        OnResetSync();
    } else {
        return drop();
    }
    if (movedOn) HeardFrom(senderActor);
}

// Only the side with the turn streams, and only what has not come yet moves its stream on. A state
// does so once this side has the stream's lead, from which on the opponent's clock runs here; an
// end marker once a turn, when it closes states that have come and the turn is not asked for yet.
bool GameSynchronizer::MovesTheStreamOn(int senderActor, const TimedSyncData& timed) const {
    const NetworkPlayer* opponent = Opponent();
    if (!isMatchRunning || !opponent || senderActor != opponent->id || !opponent->hasTurn) {
        return false;
    }
    if (timed.streamTime <= maxSyncTimeReceived) return false;
    if (!timed.data.IsEndMarker()) return timed.streamTime > kPlaybackLead;
    return !syncEndReceived && !turnChangeRequested &&
           (!syncData.Empty() || stateReceivedThisTurn_);
}

void GameSynchronizer::HeardFrom(int senderActor) {
    if (Opponent() && senderActor == Opponent()->id) opponentSilence_ = 0;
}

// Ready and start

void GameSynchronizer::PlayerReady() {
    Send("OnPlayerReady", Json::array(), RpcTarget::AllBuffered);
    if (isMatchRunning) return;
    if (SpeechBubble* bubble = OpponentBubble()) bubble->Show("Joining ...", kBubbleSeconds);
}

void GameSynchronizer::OnPlayerReadyReceived(NetworkPlayer& sender) {
    sender.isReady = true;
    if (startMatchSent_ || !networkManager->IsMasterClient() || !Local() || !Opponent()) return;
    if (Local()->isReady && Opponent()->isReady) {
        startMatchSent_ = true;
        Send("OnStartMatch", Json::array(), RpcTarget::AllBuffered);
    }
}

void GameSynchronizer::OnStartMatchReceived() {
    // Buffered: a second copy must not restart the battle.
    if (isMatchRunning) return;
    isMatchRunning = true;
    for (IGameSynchronizerListener* listener : std::vector(listeners)) listener->OnStartMatch();
    if (SpeechBubble* bubble = OpponentBubble()) bubble->Hide();
    if (Game* game = TheGame()) game->ResetForChangeTurn(Out::NotSet);
}

// Heartbeat

void GameSynchronizer::UpdateHeartbeat() {
    if (!IsMultiPlayer() || !Local()->hasTurn || !Opponent()) return;
    timeBeforeHeartbeat -= Time::Delta();
    if (timeBeforeHeartbeat > 0) return;
    Send("OnHeartbeat", Json::array(), RpcTarget::Others);
    timeBeforeHeartbeat = Defs::kTimeHeartbeat;
}

void GameSynchronizer::WatchOpponentHeartbeat() {
    if (!Local() || !Opponent() || Opponent()->hasFinished || !isMatchRunning ||
        !Opponent()->hasTurn) {
        return;
    }
    timeSinceOpponentPlayTime += Time::Delta();
    if (timeSinceOpponentPlayTime <= kBadConnectionAfter) return;
    if (SpeechBubble* bubble = LocalBubble()) bubble->Show("Bad connection!", kBubbleSeconds);
    // Shown once, until the next heartbeat.
    timeSinceOpponentPlayTime = -10000;
}

bool GameSynchronizer::WaitsForOpponent() const {
    const NetworkPlayer* local = Local();
    const NetworkPlayer* opponent = Opponent();
    if (!local || !opponent || GameProfile::Instance()->multiplayerResult ||
        HasLocalPlayerDisconnected() || HasOpponentDisconnected() || HaveBothFinished()) {
        return false;
    }
    // Once this side's match is over, leaving before the opponent's time to finish is over would
    // give the battle up, and the server bounds that time: this side waits for it, however
    // silent the opponent is.
    if (local->hasFinished) return false;
    // Ready, for the other's readiness or the master's start.
    if (!isMatchRunning) return local->isReady;
    // The other's turn, or ours once its end has gone, until the turn changes.
    return opponent->hasTurn || syncEndSent;
}

void GameSynchronizer::WatchOpponentSilence() {
    // Between two waits this side plays, and that time is its own.
    if (!WaitsForOpponent()) {
        opponentSilence_ = 0;
        return;
    }
    opponentSilence_ += Time::Delta(TimeBase::Unscaled);
    if (opponentSilence_ <= kOpponentSilenceLimit) return;
    LogWarning("GameSynchronizer: the opponent has not moved the battle on for {} s, so it ends",
               kOpponentSilenceLimit);
    EndOnTheOpponentsStall();
}

// A stream that plays on keeps the silence away, but not the opponent's clock: once that is over,
// the opponent's turn ends within a minute, or the battle does, as though it had left.
void GameSynchronizer::WatchOpponentOvertime() {
    const NetworkPlayer* opponent = Opponent();
    const bool timeOver = opponent && opponent->timer - opponentTimeToldBack_ <= 0;
    if (!timeOver || !WaitsForOpponent() || !opponent->hasTurn) {
        opponentOvertime_ = 0;
        return;
    }
    opponentOvertime_ += Time::Delta(TimeBase::Unscaled);
    if (opponentOvertime_ <= kOpponentOvertimeLimit) return;
    LogWarning(
        "GameSynchronizer: the opponent's time has been over for {} s and it still holds "
        "the turn, so the battle ends",
        kOpponentOvertimeLimit);
    EndOnTheOpponentsStall();
}

void GameSynchronizer::EndOnTheOpponentsStall() {
    opponentSilence_ = opponentOvertime_ = 0;
    // Its final score is in, and this side's goes out as the match ends; the server, which sees
    // the stall between the two, takes it as the opponent's give-up, or, where the opponent's
    // call reached it in time, settles by the scores. Only its answer tells which.
    if (isMatchRunning && opponentFinishedAt_) {
        LogInfo(
            "GameSynchronizer: the opponent's match was over and it held ours up, so the battle "
            "ends as the server settles it");
        endedOnAFinishedStall_ = true;
        return EndOwnMatchByTheScores();
    }
    PlayerLeftGame(*Opponent(), false);
}

void GameSynchronizer::OnHeartbeatReceived() {
    timeSinceOpponentPlayTime = 0;
    if (SpeechBubble* bubble = LocalBubble()) bubble->Hide();
}

// Turns

void GameSynchronizer::AwaitTheOpponentsRequest() {
    awaitsOpponentsRequest_ = true;
    opponentSilence_ = 0;
}

bool GameSynchronizer::RequestTurnChange() {
    if (turnChangeRequested || !IsMultiPlayer()) return false;
    turnChangeRequested = true;
    Send("OnRequestTurnChange", Json::array(), RpcTarget::AllViaServer);
    return true;
}

void GameSynchronizer::OnRequestTurnChangeReceived() {
    if (!Local()) return;
    Send("OnSendTimerAndScore", Json::array({Local()->timer, Local()->score}), RpcTarget::Others);
    if (networkManager->IsMasterClient()) {
        Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
    }
}

bool GameSynchronizer::CanChangeTurn() const {
    const NetworkPlayer* local = Local();
    const NetworkPlayer* opponent = Opponent();
    if (!isMatchRunning || !local || !opponent) return false;
    if (local->hasTurn && HasOpponentFinishedOrDisconnected()) return false;
    if (opponent->hasTurn && local->hasFinished) return false;
    if (HasLocalPlayerDisconnected()) return false;
    return !HaveBothFinished();
}

void GameSynchronizer::OnChangeTurnReceived() {
    NetworkPlayer* local = Local();
    NetworkPlayer* opponent = Opponent();
    if (!local || !opponent) return;
    if (CanChangeTurn()) {
        local->hasTurn = !local->hasTurn;
        opponent->hasTurn = !opponent->hasTurn;
        // The first heartbeat of a turn goes out on its first frame.
        timeBeforeHeartbeat = 0;
    } else {
        reasonTurnChange = Out::OnlineNoTurnChange;
    }
    if (Game* game = TheGame()) game->ResetForChangeTurn(reasonTurnChange);
    turnChangeRequested = false;
    // The next wait, whoever holds the turn now, begins here.
    awaitsOpponentsRequest_ = false;
    opponentSilence_ = 0;
}

// Time over and the final score

bool GameSynchronizer::TimeOver() {
    if (timeOverSent_) return false;
    timeOverSent_ = true;
    if (Local()) Local()->timeOver = true;
    TryShowSummary();
    Send("OnTimeOver", Json::array(), RpcTarget::Others);
    return true;
}

void GameSynchronizer::SendFinalScore(int score, int shotsOnGoal, int passes, int passesCompleted,
                                      int corners) {
    if (NetworkPlayer* local = Local()) {
        local->score = score;
        local->hasFinished = true;
        local->timer = 0;
    }
    Send("OnFinalScore", Json::array({score, shotsOnGoal, passes, passesCompleted, corners}),
         RpcTarget::Others);
}

void GameSynchronizer::OnFinalScoreReceived(NetworkPlayer& sender,
                                            const std::array<int, 5>& values) {
    sender.score = values[0];
    MatchResult& result = GameProfile::Instance()->matchResults;
    constexpr int kOpponentSide = 2;
    result.score[kOpponentSide] = values[0];
    result.shotsOnGoal[kOpponentSide] = values[1];
    result.passes[kOpponentSide] = values[2];
    result.passesCompleted[kOpponentSide] = values[3];
    result.corners[kOpponentSide] = values[4];
    sender.hasFinished = true;
    sender.timer = 0;
    if (&sender == Opponent()) opponentFinishedAt_ = Engine::Get<Clock>().UtcNow();
}

bool GameSynchronizer::IsOpponentsTimeToFinishOver(float waitedSeconds) const {
    return waitedSeconds >
           opponentsTimeToFinish_ + opponentsTurnChangeMayAdd_ + kTimeToFinishMargin;
}

void GameSynchronizer::OnNetworkTimeToFinish(const RealtimeTimeToFinish& time) {
    // Only the server tells it; a time it could not mean waits no less than the usual.
    if (!std::isfinite(time.seconds)) return;
    opponentsTimeToFinish_ = static_cast<float>(
        std::max<double>(time.seconds, static_cast<double>(kOwnEndGrace.count())));
    // An older server counts a change in full, and does not say how much more it may add.
    const double atMost = time.atMost && std::isfinite(*time.atMost)
                              ? std::clamp<double>(*time.atMost, 0, kMaxCountedTurnChange)
                              : kMaxCountedTurnChange;
    opponentsTurnChangeMayAdd_ = time.counting ? static_cast<float>(atMost) : 0;
}

void GameSynchronizer::TryShowSummary() {
    TryCreateResult(false);
    if (!GameProfile::Instance()->multiplayerResult) return;
    for (NetworkPlayer* player : {Local(), Opponent()}) {
        if (player) player->hasFinished = true;
    }
}

void GameSynchronizer::TrySummary(bool send) {
    TryShowSummary();
    if (send) Send("OnTrySummary", Json::array(), RpcTarget::Others);
}

// The result

void GameSynchronizer::TryCreateResult(bool localDisconnected) {
    GameProfile& profile = *GameProfile::Instance();
    if (profile.multiplayerResult) return;
    const NetworkPlayer* local = Local();
    const NetworkPlayer* opponent = Opponent();
    if (!local || !opponent) return;

    std::optional<Reason> reason;
    if (!local->leftGame && opponent->leftGame) {
        reason = Reason::GiveUpOpponent;
    } else if ((!local->leftGame && local->hasFinished && opponent->hasFinished) ||
               (local->leftGame && opponent->leftGame)) {
        // Both played to the end, or both have gone: nobody gave up on the other.
        reason = Reason::MatchEnd;
    } else if (local->leftGame) {
        reason = Reason::GiveUpLocal;
    }
    if (!reason) return;

    auto result = std::make_shared<MultiplayerResult>(*reason, local, opponent, local->score,
                                                      opponent->score, false);
    result->outcomeFromServer = endedOnAFinishedStall_ && *reason == Reason::MatchEnd;
    GameEngineAnalytics::Instance()->DesignEvent(
        AnalyticsEventOf(*reason, local->leftGame && opponent->leftGame));
    const bool opponentPresent =
        !opponent->leftGame &&
        opponent->connectionState == NetworkPlayer::ConnectionState::Connected;
    result->refundableDisconnect = localDisconnected && opponentPresent && !result->win &&
                                   !result->draw && result->reason == Reason::GiveUpLocal &&
                                   PlayerAccount::Instance()->IsUserLoggedIn();
    profile.multiplayerResult = std::move(result);
}

// Leaving

void GameSynchronizer::LeaveGame(float delay, bool notifyOthers) {
    notifyOthersOnLeave = notifyOthers;
    if (delay == 0) return DoLeaveGame();
    pendingLeave_.Cancel();
    pendingLeave_ = After(
        delay, [this] { DoLeaveGame(); }, TimeBase::Unscaled);
}

void GameSynchronizer::CancelLeaveGame() {
    if (!leavingGame) pendingLeave_.Cancel();
}

void GameSynchronizer::DoLeaveGame() {
    if (leavingGame) return;
    if (notifyOthersOnLeave) Send("OnLeaveGame", Json::array(), RpcTarget::Others);
    leavingGame = true;
    for (IGameSynchronizerListener* listener : std::vector(listeners)) listener->OnLeaveGame();
    if (Local()) Local()->leftGame = true;
    TryCreateResult(false);
    pendingRoomLeave_ = After(
        kLeaveRoomDelay, [this] { LeaveRoom(); }, TimeBase::Unscaled);
}

void GameSynchronizer::LeaveRoom() {
    if (networkManager->IsConnected()) {
        if (Local()) networkManager->RemoveRPCs(*Local());
        networkManager->PauseMessageQueue();
    }
    networkManager->LeaveRoom();
}

void GameSynchronizer::PlayerLeftGame(NetworkPlayer& player, bool localDisconnected) {
    player.leftGame = true;
    TryCreateResult(localDisconnected);
    if (&player != Opponent() || showedOpponentLeave || HaveBothFinished()) return;
    if (SpeechBubble* bubble = OpponentBubble()) bubble->Show("I give up!", kBubbleSeconds);
    showedOpponentLeave = true;
}

void GameSynchronizer::OnNetworkPlayerDisconnected(NetworkPlayer& player) {
    if (&player == Opponent()) OnOpponentLeaving(player, true);
}

void GameSynchronizer::OnOpponentLeaving(NetworkPlayer& opponent, bool roomSaysSo) {
    // A side whose own match is over gives nothing up by saying that it leaves, as the server
    // sees it, while ours goes on; whether its leave does, the room says as it goes.
    const bool ourMatchGoesOn = Local() && !Local()->hasFinished;
    if (!roomSaysSo && opponentFinishedAt_ && !opponent.leftGame && ourMatchGoesOn) return;
    if (IsOpponentsNormalEnd()) return EndAtTheOpponentsNormalEnd();
    PlayerLeftGame(opponent, false);
}

// As the server rules it; a quitter has left already, and its leave ended the battle then. The
// server says with the leave whether it was the normal end, by what the turn changes took. Where
// it does not say, this game guesses by its own clock, without the turn changes: where the two
// clocks disagree about the time since the final score, it errs towards the normal end by the
// leeway, so that an honest side's leave, which comes only once that time is over, is never shown
// as a give-up that the server does not pay.
bool GameSynchronizer::IsOpponentsNormalEnd() const {
    const NetworkPlayer* local = Local();
    const NetworkPlayer* opponent = Opponent();
    if (!local || !opponent || opponent->leftGame || !opponentFinishedAt_) return false;
    if (local->hasFinished) return true;
    if (opponent->leftAtTheEnd) return *opponent->leftAtTheEnd;
    return Engine::Get<Clock>().UtcNow() + kOwnEndLeeway >= *opponentFinishedAt_ + kOwnEndGrace;
}

// This side's match ends as its time running out ends it, so its final score goes to the server as
// at any end, and the result goes by the two scores.
void GameSynchronizer::EndAtTheOpponentsNormalEnd() {
    opponentLeftAtTheEnd_ = true;
    if (Local()->hasFinished) return;
    const std::chrono::duration<double> since =
        Engine::Get<Clock>().UtcNow() - *opponentFinishedAt_;
    LogInfo(
        "GameSynchronizer: the opponent left {:.1f} s after its final score, at the end of its "
        "time, so the battle ends",
        since.count());
    EndOwnMatchByTheScores();
}

void GameSynchronizer::EndOwnMatchByTheScores() {
    NetworkPlayer* local = Local();
    // The opponent's match is over, so it never takes the turn again.
    local->hasTurn = true;
    Opponent()->hasTurn = false;
    local->timer = 0;
}

void GameSynchronizer::OnNetworkDisconnected() {
    NetworkPlayer* local = Local();
    if (!local) return;
    GameEngineAnalytics::Instance()->DesignEvent("Match:Done:Disconnect");
    if (!GameProfile::Instance()->multiplayerResult && !local->leftGame) {
        networkManager->disconnectedInGame = true;
        ReportDisconnect();
    }
    PlayerLeftGame(*local, true);
}

void GameSynchronizer::ReportDisconnect() const {
    const GameProfile& profile = *GameProfile::Instance();
    const DisconnectCause cause = networkManager->lastDisconnectCause;
    Json body = Json::object();
    body["Cause"] = cause == DisconnectCause::None ? std::string("0") : std::string(NameOf(cause));
    if (profile.selectedEventConfiguration) {
        body["Event"] = profile.selectedEventConfiguration->UniqueID;
    }
    if (const NetworkPlayer* local = Local()) {
        body["Score"] = local->score;
        body["HasTurn"] = local->hasTurn;
        body["Finished"] = local->hasFinished;
    }
    if (const NetworkPlayer* opponent = Opponent()) {
        body["ScoreOpponent"] = opponent->score;
        body["HasTurnOpponent"] = opponent->hasTurn;
        body["FinishedOpponent"] = opponent->hasFinished;
    }
    const RealtimeClient* realtime = networkManager->Realtime();
    body["RealtimeResent"] = realtime ? realtime->ResentReliableCommands() : 0;
    body["RealtimePing"] = realtime ? realtime->RoundTripTime() : 0;
    body["InternetReachability"] = static_cast<int>(Engine::Get<Device>().reachability);
    GameEnginePlayerAccountBackend::Instance()->WritePlayerEvent("player_disconnected", body);
}

}  // namespace dravelin
