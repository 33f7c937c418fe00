/*
 * Tests position synchronisation at three levels: the position control alone, the value stream
 * that carries its updates, and whole transform views in a running game. The control tests set a
 * clock by hand, pass in updates through Receive and then ask for a position or an offset, so the
 * expected numbers follow from settings, time and frame length. The last test closes a loop: the
 * game's owned object sends, a relay peer returns the data addressed to other views, and the
 * copies in the same game take or ignore it according to their owner.
 */
#include "online/realtime_transform_view.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "online/network_manager.h"
#include "platform/formats/json.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "support/fake_realtime.h"
#include "support/game_driver.h"
#include "support/realtime_peer.h"

namespace dravelin {
namespace {

using Interpolation = RealtimeTransformPositionSettings::Interpolation;
using Extrapolation = RealtimeTransformPositionSettings::Extrapolation;

// Time stands still until a test assigns it, so elapsed time and ping are exact however fast the
// test runs.
class ManualClock final : public RealtimeClock {
public:
    double now = 0;
    int ping = 0;
    double NetworkTime() const override { return now; }
    int PingMs() const override { return ping; }
};

/// One position control of a remote copy, and the owner's updates as they arrive.
struct RemotePosition {
    explicit RemotePosition(RealtimeTransformPositionSettings settings) : settings(settings) {}

    // Members are initialised in this order, and control is built from settings and clock, so both
    // must stay declared above it.
    RealtimeTransformPositionSettings settings;
    ManualClock clock;
    BrenvoltixRealtimeTransformViewPositionControl control{settings, clock};

    // Plays the sender's part; speed and turn speed are left out unless the settings ask for them.
    // The final checks show that the control read exactly these values, with none short and none
    // left over. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Receive(Vec3 position, Vec3 speed = Vec3(0), float turnSpeed = 0) {
        std::vector<RealtimeStream::Value> values{position};
        if (settings.SendsSynchronizedValues()) values.insert(values.end(), {speed, turnSpeed});
        RealtimeStream stream = RealtimeStream::ForReading(values);
        control.OnRealtimeSerializeView(Vec3(0), stream, {});
        ASSERT_FALSE(stream.Failed());
        ASSERT_EQ(stream.Remaining(), 0u);
    }
};

constexpr float kFrame = 0.1f;

// Failures are reported from inside this helper whichever test called it, so what has to identify
// the step.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(RealtimeTransformPosition, ACopyFarBehindJumpsOncePerUpdateAndOtherwiseInterpolates) {
    RealtimeTransformPositionSettings settings;
    settings.teleport = true;
    settings.teleportDistance = 3;
    settings.interpolation = Interpolation::FixedSpeed;
    settings.moveTowardsSpeed = 1;
    RemotePosition remote(settings);
    const Vec3 far(0), received(5, 0, 0);

    remote.Receive(received);
    ExpectNear(remote.control.UpdatePosition(far, kFrame), received, "first frame jumps");
    // The one jump this update allowed is spent, so the copy moves at 1 unit a second for 0.1 s,
    // although 5 still exceeds the threshold of 3.
    ExpectNear(remote.control.UpdatePosition(far, kFrame), Vec3(0.1f, 0, 0),
               "still 5 away, it interpolates");
    remote.Receive(received);
    ExpectNear(remote.control.UpdatePosition(far, kFrame), received, "the next update jumps");
    // Within the threshold it never jumps.
    remote.Receive(received);
    // The gap is 5 - 2.5 = 2.5, under 3, so even a fresh update gives only the fixed step: 2.5 +
    // 0.1 = 2.6.
    ExpectNear(remote.control.UpdatePosition(Vec3(2.5f, 0, 0), kFrame), Vec3(2.6f, 0, 0),
               "2.5 away");
}

TEST(RealtimeTransformPosition, WithoutInterpolationTheCopySnapsOncePerUpdate) {
    RealtimeTransformPositionSettings settings;
    settings.teleport = false;
    settings.interpolation = Interpolation::Disabled;
    RemotePosition remote(settings);

    // Before any update it stays where it is.
    ExpectNear(remote.control.UpdatePosition(Vec3(7, 0, 0), kFrame), Vec3(7, 0, 0), "no update");
    remote.Receive(Vec3(1, 0, 0));
    ExpectNear(remote.control.UpdatePosition(Vec3(0), kFrame), Vec3(1, 0, 0), "snaps");
    // The frame before used up the update, so the caller's own position comes back unchanged until
    // another arrives.
    ExpectNear(remote.control.UpdatePosition(Vec3(0.5f, 0, 0), kFrame), Vec3(0.5f, 0, 0),
               "then stays");
    remote.Receive(Vec3(2, 0, 0));
    ExpectNear(remote.control.UpdatePosition(Vec3(0.5f, 0, 0), kFrame), Vec3(2, 0, 0),
               "snaps again");
}

TEST(RealtimeTransformPosition, AQueueOfOneKeepsOnlyThePreviousPosition) {
    RealtimeTransformPositionSettings settings;
    settings.storedPositions = 1;
    RemotePosition remote(settings);
    const Vec3 a(1, 0, 0), b(2, 0, 0), c(3, 0, 0);

    remote.Receive(a);
    // With nothing before it, the first update serves as its own oldest position.
    ExpectNear(remote.control.GetOldestStoredNetworkPosition(), a, "first update");
    remote.Receive(b);
    remote.Receive(c);
    ASSERT_EQ(remote.control.m_OldNetworkPositions.size(), 1u);
    ExpectNear(remote.control.GetOldestStoredNetworkPosition(), b, "oldest");
    ExpectNear(remote.control.GetNetworkPosition(), c, "network");
}

TEST(RealtimeTransformPosition, ExtrapolatesByEachOption) {
    struct Case {
        Extrapolation option;
        Vec3 second;
        bool addPing;
        Vec3 expected;
    };
    // Updates at (0, 0, 0) and then `second`, both at 10 s, read at 10.5 s with a ping of 100 ms;
    // the owner says it moves 2 units a second along z and turns 90 degrees a second.
    const Vec3 alongX(1, 0, 0);
    const float half = std::sqrt(0.5f);
    const float turned54 = 54 * kRadiansPerDegree;
    // The offset covers 0.5 s, or 0.6 s with ping. Synchronized values give 2 * 0.5 = 1 unit,
    // turned from z towards x by 90 * 0.5 = 45 degrees; with ping, 1.2 units and 54 degrees. The
    // estimate treats the step of 1 between the updates as 10 units a second, hence 5 and 6. Fixed
    // speed takes only the direction of the step, so a step of 0.5 still gives 4 * 0.5 = 2, while
    // one of 0.000005 is too short to give a direction and yields zero.
    for (const Case& c : {
             Case{Extrapolation::Disabled, alongX, true, Vec3(0)},
             Case{Extrapolation::SynchronizedValues, alongX, false, Vec3(half, 0, half)},
             Case{Extrapolation::SynchronizedValues, alongX, true,
                  Vec3(std::sin(turned54), 0, std::cos(turned54)) * 1.2f},
             Case{Extrapolation::EstimatedSpeedAndTurn, alongX, false, Vec3(5, 0, 0)},
             Case{Extrapolation::EstimatedSpeedAndTurn, alongX, true, Vec3(6, 0, 0)},
             Case{Extrapolation::FixedSpeed, alongX * 0.5f, false, Vec3(2, 0, 0)},
             Case{Extrapolation::FixedSpeed, Vec3(0.000005f, 0, 0), false, Vec3(0)},
         }) {
        RealtimeTransformPositionSettings settings;
        settings.extrapolation = c.option;
        settings.extrapolationSpeed = 4;
        settings.addPingTime = c.addPing;
        settings.storedPositions = 1;
        RemotePosition remote(settings);
        // The clock must read 10 before the updates arrive, because the elapsed time is counted
        // from their arrival.
        remote.clock.now = 10;
        remote.clock.ping = 100;
        remote.Receive(Vec3(0), Vec3(0, 0, 2), 90);
        remote.Receive(c.second, Vec3(0, 0, 2), 90);
        remote.clock.now = 10.5;
        ExpectNear(remote.control.GetExtrapolatedPositionOffset(), c.expected,
                   ("option " + std::to_string(static_cast<int>(c.option)) +
                    (c.addPing ? " with ping" : ""))
                       .c_str());
    }
}

TEST(RealtimeStream, TakesFromTheWireOnlyValuesOfItsTypesWithFiniteNumbers) {
    RealtimeStream written = RealtimeStream::ForWriting();
    written.Write(Vec3(1, 2, 3));
    written.Write(FromAxisAngle(kUp, 30));
    written.Write(2.5f);
    written.Write(7);
    written.Write(true);
    const auto read = RealtimeStream::FromWire(written.ToWire());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Values(), written.Values());

    // These values break one rule each, among them a two-number list, an integer beyond 32 bits
    // and one value too many. They are built in memory because JSON text has no notation for NaN
    // or infinity.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Json& bad :
         {Json::object(), Json::array({"text"}), Json::array({Json::array({1.0, 2.0})}),
          Json::array({Json::array({1.0, nan, 2.0})}), Json::array({inf}),
          Json::array({Json(std::int64_t{1} << 40)}),
          Json(std::vector<int>(RealtimeStream::kMaxValues + 1, 1))}) {
        EXPECT_FALSE(RealtimeStream::FromWire(bad)) << bad.dump();
    }
}

TEST(RealtimeTransformPosition, AStreamWithoutWhatTheSettingsAskForChangesNothing) {
    RealtimeTransformPositionSettings settings;
    // This mode makes the settings ask for speed and turn speed, so the stream built below is two
    // values short.
    settings.interpolation = Interpolation::SynchronizedValues;
    RemotePosition remote(settings);
    remote.Receive(Vec3(1, 0, 0), Vec3(0, 0, 1), 10);

    // The position alone, without the speed and turn speed.
    RealtimeStream stream = RealtimeStream::ForReading({Vec3(9, 0, 0)});
    EXPECT_FALSE(remote.control.DeserializeData(stream, {}));
    EXPECT_TRUE(stream.Failed());
    // The 9 itself was readable, yet neither the position nor the queue may take it: an update
    // counts whole or not at all.
    ExpectNear(remote.control.GetNetworkPosition(), Vec3(1, 0, 0), "network");
    EXPECT_EQ(remote.control.m_OldNetworkPositions.size(), 1u);
}

/// The other device: it hears the owner's serialisations and sends them back to the game as its
/// own, to the view of the copy that it owns.
class Relay : public FakeRealtimePeer {
public:
    Relay(FakeRealtimeService& service, int fromView, std::vector<int> toViews)
        : FakeRealtimePeer(service), fromView_(fromView), toViews_(std::move(toViews)) {}

    int relayed = 0;
    int heardOnOtherViews = 0;

    // Counts a message once however many views it is forwarded to, so relayed can be compared with
    // the owner's sending rate.
    void OnRpc(int view, const std::string& method, int, const Json& args) override {
        if (view != fromView_) {
            ++heardOnOtherViews;
            return;
        }
        for (int toView : toViews_) client->SendRpc(toView, method, args, RpcTarget::Others);
        ++relayed;
    }

private:
    int fromView_;
    std::vector<int> toViews_;
};

TEST(RealtimeTransformView, AnOwnedObjectsMovesReachItsRemoteCopy) {
    using ViewIDs = GameEngineRealtimeView::ViewIDs;
    FakeRealtimeService* service = nullptr;
    GameDriver game{{.prepare = [&service] { service = &FakeRealtimeService::Install(); }}};
    NetworkManager& manager = *NetworkManager::Instance();
    Relay other(*service, static_cast<int>(ViewIDs::BeaconA),
                {static_cast<int>(ViewIDs::BeaconB), static_cast<int>(ViewIDs::BeaconC)});

    // The other device hosts; the game joins.
    RealtimeRoomOptions options;
    options.maxPlayers = 2;
    // The room has to exist before the game asks to join it by name.
    other.client->CreateRoom("Pitch", options);
    other.client->Service();
    manager.Connect();
    game.RunFrames(2);
    manager.JoinRoom("Pitch");
    game.RunFrames(2);
    other.client->Service();
    ASSERT_TRUE(manager.Realtime()->InRoom());

    Node& owned = CreateNode("Owned");
    owned.Add<GameEngineRealtimeView>(ViewIDs::BeaconA);
    owned.Add<BrenvoltixRealtimeTransformView>();

    RealtimeTransformPositionSettings lerp;
    lerp.interpolation = Interpolation::Lerp;
    lerp.lerpSpeed = 20;
    Node& copy = CreateNode("Copy");
    auto& copyView = copy.Add<GameEngineRealtimeView>(ViewIDs::BeaconB);
    // Naming the relay's actor as owner lets its messages move this copy, and makes IsMine false
    // so that the copy does not send.
    copyView.ownerActor = other.client->LocalActor();
    copy.Add<BrenvoltixRealtimeTransformView>(lerp);
    // A copy of somebody else's object takes no word from this device.
    Node& strangers = CreateNode("Stranger's");
    strangers.Add<GameEngineRealtimeView>(ViewIDs::BeaconC).ownerActor = 7;
    strangers.Add<BrenvoltixRealtimeTransformView>(lerp);
    ASSERT_TRUE(owned.Get<GameEngineRealtimeView>()->IsMine());
    ASSERT_FALSE(copyView.IsMine());

    // Servicing the relay after each game frame returns updates while the game is still running,
    // not in one batch at the end.
    const auto runFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            game.RunFrames(1);
            other.client->Service();
        }
    };
    const Quat turned = FromAxisAngle(kUp, 90);
    owned.SetLocalRotation(turned);
    // The last step puts the owner at x = 0.05 * 59 = 2.95. The 30 still frames afterwards let the
    // final update arrive and the lerp close the gap. Together the 90 frames last 1.5 s, which is
    // where the count of 15 messages comes from.
    for (int frame = 0; frame < 60; ++frame) {
        owned.SetLocalPosition(Vec3(0.05f * static_cast<float>(frame), 0, 1));
        runFrames(1);
    }
    runFrames(30);

    // Ten a second were sent, and the copy came to rest where the owner stopped.
    EXPECT_EQ(other.relayed, 15);
    ExpectNear(copy.LocalPosition(), owned.LocalPosition(), "the copy's position");
    // A quaternion and its negative are the same rotation, so a dot product of -1 is as good as 1.
    EXPECT_NEAR(std::abs(glm::dot(copy.LocalRotation(), turned)), 1, 1e-3);
    ExpectNear(strangers.LocalPosition(), Vec3(0), "the stranger's copy");
    // Only the owner writes: the copies sent nothing.
    EXPECT_EQ(other.heardOnOtherViews, 0);
}

}  // namespace
}  // namespace dravelin
