/*
 * Tests how match states and end markers travel between two games and how a match is decided. A
 * buffer orders received entries by stream time and hands them out against a clock; the wire
 * functions turn an entry into a JSON list and back, refusing malformed lists. The server's own
 * marker check is held against that decoder, since both must agree on each message. The outcome
 * rule is tested separately from a table of reasons and scores.
 */
#include "online/sync_stream.h"

#include <cmath>

#include <gtest/gtest.h>

#include "online/multiplayer_result.h"
#include "platform/formats/json.h"
#include "protocol/sync_marker.h"

namespace dravelin {
namespace {

SyncData State(float x = 0) {
    SyncData data;
    data.figures.emplace();
    data.figures->stickPositions[0] = {x, 0, 0};
    return data;
}

SyncData EndMarker(Out reason) {
    SyncData data;
    data.reason = reason;
    return data;
}

/// The stream time of what the buffer chooses at that clock, or -1 for nothing.
float Chosen(SyncBuffer& buffer, float clock) {
    // The ball's x equals the stream time only because the calling test stores it there. Choose
    // also drops entries that are over, so asking changes the buffer.
    const SyncData* chosen = buffer.Choose(clock).data;
    return chosen ? chosen->ballPosition.x : -1;
}

TEST(SyncBuffer, ChoosesTheFirstEntryThatIsNotOverAndDropsThoseBefore) {
    struct Case {
        std::vector<float> states;
        float clock;
        float chosen;
        std::size_t left;
    };
    // At clock 0.21 the entry at 0.205 is still current while the one at 0.2 is over, so an entry
    // outlasts its time by a small margin. The chosen entry stays in the buffer: at clock 0.2, 0.1
    // is dropped and 0.2 and 0.3 remain. At clock 0 nothing is due yet, and the earliest entry is
    // chosen anyway.
    for (const Case& c :
         {Case{{0.2f, 0.205f}, 0.21f, 0.205f, 1}, Case{{0.2f}, 0.21f, -1, 0},
          Case{{0.1f, 0.2f, 0.3f}, 0.2f, 0.2f, 2}, Case{{0.1f, 0.2f}, 0, 0.1f, 2}}) {
        SyncBuffer buffer;
        for (float time : c.states) {
            SyncData state = State();
            state.ballPosition.x = time;
            buffer.Add(time, state);
        }
        EXPECT_EQ(Chosen(buffer, c.clock), c.chosen) << "clock " << c.clock;
        EXPECT_EQ(buffer.Size(), c.left) << "clock " << c.clock;
    }
}

TEST(SyncBuffer, PlaysAnEndMarkerOnlyAfterTheStatesBeforeIt) {
    SyncBuffer buffer;
    buffer.Add(0.1f, State());
    buffer.Add(0.2f, State());
    // A plain state this late would be dropped as over, but losing the marker would lose the
    // reason why play ended.
    buffer.Add(0.3f, EndMarker(Out::OnlineGoal));
    ASSERT_FALSE(buffer.Choose(0.1f).data->IsEndMarker());
    // Long overdue, the marker is still played.
    const SyncData* chosen = buffer.Choose(5).data;
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->IsEndMarker());
    EXPECT_EQ(chosen->reason, Out::OnlineGoal);
}

TEST(SyncBuffer, IgnoresATakenTimeAndStaysBoundedButKeepsTheEndMarker) {
    SyncBuffer buffer;
    EXPECT_TRUE(buffer.Add(0.5f, State(1)));
    // The first entry at a time wins: x stays 1, not 2.
    EXPECT_FALSE(buffer.Add(0.5f, State(2)));
    EXPECT_EQ(buffer.Choose(0).data->figures->stickPositions[0].x, 1);

    // One entry is already stored, so starting at 1 fills the buffer to exactly kCapacity. The
    // next plain state is refused, while the marker is let in above the limit, hence kCapacity +
    // 1.
    for (std::size_t i = 1; i < SyncBuffer::kCapacity; ++i) buffer.Add(1.0f + i, State());
    EXPECT_FALSE(buffer.Add(1e5f, State()));
    EXPECT_TRUE(buffer.Add(2e5f, EndMarker(Out::OnlineTimeup)));
    EXPECT_EQ(buffer.Size(), SyncBuffer::kCapacity + 1);
}

TEST(SyncWire, AStateAndAnEndMarkerComeBackAsTheyWereSent) {
    SyncData state = State();
    auto& figures = *state.figures;
    figures.stickPositions[3] = {10, 0, 5};
    figures.stickRotations[3] = 30;
    figures.animationStates[3] = AnimationState::Faint;
    // The last figure in one list and the first in the other: swapped or shifted lists would show
    // up.
    figures.runParticles[21] = figures.kickParticles[0] = true;
    state.ballPosition = {1, 2, 3};
    state.ballRotation = {0, 90, 359};
    state.audio = "Kick";
    state.audioVolume = 0.5f;

    const auto back = DecodeSyncData(EncodeSyncData(state, 0.25f));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->streamTime, 0.25f);
    EXPECT_EQ(back->data.ballRotation, state.ballRotation);
    EXPECT_EQ(back->data.figures->stickPositions[3], figures.stickPositions[3]);
    EXPECT_EQ(back->data.figures->animationStates[3], AnimationState::Faint);
    EXPECT_TRUE(back->data.figures->runParticles[21]);
    EXPECT_TRUE(back->data.figures->kickParticles[0]);
    EXPECT_EQ(back->data.audio, "Kick");
    EXPECT_EQ(back->data.audioVolume, 0.5f);
    // A volume that is too loud comes back as 1 and the state survives, whereas a negative one
    // makes the decoder drop the whole message, as the next test shows.
    state.audioVolume = 1e5f;
    EXPECT_EQ(DecodeSyncData(EncodeSyncData(state, 0.5f))->data.audioVolume, 1) << "held to full";

    const auto marker = DecodeSyncData(EncodeSyncData(EndMarker(Out::OnlineLostBall), 2));
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->data.IsEndMarker());
    EXPECT_EQ(marker->data.reason, Out::OnlineLostBall);
}

TEST(SyncWire, DropsAnyMessageThatIsNotAWellFormedState) {
    // The unchanged message must decode first; otherwise the refusals below would prove nothing
    // about the single change made to each copy.
    const Json good = EncodeSyncData(State(), 1);
    ASSERT_TRUE(DecodeSyncData(good));
    const auto with = [&good](const std::function<void(Json&)>& change) {
        Json args = good;
        change(args);
        return args;
    };
    struct Case {
        const char* what;
        Json args;
    };
    // A good message is a list of exactly eleven values, with 22 entries in each figure list. The
    // figure lists come together or not at all, so a null in place of one is refused while the
    // others remain. Numbers must be finite, and types are not converted: 1 is no flag and "0" is
    // no reason.
    const Case cases[] = {
        {"not a list", Json::object()},
        {"ten values", with([](Json& a) { a.erase(a.size() - 1); })},
        {"an unknown reason", with([](Json& a) { a[0] = 5; })},
        {"a reason as text", with([](Json& a) { a[0] = "0"; })},
        {"a ball of two numbers", with([](Json& a) {
             a[1] = Json::array({1, 2});
         })},
        {"a ball off in infinity", with([](Json& a) { a[1][0] = INFINITY; })},
        {"a figure that is no number", with([](Json& a) { a[3][4][1] = NAN; })},
        {"21 figures", with([](Json& a) { a[4].erase(0); })},
        {"23 figures", with([](Json& a) { a[6].push_back(false); })},
        {"an unknown animation state", with([](Json& a) { a[5][2] = 500; })},
        {"a state as a fraction", with([](Json& a) { a[5][2] = 1.5; })},
        {"a flag as a number", with([](Json& a) { a[7][0] = 1; })},
        {"figures half missing", with([](Json& a) { a[3] = nullptr; })},
        {"a sound as a number", with([](Json& a) { a[8] = 7; })},
        {"a sound name a page long", with([](Json& a) { a[8] = std::string(5000, 'a'); })},
        {"a negative volume", with([](Json& a) { a[9] = -1; })},
        {"a negative time", with([](Json& a) { a[10] = -0.5; })},
        {"a time that is no number", with([](Json& a) { a[10] = NAN; })},
    };
    for (const Case& c : cases) EXPECT_FALSE(DecodeSyncData(c.args)) << c.what;
}

// The server follows a battle's turns by their end markers, and must take one only where the other
// game plays it.
TEST(SyncWire, TheServerTakesAnEndMarkerExactlyWhereTheGameDoes) {
    const Json good = EncodeSyncData(EndMarker(Out::OnlineGoal), 3);
    const auto with = [&good](const std::function<void(Json&)>& change) {
        Json args = good;
        change(args);
        return args;
    };
    // Of these, only the untouched marker, the one with a null sound and the one whose sound is
    // exactly kMaxSyncSoundBytes long count as markers; one byte more is refused.
    std::vector<Json> cases = {
        good,
        EncodeSyncData(State(), 1),
        with([](Json& a) { a[8] = nullptr; }),
        with([](Json& a) { a[8] = std::string(kMaxSyncSoundBytes, 'a'); }),
        with([](Json& a) { a[8] = std::string(kMaxSyncSoundBytes + 1, 'a'); }),
        with([](Json& a) { a[8] = 7; }),
        with([](Json& a) { a[1] = "x"; }),
        with([](Json& a) { a[2][1] = 2e6; }),
        with([](Json& a) { a[3] = Json::array(); }),
        with([](Json& a) { a[9] = -1; }),
        with([](Json& a) { a[10] = "5"; }),
        with([](Json& a) { a.push_back(0); }),
        with([](Json& a) { a[0] = 40.5; }),
    };
    // The range has to include each value in kSyncReasons, or the count at the end falls short.
    // The values between them check that unknown reasons are refused by both sides.
    for (int reason = -2; reason <= 1002; ++reason) {
        cases.push_back(with([reason](Json& a) { a[0] = reason; }));
    }
    int markers = 0;
    for (const Json& args : cases) {
        const auto decoded = DecodeSyncData(args);
        const bool played = decoded && decoded->data.IsEndMarker();
        EXPECT_EQ(IsSyncEndMarker(args), played) << args.dump();
        markers += played;
    }
    // Agreement alone would also hold if both sides refused everything, so the number accepted is
    // checked too. The good marker's reason is counted twice, once by itself and once in the loop.
    EXPECT_EQ(markers, 3 + std::ssize(kSyncReasons)) << "the good one, two sounds and each reason";
}

TEST(MultiplayerResult, DecidesByReasonOrElseByScore) {
    using Reason = MultiplayerResult::Reason;
    struct Case {
        Reason reason;
        int score, opponentScore;
        bool win, draw;
    };
    // A loss is neither win nor draw. MatchEnd and ShootOut go by score, so 1:1 is a draw. The
    // other reasons override it: giving up at 3:0 still loses, and at 1:1 TimeOverOpponent wins
    // while PreWinOpponent loses.
    for (const Case& c : {Case{Reason::MatchEnd, 2, 1, true, false},
                          {Reason::MatchEnd, 1, 1, false, true},
                          {Reason::MatchEnd, 0, 3, false, false},
                          {Reason::ShootOut, 1, 1, false, true},
                          {Reason::GiveUpLocal, 3, 0, false, false},
                          {Reason::GiveUpOpponent, 0, 2, true, false},
                          {Reason::TimeOverOpponent, 1, 1, true, false},
                          {Reason::PreWinOpponent, 1, 1, false, false}}) {
        const auto outcome = MultiplayerResult::OutcomeOf(c.reason, c.score, c.opponentScore);
        EXPECT_EQ(outcome.win, c.win) << static_cast<int>(c.reason) << " " << c.score;
        EXPECT_EQ(outcome.draw, c.draw) << static_cast<int>(c.reason) << " " << c.score;
    }
}

}  // namespace
}  // namespace dravelin
