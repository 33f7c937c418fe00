/*
 * Checks when delayed calls, tasks and event handlers run, and that they stop with their owner.
 * Most tests note the frame number of each call and compare the list with one worked out by hand.
 * Frames advance time by a sixtieth of a second, so 0.1 seconds are 6 frames.
 */
#include <gmock/gmock.h>

#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using Frames = std::vector<std::int64_t>;

// Never returns by itself; it ends only when whatever started it stops it. The first call comes in
// the frame after the start.
Task CallEveryFrame(std::function<void()> call) {
    while (true) {
        co_await NextFrame();
        call();
    }
}

// Keeps only a pointer to the list, which therefore has to outlive the task.
Task NoteAfter(Wait wait, Frames* frames) {
    co_await wait;
    frames->push_back(Time::Frame());
}

Task WaitInEveryWay(Frames* frames) {
    frames->push_back(Time::Frame());
    co_await NoteAfter(NextFrame(), frames);
    co_await NoteAfter(EndOfFrame(), frames);
    co_await NoteAfter(Seconds(0.5f), frames);
    co_await NoteAfter(Seconds(0.5f, TimeBase::Unscaled), frames);
}

TEST(Owner, NothingFiresOnceItIsDestroyedEvenFromItsOwnCallback) {
    using Call = std::function<void()>;
    const std::pair<const char*, std::function<void(Owner&, Call)>> ways[] = {
        {"repeating call", [](Owner& owner, Call call) { owner.Every(0, 0, call); }},
        {"delayed calls",
         [](Owner& owner, Call call) {
             // Both calls fall due in the same frame. The first destroys the owner, so the second
             // must be dropped although it was already due.
             owner.After(0, call);
             owner.After(0, call);
         }},
        {"task", [](Owner& owner, Call call) { owner.Start(CallEveryFrame(call)); }},
        {"event", [](Owner& owner, Call call) { Engine::On(Phase::Input).Subscribe(owner, call); }},
        {"guarded callback",
         [](Owner& owner, Call call) { SceneRoot().Every(0, 0, owner.Guarded(call)); }},
    };
    for (const auto& [name, begin] : ways) {
        for (const bool destroyedBefore : {false, true}) {
            Engine engine;
            Node& node = CreateNode("owner");
            int calls = 0;
            begin(node.Add<Component>(), [&] {
                // The callback carries on after destroying its owner, so what it captured has to
                // stay alive until it returns.
                node.Destroy();
                ++calls;
            });
            if (destroyedBefore) node.Destroy();
            engine.RunFrames(3);
            EXPECT_EQ(calls, destroyedBefore ? 0 : 1) << name;
        }
    }
}

TEST(Owner, CallsComeOnTheirFrameAndCanBeCancelled) {
    Engine engine;
    Owner owner;
    Frames frames;
    const auto note = [&] { frames.push_back(Time::Frame()); };
    const Ticket once = owner.After(0, note);
    const Ticket repeating = owner.Every(0.1f, 0.2f, note);
    owner.After(0.05f, note).Cancel();
    engine.RunFrames(30);
    // The call without delay comes in frame 1. The repeating one starts after 0.1 seconds, in
    // frame 6, and returns every 12 frames; the cancelled one would have added a 3.
    EXPECT_THAT(frames, ElementsAre(1, 6, 18, 30));
    EXPECT_FALSE(once.IsPending());

    Time::SetScale(0);
    frames.clear();
    owner.After(0.1f, note, TimeBase::Unscaled);
    engine.RunFrames(30);
    // Time stands still for the repeating call, which would otherwise add a 42. The unscaled call
    // comes 6 frames after frame 30.
    EXPECT_THAT(frames, ElementsAre(36));

    owner.CancelCalls();
    EXPECT_FALSE(repeating.IsPending());
}

TEST(Task, WaitsForFramesAndForScaledAndUnscaledSeconds) {
    Engine engine;
    Owner owner;
    Frames frames;
    Time::SetScale(0.5f);
    const Ticket ticket = owner.Start(WaitInEveryWay(&frames));
    engine.RunFrames(100);
    // Waiting for the end of the frame stays in frame 1. At half speed 0.5 scaled seconds take 60
    // frames, to 61, and 0.5 unscaled seconds take 30 more, to 91.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 61, 91));
    EXPECT_FALSE(ticket.IsPending());
}

TEST(Task, StopsForGoodWhenItsNodeTurnsInactive) {
    Engine engine;
    Node& node = CreateNode("node");
    int calls = 0;
    node.Add<Component>().Start(CallEveryFrame([&] { ++calls; }));
    engine.RunFrames(2);
    // The task ends here, after its calls in frames 1 and 2, and switching the node on again does
    // not revive it.
    node.SetActive(false);
    node.SetActive(true);
    engine.RunFrames(2);
    EXPECT_EQ(calls, 2);
}

TEST(Event, HandlersMayChangeTheSubscribersOrDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    Owner first, second, third;
    std::string heard;
    event->Subscribe(first, [&] {
        heard += "a";
        event->Unsubscribe(first);
        event->Unsubscribe(second);
        event->Subscribe(third, [&] {
            // The handler destroys the event that is running it, yet its captures have to last for
            // the line below.
            event.reset();
            heard += "d";
        });
        event->Subscribe(third, [&] { heard += "e"; });
    });
    event->Subscribe(second, [&] { heard += "b"; });
    event->Subscribe(third, [&] { heard += "c"; });

    event->Raise();
    // "b" was unsubscribed before its turn, and the handlers added during this round wait for the
    // next one.
    EXPECT_EQ(heard, "ac");
    event->Raise();
    // The event is gone once "d" has run, so "e" is not reached.
    EXPECT_EQ(heard, "accd");
}

}  // namespace
}  // namespace dravelin
