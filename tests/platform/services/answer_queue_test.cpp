/*
 * Reserves places in the answer queue, fills them in another order and checks which answers each
 * frame lets out. Every answer adds its letter to one string, which is emptied before each frame.
 */
#include "platform/services/answer_queue.h"

#include <gtest/gtest.h>

namespace dravelin {
namespace {

class Answers : public testing::Test {
protected:
    // The long patience keeps a slow run from giving up on an unfilled place by itself.
    Answers() { queue.patience = std::chrono::hours(1); }

    void Fill(AnswerQueue::Place place, char letter) {
        queue.Fill(place, [this, letter] { heard += letter; });
    }
    std::string HeardInNextFrame() {
        heard.clear();
        engine.RunFrame();
        return heard;
    }

    Engine engine;
    AnswerQueue& queue = Engine::Get<AnswerQueue>();
    Owner owner;
    std::string heard;
};

TEST_F(Answers, ComeInRequestOrderAndNeverInTheFrameOfTheRequest) {
    const auto first = queue.Reserve(owner);
    Fill(queue.Reserve(owner), 'b');
    EXPECT_EQ(HeardInNextFrame(), "");
    queue.Fill(first, [this] {
        heard += 'a';
        // Reserved and filled while answers are being handed out, so it has to wait for the next
        // frame.
        Fill(queue.Reserve(owner), 'c');
    });
    EXPECT_EQ(HeardInNextFrame(), "ab");
    EXPECT_EQ(HeardInNextFrame(), "c");
}

TEST_F(Answers, AStalledRequestHoldsUpOnlyItsOwnLane) {
    queue.patience = {};
    queue.Reserve(owner);
    const auto stalled = queue.Reserve(owner, "backend");
    Fill(queue.Reserve(owner, "backend"), 'b');
    Fill(queue.Reserve(owner), 'c');
    // Without patience the default lane steps over its unfilled place. The named lane keeps
    // waiting, so "b" comes out only behind "a".
    EXPECT_EQ(HeardInNextFrame(), "c");
    Fill(stalled, 'a');
    EXPECT_EQ(HeardInNextFrame(), "ab");
}

TEST_F(Answers, AnEndedOwnerHearsNothingAndHoldsNobodyUp) {
    auto brief = std::make_unique<Owner>();
    queue.Fill(queue.Reserve(*brief), [&] { brief.reset(); });
    Fill(queue.Reserve(*brief), 'a');
    // This place is never filled, and must not block "b" once its owner has ended.
    queue.Reserve(*brief);
    Fill(queue.Reserve(owner), 'b');
    EXPECT_EQ(HeardInNextFrame(), "b");
}

}  // namespace
}  // namespace dravelin
