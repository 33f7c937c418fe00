#include "online/game_synchronizer.h"

#include <set>

#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "match/hud/hud.h"
#include "match/hud/player_info_online.h"
#include "match/hud/speech_bubble.h"
#include "match/rules/global.h"
#include "online/multiplayer_result.h"
#include "online/network_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/json.h"
#include "platform/scene/scene.h"
#include "platform/system/clock.h"
#include "support/account_driver.h"
#include "support/fake_realtime.h"
#include "support/match_driver.h"
#include "support/realtime_peer.h"

namespace dravelin {
namespace {

using Reason = MultiplayerResult::Reason;

/// The other device, scripted by the test: it hears the synchroniser's calls and sends its own.
class Peer : public FakeRealtimePeer {
public:
    using FakeRealtimePeer::FakeRealtimePeer;

    struct Call {
        std::string method;
        Json args;
    };
    std::vector<Call> heard;

    int Count(std::string_view method) const {
        return static_cast<int>(std::ranges::count(heard, method, &Call::method));
    }
    /// The stream's messages that the game sent, states and end markers alike.
    std::vector<TimedSyncData> Stream() const {
        std::vector<TimedSyncData> stream;
        for (const Call& call : heard) {
            if (call.method != "ReceiveSyncData") continue;
            auto decoded = DecodeSyncData(call.args);
            EXPECT_TRUE(decoded) << call.args.dump();
            if (decoded) stream.push_back(*std::move(decoded));
        }
        return stream;
    }
    void Send(const std::string& method, const Json& args = Json::array(),
              RpcTarget target = RpcTarget::Others) {
        client->SendRpc(GameSynchronizer::kViewId, method, args, target);
    }

    void OnRpc(int view, const std::string& method, int, const Json& args) override {
        if (view == GameSynchronizer::kViewId) heard.push_back({method, args});
    }
};

SyncData State() {
    SyncData state;
    state.figures.emplace();
    state.figures->stickPositions[3] = {10, 0, 5};
    state.figures->stickRotations[3] = 30;
    return state;
}

SyncData EndMarker(Out reason) {
    SyncData marker;
    marker.reason = reason;
    return marker;
}

/// A battle between the game, which joins the peer's room and so waits for the first turn, and
/// the peer, the room's master client.
class Battle : public testing::Test {
protected:
    FakeRealtimeService* service = nullptr;
    GameDriver driver{{.prepare = [this] { service = &FakeRealtimeService::Install(); }}};
    NetworkManager& manager = *NetworkManager::Instance();
    std::unique_ptr<Peer> peer;
    Game* game = nullptr;
    GameSynchronizer* synchronizer = nullptr;
    /// The stream time of the peer's next state.
    float streamTime = 0;

    void SetUp() override {
        LogIn(driver);
        manager.Connect();
        driver.RunFrames(2);
        peer = std::make_unique<Peer>(*service);
        peer->client->SetLocalPlayer("Rival", {{"Rank", 1}});
        Meet();
        ASSERT_TRUE(manager.localPlayer && manager.opponentPlayer);
        BeforeTheStadium();
        game = &StartMatch(driver, {.mode = GameMode::Online});
        synchronizer = game->gameSynchronizer.Get();
        ASSERT_NE(synchronizer, nullptr);
    }

    /// The peer hosts, and the game joins.
    virtual void Meet() { JoinPeersRoom(*peer, manager, driver); }
    virtual void BeforeTheStadium() {}

    NetworkPlayer& Local() const { return *manager.localPlayer; }
    NetworkPlayer& Opponent() const { return *manager.opponentPlayer; }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            driver.RunFrames(1);
            peer->client->Service();
        }
    }
    void StepUntil(const std::function<bool()>& condition, int frames, const char* what) {
        for (int i = 0; i < frames && !condition(); ++i) Step();
        ASSERT_TRUE(condition()) << what;
    }

    /// Both ready, and the master starts.
    void StartBattle() {
        StepUntil([&] { return peer->Count("OnPlayerReady") > 0; }, 60 * 60, "the game's ready");
        peer->Send("OnPlayerReady", Json::array(), RpcTarget::AllBuffered);
        peer->Send("OnStartMatch", Json::array(), RpcTarget::AllBuffered);
        Step(2);
        ASSERT_TRUE(synchronizer->isMatchRunning);
    }

    /// The peer keeps the turn with turns of half a second, each ended by a lost ball and the
    /// master's turn change, for that long or until `until` holds. Its clock never runs here,
    /// since no turn gives the watcher its lead.
    void PlayShortTurns(
        int seconds, const std::function<bool()>& until = [] { return false; }) {
        constexpr int kTurnFrames = 5 * 60;
        for (int frames = 0; frames < seconds * 60 && !until(); frames += kTurnFrames) {
            streamTime = 0;
            StreamStates(30);
            const int requests = peer->Count("OnRequestTurnChange");
            peer->Send("ReceiveSyncData",
                       EncodeSyncData(EndMarker(Out::OnlineLostBall), streamTime += 0.02f));
            int played = 30;
            for (; played < kTurnFrames && peer->Count("OnRequestTurnChange") == requests;
                 ++played) {
                Step();
            }
            peer->Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
            Step(kTurnFrames - played);
        }
    }

    void StreamStates(int count) {
        for (int i = 0; i < count; ++i) {
            streamTime += 1.0f / 60;
            peer->Send("ReceiveSyncData", EncodeSyncData(State(), streamTime));
            Step();
        }
    }

    /// The peer's turn, ended by the marker sent every frame as the match does, up to the game's
    /// request for the turn.
    void WatchATurn(Out reason) {
        StreamStates(80);
        for (int i = 0; i < 3; ++i) {
            peer->Send("ReceiveSyncData", EncodeSyncData(EndMarker(reason), streamTime += 0.02f));
            Step();
        }
        StepUntil([&] { return peer->Count("OnRequestTurnChange") > 0; }, 300, "the request");
    }

    /// What the master does on a request.
    void ChangeTurn() {
        peer->Send("OnSendTimerAndScore", Json::array({6000.0f, 0}));
        peer->Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
        Step(2);
    }

    /// The peer's turn, then the game's own, played to its end: the peer is asked for the turn.
    void PlayOwnTurnToItsEnd() {
        WatchATurn(Out::OnlineGoal);
        ChangeTurn();
        ASSERT_TRUE(Local().hasTurn);
        game->out_ = Out::Throwin2;
        game->timer = 0;
        StepUntil([&] { return synchronizer->syncEndSent; }, 5 * 60, "the turn's end");
    }

    /// The battle has ended as the opponent's leave: a win, and this side's final score sent once.
    void ExpectEndedAsTheOpponentsLeave() {
        const auto& result = GameProfile::Instance()->multiplayerResult;
        ASSERT_TRUE(result);
        EXPECT_EQ(result->reason, Reason::GiveUpOpponent);
        EXPECT_TRUE(result->win);
        EXPECT_TRUE(GameProfile::Instance()->matchResults.didGiveUpRemote);
        EXPECT_EQ(peer->Count("OnFinalScore"), 1);
        EXPECT_NE(game->endMatch, 0);
    }
};

TEST_F(Battle, TheWatcherPlaysTheTurnMirroredAndAsksForTheTurnOnce) {
    StartBattle();
    ASSERT_FALSE(Local().hasTurn);
    EXPECT_EQ(game->hud->playerInfoRight->speechBubble->text->GetText(), "Watch me play!");

    StreamStates(70);
    const Stick& counterpart = *game->stick[14];
    EXPECT_EQ(counterpart.pos3d, Vec3(-10, 0, 5));
    // Between two states the figure may look elsewhere, but it is shown with the sent heading.
    EXPECT_FLOAT_EQ(counterpart.rot3dnow, 150);

    WatchATurn(Out::OnlineLostBall);
    Step(30);
    EXPECT_EQ(peer->Count("OnRequestTurnChange"), 1);
    EXPECT_FALSE(Local().hasTurn) << "before the master's answer";

    ChangeTurn();
    EXPECT_TRUE(Local().hasTurn);
    EXPECT_FALSE(Opponent().hasTurn);
    EXPECT_EQ(Opponent().timer, 6000);
    EXPECT_EQ(peer->Count("OnSendTimerAndScore"), 1);
    EXPECT_EQ(peer->Count("OnResetSync"), 1);
    // The ball was lost, so the new turn holder takes a free kick.
    EXPECT_EQ(game->freekick, Team::Team1);

    StepUntil([&] { return !peer->Stream().empty(); }, 10, "the game's stream");
    const TimedSyncData first = peer->Stream().front();
    ASSERT_FALSE(first.data.IsEndMarker());
    EXPECT_GT(first.streamTime, 0);
    EXPECT_GE(peer->Count("OnHeartbeat"), 1);
}

TEST_F(Battle, ASoundHeldOverAGapInTheStreamPlaysOnce) {
    StartBattle();
    ASSERT_TRUE(synchronizer->syncAudioClips.contains(game->ball->audioClipBallKick->Name()));
    StreamStates(70);
    const auto sounds = [] {
        std::vector<const AudioSource*> found;
        for (const AudioSource* source : FindComponents<AudioSource>()) {
            if (source->GetNode().name == "Passing sound") found.push_back(source);
        }
        return found;
    };
    // Playback catches up with the stream, and the next state comes long before it is due.
    Step(70);
    ASSERT_EQ(synchronizer->BufferedStates(), 0);
    const std::size_t before = sounds().size();

    SyncData kick = State();
    kick.audio = game->ball->audioClipBallKick->Name();
    kick.audioVolume = 0.5f;
    peer->Send("ReceiveSyncData", EncodeSyncData(kick, streamTime += 0.5f));
    std::set<const AudioSource*> played;
    for (int i = 0; i < 20; ++i) {
        Step();
        const auto now = sounds();
        played.insert(now.begin() + static_cast<std::ptrdiff_t>(std::min(before, now.size())),
                      now.end());
    }
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(Battle, AnEndMarkerThatFindsTheStreamPlayedOutStillPassesTheTurn) {
    StartBattle();
    StreamStates(70);
    // The sender stalls, and playback runs past its last state.
    Step(120);
    ASSERT_EQ(synchronizer->BufferedStates(), 0);
    peer->Send("ReceiveSyncData", EncodeSyncData(EndMarker(Out::OnlineGoal), streamTime += 2));
    Step(3);
    EXPECT_EQ(peer->Count("OnRequestTurnChange"), 1);

    // Its repetitions after the turn's reset are dropped.
    for (int i = 0; i < 3; ++i) {
        peer->Send("ReceiveSyncData",
                   EncodeSyncData(EndMarker(Out::OnlineGoal), streamTime += 0.02f));
        Step();
    }
    EXPECT_EQ(synchronizer->BufferedStates(), 0);
    EXPECT_EQ(peer->Count("OnRequestTurnChange"), 1);
}

TEST_F(Battle, ATurnWhoseTimeRunsOutBeforeItsFirstStateStillPassesAndTheBattleEndsOnTheScore) {
    StartBattle();
    WatchATurn(Out::OnlineGoal);
    // Less than one frame of turn time is left.
    Local().timer = 0.5f;
    ChangeTurn();
    EXPECT_EQ(game->kickoff, Team::Team1);

    StepUntil([&] { return peer->Count("OnTimeOver") > 0; }, 5, "the time-up");
    StepUntil([&] { return !peer->Stream().empty() && peer->Stream().back().data.IsEndMarker(); },
              10, "the end marker");
    const auto stream = peer->Stream();
    EXPECT_FALSE(stream.front().data.IsEndMarker()) << "a state goes ahead of the marker";
    EXPECT_EQ(stream.back().data.reason, Out::OnlineTimeup);
    Step(10);
    EXPECT_EQ(peer->Count("OnTimeOver"), 1);
    EXPECT_EQ(peer->Count("OnFinalScore"), 1);
    EXPECT_TRUE(Local().hasFinished);

    // The peer takes the turn for good, and then its own time runs out.
    peer->Send("OnRequestTurnChange", Json::array(), RpcTarget::AllViaServer);
    Step(2);
    peer->Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
    Step(2);
    EXPECT_FALSE(Local().hasTurn);
    peer->Send("OnFinalScore", Json::array({2, 5, 10, 8, 1}));
    // The first stands, as it does for the other game and the server.
    peer->Send("OnFinalScore", Json::array({7, 5, 10, 8, 1}));
    peer->Send("OnTimeOver");
    Step(3);

    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::MatchEnd);
    EXPECT_EQ(result->opponentScore, 2);
    EXPECT_FALSE(result->win);
    EXPECT_FALSE(result->draw);
    EXPECT_EQ(GameProfile::Instance()->matchResults.passes[2], 10);
    EXPECT_NE(game->endMatch, 0);
}

TEST_F(Battle, AnOpponentThatWithholdsItsFinalScoreIsWaitedForOnlyAsLongAsItsTimeCouldLast) {
    StartBattle();
    WatchATurn(Out::OnlineGoal);
    Local().timer = 0.5f;
    ChangeTurn();
    peer->Send("OnSendTimerAndScore", Json::array({6000.0f, 1}));
    StepUntil([&] { return Local().hasFinished; }, 10, "our time is over");
    ASSERT_FALSE(Opponent().hasFinished);
    // The opponent takes the turn for good, and moves the battle on with turns so short that its
    // clock stands; it never ends its time.
    peer->Send("OnRequestTurnChange", Json::array(), RpcTarget::AllViaServer);
    Step(2);
    peer->Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
    Step(2);
    ASSERT_TRUE(Opponent().hasTurn);
    PlayShortTurns(2 * 60);
    EXPECT_FALSE(GameProfile::Instance()->multiplayerResult) << "still waiting";
    PlayShortTurns(75, [] { return GameProfile::Instance()->multiplayerResult != nullptr; });
    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::MatchEnd);
    EXPECT_EQ(result->opponentScore, 1) << "as the opponent last told it";
    EXPECT_NE(game->endMatch, 0);
}

// The server lengthens the opponent's time by what its turn changes take, and a leave before that
// time is over gives up; so the game waits as long as the server says, and while a change under
// way counts, as long as the server could count it, however silent the opponent is.
class FinishedFirst : public Battle {
protected:
    /// Our time is over and the opponent plays on; the server says that its time lasts 230 s,
    /// and later that a change under way counts, which may add `atMost`, where it says so.
    void ExpectTheWaitToLast(std::optional<double> atMost, float seconds) {
        StartBattle();
        WatchATurn(Out::OnlineGoal);
        Local().timer = 0.5f;
        ChangeTurn();
        StepUntil([&] { return Local().hasFinished; }, 10, "our time is over");
        peer->Send("OnRequestTurnChange", Json::array(), RpcTarget::AllViaServer);
        Step(2);
        peer->Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
        Step(2);
        ASSERT_TRUE(Opponent().hasTurn);
        auto& client = *static_cast<FakeRealtimeClient*>(manager.Realtime());
        const auto waited = [&] { return game->opponentEndWait / 60; };
        const auto ended = [] { return GameProfile::Instance()->multiplayerResult != nullptr; };

        FakeRealtimeService::TellTimeToFinish(client, {.seconds = 230});
        PlayShortTurns(200, ended);
        EXPECT_FALSE(ended()) << "still waiting after " << waited() << " s";
        FakeRealtimeService::TellTimeToFinish(client,
                                              {.seconds = 230, .counting = true, .atMost = atMost});
        StepUntil(ended, 130 * 60, "the end of the wait");
        EXPECT_NEAR(waited(), seconds, 1);
        EXPECT_EQ(GameProfile::Instance()->multiplayerResult->reason, Reason::MatchEnd);
    }
};

// As an older server tells it, which does not say how much the change may add.
TEST_F(FinishedFirst, WaitsAsLongAsTheServerCouldCountAChangeUnderWay) {
    ExpectTheWaitToLast(std::nullopt, 230 + GameSynchronizer::kMaxCountedTurnChange +
                                          GameSynchronizer::kTimeToFinishMargin);
}

// The server counts little of a change that waits on the opponent's own answer: however long the
// opponent holds it, the wait stays that short.
TEST_F(FinishedFirst, WaitsNoLongerForAChangeThatTheOpponentHoldsThanTheServerCounts) {
    ExpectTheWaitToLast(4.5, 230 + 4.5f + GameSynchronizer::kTimeToFinishMargin);
}

TEST_F(Battle, ASideWhoseTimeIsOverNeverGetsTheTurnBackAndItsRestartsBecomeOurs) {
    StartBattle();
    peer->Send("OnFinalScore", Json::array({0, 0, 0, 0, 0}));
    WatchATurn(Out::Corner2);
    ChangeTurn();
    ASSERT_TRUE(Local().hasTurn);
    EXPECT_EQ(game->corner, Out::Corner1) << "the corner conceded is ours";

    struct Case {
        Out ended;
        Team kickoff;
        Out goalkick, corner, throwin;
    };
    for (const Case& c : {Case{Out::Goalkick2, Team::Team1, Out::NotSet, Out::NotSet, Out::NotSet},
                          {Out::Corner2, Team::NotSet, Out::Goalkick1, Out::NotSet, Out::NotSet},
                          {Out::Corner1, Team::NotSet, Out::NotSet, Out::Corner1, Out::NotSet},
                          {Out::Throwin2, Team::NotSet, Out::NotSet, Out::NotSet, Out::Throwin1}}) {
        const auto name = static_cast<int>(c.ended);
        peer->Send("OnRequestTurnChange", Json::array(), RpcTarget::AllViaServer);
        Step(2);
        peer->Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
        game->out_ = c.ended;
        Step();
        EXPECT_TRUE(Local().hasTurn) << name;
        EXPECT_EQ(game->kickoff, c.kickoff) << name;
        EXPECT_EQ(game->goalkick, c.goalkick) << name;
        EXPECT_EQ(game->corner, c.corner) << name;
        EXPECT_EQ(game->throwin, c.throwin) << name;
    }
}

TEST_F(Battle, TheTurnHolderRestartsWhereTheBallIsKeptAwayFromTheEnds) {
    StartBattle();
    Local().hasTurn = true;
    Opponent().hasTurn = false;
    struct Case {
        Out reason;
        Vec3 ball;
        bool throwin;
        Vec2 restartAt;
    };
    for (const Case& c : {Case{Out::Throwin2, {60, 0, 31}, true, {51, 34.2f}},
                          {Out::Throwin1, {-20, 0, -31}, true, {-20, -34.2f}},
                          {Out::OnlineLostBall, {-53, 0, 28}, false, {-48, 24}},
                          {Out::OnlineTimeup, {45, 0, -29}, false, {30, -24}},
                          {Out::Closeup2, {10, 0, 3}, false, {10, 3}}}) {
        game->ball->Reset(c.ball.x, c.ball.y, c.ball.z);
        game->ResetForChangeTurn(c.reason);
        const auto name = static_cast<int>(c.reason);
        if (c.throwin) {
            EXPECT_EQ(game->throwin, Out::Throwin1) << name;
        } else {
            EXPECT_EQ(game->freekick, Team::Team1) << name;
        }
        EXPECT_NEAR(game->ball->x(), c.restartAt.x, 0.01f) << name;
        EXPECT_NEAR(game->ball->z(), c.restartAt.y, 0.01f) << name;
    }
}

TEST_F(Battle, ABadConnectionIsShownOnceForEachSilence) {
    StartBattle();
    const SpeechBubble& bubble = *game->hud->playerInfoLeft->speechBubble;
    driver.RunSeconds(3.2f);
    EXPECT_TRUE(bubble.IsActive());
    EXPECT_EQ(bubble.text->GetText(), "Bad connection!");
    peer->Send("OnHeartbeat");
    Step(2);
    EXPECT_FALSE(bubble.IsActive());
    driver.RunSeconds(2.5f);
    EXPECT_FALSE(bubble.IsActive());
    driver.RunSeconds(1);
    EXPECT_TRUE(bubble.IsActive());
}

TEST_F(Battle, APeersGarbageIsDroppedWholeAndTheBattleGoesOn) {
    StartBattle();
    Json badFigure = EncodeSyncData(State(), 0.5f);
    badFigure[3][3][0] = NAN;
    Json unknownState = EncodeSyncData(State(), 0.6f);
    unknownState[5][3] = 12345;
    for (const auto& [method, args] : std::vector<std::pair<std::string, Json>>{
             {"ReceiveSyncData", Json::array({0, "x"})},
             {"ReceiveSyncData", Json::object({{"reason", 0}})},
             {"ReceiveSyncData", badFigure},
             {"ReceiveSyncData", unknownState},
             {"OnFinalScore", Json::array({"3", 1, 2, 3, 4})},
             {"OnFinalScore", Json::array({-1, 1, 2, 3, 4})},
             {"OnSendTimerAndScore", Json::array({1e30, 2})},
             {"OnSendTimerAndScore", Json::array({100})},
             {"OnChangeTurn", Json::array({1, 2, 3})},
             {"OnHeartbeat", Json::object({{"x", 1}})},
             {"NoSuchCall", Json::array()}}) {
        peer->Send(method, args);
    }
    Step(2);
    EXPECT_EQ(synchronizer->BufferedStates(), 0);
    EXPECT_FALSE(Opponent().hasFinished);
    EXPECT_EQ(Opponent().timer, Defs::kOnlineMatchTime);
    EXPECT_FALSE(Local().hasTurn);

    // A flood of good states within one frame is held to the buffer's size.
    for (int i = 1; i <= 2000; ++i) {
        peer->Send("ReceiveSyncData", EncodeSyncData(State(), static_cast<float>(i) / 60));
    }
    Step();
    EXPECT_LE(synchronizer->BufferedStates(), static_cast<int>(SyncBuffer::kCapacity));
    Step(5);
    EXPECT_TRUE(synchronizer->isMatchRunning);
    EXPECT_EQ(game->stick[14]->pos3d, Vec3(-10, 0, 5));
}

TEST_F(Battle, LeavingTellsThePeerOnceAndGivesUp) {
    StartBattle();
    synchronizer->LeaveGame(0, true);
    synchronizer->LeaveGame(0, true);
    Step(2);
    EXPECT_EQ(peer->Count("OnLeaveGame"), 1);
    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::GiveUpLocal);
    EXPECT_FALSE(result->refundableDisconnect) << "a player who quits pays";
}

TEST_F(Battle, BothSidesFoundGoneInOneFrameAreBothMarkedAsGivenUp) {
    StartBattle();
    Local().leftGame = Opponent().leftGame = true;
    Step();
    const MatchResult& result = GameProfile::Instance()->matchResults;
    EXPECT_TRUE(result.didGiveUp);
    EXPECT_TRUE(result.didGiveUpRemote);
    EXPECT_NE(game->endMatch, 0);
}

TEST_F(Battle, ALostConnectionGivesUpWithTheStakeBackWhileTheOpponentIsStillThere) {
    StartBattle();
    ASSERT_TRUE(PlayerAccount::Instance()->IsUserLoggedIn());
    static_cast<FakeRealtimeClient*>(manager.Realtime())->Drop();
    Step(3);
    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::GiveUpLocal);
    EXPECT_TRUE(result->refundableDisconnect);
    EXPECT_TRUE(manager.disconnectedInGame);
    EXPECT_TRUE(GameProfile::Instance()->matchResults.didGiveUp);
    EXPECT_NE(game->endMatch, 0);
}

TEST_F(Battle, AnOpponentWhoLeftFirstKeepsTheWinWhenTheConnectionIsLostLater) {
    StartBattle();
    peer->Send("OnLeaveGame");
    Step(2);
    EXPECT_EQ(game->hud->playerInfoRight->speechBubble->text->GetText(), "I give up!");
    static_cast<FakeRealtimeClient*>(manager.Realtime())->Drop();
    Step(3);
    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::GiveUpOpponent);
    EXPECT_TRUE(result->win);
    EXPECT_FALSE(result->refundableDisconnect);
}

/// The opponent's own match is over first, and it goes while the game's match goes on.
struct FinishedOpponentLeave {
    const char* name;
    /// From its final score to its leave, by the game's clock.
    int seconds;
    /// It says that it leaves before the room tells it.
    bool saysItLeaves;
    /// Its leave is the normal end of the battle, as the server takes it: nothing is given up.
    bool normalEnd;
    /// What the server says of the leave; unset where it does not say.
    std::optional<bool> serverSays = std::nullopt;
};

void PrintTo(const FinishedOpponentLeave& leave, std::ostream* out) { *out << leave.name; }

class FinishedOpponent : public Battle,
                         public testing::WithParamInterface<FinishedOpponentLeave> {};

// While the game's match goes on, the leave of a side whose own match is over gives up, but not
// once the time after its final score is over: the game's match then ends as at its time, its
// final score goes out, and the result goes by the two scores, as the server settles it.
TEST_P(FinishedOpponent, GivesUpByLeavingUntilItsTimeAfterItsFinalScoreIsOver) {
    const FinishedOpponentLeave& leave = GetParam();
    StartBattle();
    WatchATurn(Out::OnlineTimeup);
    peer->Send("OnTimeOver");
    peer->Send("OnFinalScore", Json::array({1, 4, 9, 7, 2}));
    peer->Send("OnSendTimerAndScore", Json::array({0.0f, 1}));
    peer->Send("OnChangeTurn", Json::array(), RpcTarget::AllViaServer);
    Step(2);
    ASSERT_TRUE(Local().hasTurn);
    ASSERT_FALSE(Local().hasFinished);

    Engine::Get<Clock>().Advance(std::chrono::seconds(leave.seconds));
    service->leavesAtTheEnd = leave.serverSays;
    if (leave.saysItLeaves) peer->Send("OnLeaveGame");
    peer->client->LeaveRoom(false);
    StepUntil([&] { return game->endMatch != 0; }, 10, "the end of the match");

    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    // The peer no longer hears it.
    EXPECT_TRUE(Local().timeOver && Local().hasFinished) << "its final score went out";
    EXPECT_EQ(GameProfile::Instance()->matchResults.didGiveUpRemote, !leave.normalEnd);
    if (leave.normalEnd) {
        EXPECT_EQ(result->reason, Reason::MatchEnd);
        EXPECT_EQ(result->score, 0);
        EXPECT_EQ(result->opponentScore, 1);
        EXPECT_FALSE(result->win);
        EXPECT_FALSE(result->draw);
        EXPECT_FALSE(result->outcomeFromServer) << "the scores decide";
        EXPECT_FALSE(synchronizer->showedOpponentLeave) << "it did not give up";
    } else {
        EXPECT_EQ(result->reason, Reason::GiveUpOpponent);
        EXPECT_TRUE(result->win);
    }
}

// The server counts the time from the final score to the leave as it passed them on, the game
// from their coming; a leave a little sooner by the game's clock is still the end. Where the server
// says how it took the leave, that stands: its time also holds what the turn changes took.
const FinishedOpponentLeave kFinishedOpponentLeaves[] = {
    {"LeavesWhileThatTimeLasts", 100, false, false},
    {"LeavesBeyondTheLeeway", 174, false, false},
    {"LeavesWithinTheLeeway", 177, false, true},
    {"LeavesOnceThatTimeIsOver", 181, false, true},
    {"SaysItLeavesOnceThatTimeIsOver", 181, true, true},
    {"LeavesWhileItsTurnChangesStillCount", 181, false, false, false},
    {"SaysItLeavesWhileItsTurnChangesStillCount", 181, true, false, false},
    {"LeavesAtTheEndAsTheServerCountsIt", 170, false, true, true},
};

INSTANTIATE_TEST_SUITE_P(When, FinishedOpponent, testing::ValuesIn(kFinishedOpponentLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

/// How a peer that has paid keeps the game waiting, with nothing but its heartbeat.
enum class Stall { NeverReady, InItsTurn, NeverTakesTheTurn };

const char* NameOf(Stall stall) {
    switch (stall) {
        case Stall::NeverReady: return "NeverReady";
        case Stall::InItsTurn: return "InItsTurn";
        case Stall::NeverTakesTheTurn: return "NeverTakesTheTurn";
    }
    return "?";
}

void PrintTo(Stall stall, std::ostream* out) { *out << NameOf(stall); }

class StalledBattle : public Battle, public testing::WithParamInterface<Stall> {};

// A minute without a call that moves the battle on is more than a slow link or a player who steps
// away needs, so the game stops waiting and ends the battle as the opponent's leave: it wins, and
// its final score goes out for the server. Calls that change nothing keep nothing going.
TEST_P(StalledBattle, IsWaitedForAMinuteAndThenEndsAsTheOpponentsLeave) {
    switch (GetParam()) {
        case Stall::NeverReady:
            StepUntil([&] { return Local().isReady; }, 60 * 60, "the game's ready");
            break;
        case Stall::InItsTurn:
            StartBattle();
            StreamStates(30);
            break;
        case Stall::NeverTakesTheTurn:
            StartBattle();
            ASSERT_NO_FATAL_FAILURE(PlayOwnTurnToItsEnd());
            break;
    }
    // Each second a call that changes nothing: a heartbeat, a timer and score out of a turn
    // change, and, once it was ready, its readiness and the master's start again.
    const auto heartbeats = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            peer->Send("OnHeartbeat");
            peer->Send("OnSendTimerAndScore", Json::array({6000, 0}));
            if (GetParam() != Stall::NeverReady) {
                peer->Send("OnPlayerReady", Json::array(), RpcTarget::AllBuffered);
                peer->Send("OnStartMatch", Json::array(), RpcTarget::AllBuffered);
            }
            Step(60);
        }
    };
    heartbeats(static_cast<int>(GameSynchronizer::kOpponentSilenceLimit) - 2);
    const auto& result = GameProfile::Instance()->multiplayerResult;
    EXPECT_FALSE(result) << "still waiting";
    EXPECT_EQ(peer->Count("OnFinalScore"), 0);
    heartbeats(3);
    ExpectEndedAsTheOpponentsLeave();
    // Sent again as it waited, its turn's end would look to the server as though it still played.
    const auto markers = std::ranges::count_if(
        peer->Stream(), [](const TimedSyncData& timed) { return timed.data.IsEndMarker(); });
    EXPECT_EQ(markers, GetParam() == Stall::NeverTakesTheTurn ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(When, StalledBattle,
                         testing::Values(Stall::NeverReady, Stall::InItsTurn,
                                         Stall::NeverTakesTheTurn),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

/// How a peer keeps the game waiting with its stream: now and then a newer state or end marker,
/// never a turn that ends.
enum class StreamStall {
    OneStateEveryFiftySeconds,
    AndTellsItsWholeTimeAgain,
    StatesThatNeverReachTheLead,
    StatesOutOfItsTurn,
    EndsItsTurnAgainAndAgain,
};

const char* NameOf(StreamStall stall) {
    switch (stall) {
        case StreamStall::OneStateEveryFiftySeconds: return "OneStateEveryFiftySeconds";
        case StreamStall::AndTellsItsWholeTimeAgain: return "AndTellsItsWholeTimeAgain";
        case StreamStall::StatesThatNeverReachTheLead: return "StatesThatNeverReachTheLead";
        case StreamStall::StatesOutOfItsTurn: return "StatesOutOfItsTurn";
        case StreamStall::EndsItsTurnAgainAndAgain: return "EndsItsTurnAgainAndAgain";
    }
    return "?";
}

void PrintTo(StreamStall stall, std::ostream* out) { *out << NameOf(stall); }

class StreamingStalledBattle : public Battle, public testing::WithParamInterface<StreamStall> {};

// A stream moves the battle on only in its sender's turn, and only once it gives this side the lead
// that starts the sender's clock here. Once that clock is at 0, the turn is waited for a minute
// more, whatever the sender tells of its time; then the battle ends as the opponent's leave.
TEST_P(StreamingStalledBattle, EndsAsTheOpponentsLeaveAMinuteAfterItsTimeOrItsLastMove) {
    const StreamStall stall = GetParam();
    const bool endsOnTheClock = stall == StreamStall::OneStateEveryFiftySeconds ||
                                stall == StreamStall::AndTellsItsWholeTimeAgain;
    StartBattle();
    if (stall == StreamStall::StatesOutOfItsTurn) {
        ASSERT_NO_FATAL_FAILURE(PlayOwnTurnToItsEnd());
    } else if (stall == StreamStall::EndsItsTurnAgainAndAgain) {
        WatchATurn(Out::OnlineLostBall);
    } else {
        StreamStates(30);
    }

    const auto stallFor = [&](int second) {
        switch (stall) {
            case StreamStall::AndTellsItsWholeTimeAgain:
                peer->Send("OnSendTimerAndScore", Json::array({Defs::kOnlineMatchTime, 0}));
                [[fallthrough]];
            case StreamStall::OneStateEveryFiftySeconds:
            case StreamStall::StatesOutOfItsTurn:
                peer->Send("ReceiveSyncData", EncodeSyncData(State(), streamTime += 1));
                break;
            case StreamStall::StatesThatNeverReachTheLead:
                peer->Send("ReceiveSyncData",
                           EncodeSyncData(State(), 0.5f + 0.001f * static_cast<float>(second)));
                break;
            case StreamStall::EndsItsTurnAgainAndAgain:
                peer->Send("ReceiveSyncData", EncodeSyncData(State(), 0.5f));
                peer->Send("ReceiveSyncData", EncodeSyncData(EndMarker(Out::OnlineGoal), 0.6f));
                break;
        }
    };
    const auto& result = GameProfile::Instance()->multiplayerResult;
    int endedAt = -1;
    for (int second = 0; second < 300 && endedAt < 0; ++second) {
        peer->Send("OnHeartbeat");
        if (second % 50 == 0) stallFor(second);
        Step(60);
        if (result) endedAt = second;
    }
    ASSERT_GE(endedAt, 0) << "still waiting after 300 s";
    Step(2);
    // The clock starts with the first state past the lead, and runs the opponent's whole time.
    const float waited = (endsOnTheClock ? Defs::kOnlineMatchTime / 60 : 0) +
                         GameSynchronizer::kOpponentSilenceLimit;
    EXPECT_NEAR(static_cast<float>(endedAt), waited, 2);
    ExpectEndedAsTheOpponentsLeave();
}

INSTANTIATE_TEST_SUITE_P(When, StreamingStalledBattle,
                         testing::Values(StreamStall::OneStateEveryFiftySeconds,
                                         StreamStall::AndTellsItsWholeTimeAgain,
                                         StreamStall::StatesThatNeverReachTheLead,
                                         StreamStall::StatesOutOfItsTurn,
                                         StreamStall::EndsItsTurnAgainAndAgain),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

/// The result of a battle whose opponent, its own match over, holds the game's match up: the game's
/// final score goes out, by which the server sees the stall and takes it as the opponent's give-up,
/// unless the opponent's call reached it in time. So the game leaves the outcome to the server's
/// answer, rather than to the scores or a give-up of its own reckoning.
void ExpectEndedForTheServerToSettle(const Peer& peer, const Game& game) {
    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::MatchEnd);
    EXPECT_TRUE(result->outcomeFromServer);
    EXPECT_EQ(result->score, 0);
    EXPECT_EQ(result->opponentScore, 1);
    EXPECT_FALSE(GameProfile::Instance()->matchResults.didGiveUpRemote);
    EXPECT_EQ(peer.Count("OnFinalScore"), 1) << "the game's own final score went out";
    EXPECT_NE(game.endMatch, 0);
}

/// How a peer whose own match is over holds up the game's.
enum class FinishedStall { HoldsItsAnswer, HoldsTheTurnAndStreams };

const char* NameOf(FinishedStall stall) {
    return stall == FinishedStall::HoldsItsAnswer ? "HoldsItsAnswer" : "HoldsTheTurnAndStreams";
}

void PrintTo(FinishedStall stall, std::ostream* out) { *out << NameOf(stall); }

class FinishedStalledBattle : public Battle, public testing::WithParamInterface<FinishedStall> {};

TEST_P(FinishedStalledBattle, EndsAMinuteLaterAsTheServerSettlesIt) {
    StartBattle();
    StreamStates(80);
    peer->Send("OnTimeOver");
    peer->Send("OnFinalScore", Json::array({1, 4, 9, 7, 2}));
    if (GetParam() == FinishedStall::HoldsItsAnswer) {
        peer->Send("ReceiveSyncData",
                   EncodeSyncData(EndMarker(Out::OnlineTimeup), streamTime += 0.02f));
        StepUntil([&] { return peer->Count("OnRequestTurnChange") > 0; }, 300, "the request");
    }
    const auto& result = GameProfile::Instance()->multiplayerResult;
    int endedAt = -1;
    for (int second = 0; second < 120 && endedAt < 0; ++second) {
        peer->Send("OnHeartbeat");
        if (GetParam() == FinishedStall::HoldsTheTurnAndStreams) StreamStates(1);
        Step(60);
        if (result) endedAt = second;
    }
    ASSERT_GE(endedAt, 0) << "still waiting after 120 s";
    EXPECT_NEAR(endedAt, GameSynchronizer::kOpponentSilenceLimit, 2);
    Step(2);
    ExpectEndedForTheServerToSettle(*peer, *game);
}

INSTANTIATE_TEST_SUITE_P(When, FinishedStalledBattle,
                         testing::Values(FinishedStall::HoldsItsAnswer,
                                         FinishedStall::HoldsTheTurnAndStreams),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

/// The game hosts, so it is the master client and plays first.
class HostedBattle : public Battle {
protected:
    void Meet() override {
        manager.CreateRoom();
        driver.RunFrames(2);
        peer->client->JoinOrCreateRoom(manager.Realtime()->RoomName(), {.maxPlayers = 2});
        peer->client->Service();
        driver.RunFrames(2);
        peer->client->Service();
    }
};

TEST_F(HostedBattle, TheMasterStartsTheBattlePlaysFirstAndHandsTheTurnOver) {
    StepUntil([&] { return peer->Count("OnPlayerReady") > 0; }, 60 * 60, "the game's ready");
    EXPECT_EQ(peer->Count("OnStartMatch"), 0) << "the peer is not ready yet";
    peer->Send("OnStartMatch", Json::array(), RpcTarget::AllBuffered);
    Step(2);
    EXPECT_FALSE(synchronizer->isMatchRunning) << "only the master starts the battle";
    // The peer hears its own call too.
    const int startsBefore = peer->Count("OnStartMatch");
    peer->Send("OnPlayerReady", Json::array(), RpcTarget::AllBuffered);
    Step(2);
    EXPECT_EQ(peer->Count("OnStartMatch"), startsBefore + 1);
    ASSERT_TRUE(synchronizer->isMatchRunning);
    ASSERT_TRUE(Local().hasTurn);
    // A peer that says it is ready again and again fills the room's buffer with nothing of ours.
    for (int i = 0; i < 3; ++i) peer->Send("OnPlayerReady", Json::array(), RpcTarget::AllBuffered);
    Step(2);
    EXPECT_EQ(peer->Count("OnStartMatch"), startsBefore + 1);
    EXPECT_EQ(game->kickoff, Team::Team1);

    Step(10);
    const auto stream = peer->Stream();
    ASSERT_GE(stream.size(), 5u);
    EXPECT_FALSE(stream.front().data.IsEndMarker());
    EXPECT_GT(stream.back().streamTime, stream.front().streamTime);

    // The peer has played the game's turn, and asks.
    peer->Send("OnRequestTurnChange", Json::array(), RpcTarget::AllViaServer);
    Step(2);
    EXPECT_EQ(peer->Count("OnSendTimerAndScore"), 1);
    EXPECT_EQ(peer->Count("OnChangeTurn"), 1);
    EXPECT_FALSE(Local().hasTurn);
    EXPECT_TRUE(Opponent().hasTurn);
}

// The peer's own match is over, and each turn change of the game, which plays on alone, waits for
// the peer's request, a few seconds over a slow link. Each wait counts on its own, so the game
// plays its clock whatever the number of changes; one request held past the limit ends the match.
TEST_F(HostedBattle, EachTurnChangeThatAFinishedWatcherAwaitsIsWaitedForAMinute) {
    StepUntil([&] { return peer->Count("OnPlayerReady") > 0; }, 60 * 60, "the game's ready");
    peer->Send("OnPlayerReady", Json::array(), RpcTarget::AllBuffered);
    Step(2);
    ASSERT_TRUE(synchronizer->isMatchRunning && Local().hasTurn);
    peer->Send("OnTimeOver");
    peer->Send("OnFinalScore", Json::array({1, 4, 9, 7, 2}));
    const auto endTurn = [&] {
        game->out_ = Out::Throwin2;
        game->timer = 0;
        StepUntil([&] { return synchronizer->syncEndSent; }, 5 * 60, "the turn's end");
    };
    const auto& result = GameProfile::Instance()->multiplayerResult;
    constexpr int kChangeFrames = 162;
    for (int change = 0; change < 30; ++change) {
        ASSERT_NO_FATAL_FAILURE(endTurn());
        Step(kChangeFrames);
        peer->Send("OnRequestTurnChange", Json::array(), RpcTarget::AllViaServer);
        Step(2);
        ASSERT_FALSE(result) << "ended after " << change << " changes";
        ASSERT_TRUE(Local().hasTurn && !synchronizer->syncEndSent) << "change " << change;
    }
    ASSERT_GT(Local().timer, 0);

    ASSERT_NO_FATAL_FAILURE(endTurn());
    Step(static_cast<int>(GameSynchronizer::kOpponentSilenceLimit - 1) * 60);
    EXPECT_FALSE(result) << "still waiting";
    Step(3 * 60);
    ExpectEndedForTheServerToSettle(*peer, *game);
}

/// The connection breaks once the opponent is found, before the stadium has loaded.
class BattleLostOnTheWay : public Battle {
protected:
    void BeforeTheStadium() override {
        static_cast<FakeRealtimeClient*>(manager.Realtime())->Drop();
        driver.RunFrames(2);
    }
};

TEST_F(BattleLostOnTheWay, EndsAsAGiveUpWithTheStakeBackInsteadOfWaitingForEver) {
    StepUntil([&] { return game->endMatch != 0; }, 60 * 60, "the end of the battle");
    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::GiveUpLocal);
    EXPECT_TRUE(result->refundableDisconnect);
    EXPECT_FALSE(synchronizer->isMatchRunning);
}

/// The opponent goes once it is found, before this side's stadium has loaded.
class OpponentLostOnTheWay : public Battle {
protected:
    void BeforeTheStadium() override {
        peer->client->Drop();
        peer->client->Service();
        driver.RunFrames(2);
        ASSERT_EQ(Opponent().connectionState, NetworkPlayer::ConnectionState::Disconnected);
    }
};

TEST_F(OpponentLostOnTheWay, EndsAsTheOpponentsGiveUpRatherThanOurs) {
    StepUntil([&] { return game->endMatch != 0; }, 60 * 60, "the end of the battle");
    const auto& result = GameProfile::Instance()->multiplayerResult;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->reason, Reason::GiveUpOpponent);
    EXPECT_TRUE(result->win);
    EXPECT_TRUE(GameProfile::Instance()->matchResults.didGiveUpRemote);
}

TEST(OfflineMatch, DropsTheLastBattlesResultAndItsSynchronizer) {
    GameDriver driver;
    GameProfile& profile = *GameProfile::Instance();
    profile.multiplayerResult =
        std::make_shared<MultiplayerResult>(Reason::MatchEnd, nullptr, nullptr, 1, 0, false);
    StartMatch(driver);
    driver.RunFrames(2);
    EXPECT_FALSE(profile.multiplayerResult);
    EXPECT_FALSE(Global::global()->gameSynchronizer);
}

}  // namespace
}  // namespace dravelin
