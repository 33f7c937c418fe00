#include "match/stadium/crowd/sound_areas.h"

#include "match/ball/surfaces.h"
#include "match/camera/ears.h"
#include "match/stadium/helpers/touches.h"
#include "match/stadium/structure/bowl.h"
#include "platform/audio/audio_clip.h"
#include "platform/physics/collider.h"

namespace dravelin {
namespace {

/// The players' tunnel, from its mouth under the near stand to its end, where the intro begins.
constexpr float kTunnelMouthZ = -41.5f, kTunnelHeight = 4;
/// In the tunnel the crowd is this much quieter and the music a little.
constexpr MixerSnapshot kTunnelMix{0, 0, -12, -6};
/// The ball cries out the fans in front of the walls that stop it, above the boards.
constexpr Vec2 kCatchFront{64, 37};
constexpr float kCatchDepth = 1.5f, kCatchBottom = 4, kCatchTop = 60;

void AddTunnelEcho(Node& stadium) {
    Node& tunnel = stadium.AddChild("TunnelEcho");
    const float length = kTunnelMouthZ - bowl::kTunnelEndZ;
    tunnel.SetPosition({0, kTunnelHeight / 2, (kTunnelMouthZ + bowl::kTunnelEndZ) / 2});
    tunnel.Add<BoxCollider>(Vec3(2 * bowl::kTunnelHalfWidth, kTunnelHeight, length))
        .SetTrigger(true);
    // The mix is the camera's: the ball and the figures pass by unheard.
    MoodArea& mood = tunnel.Add<MoodArea>();
    mood.audioSnapshot = kTunnelMix;
    mood.admits = &Ears::Are;
}

void AddCatch(Node& stadium, Vec3 center, Vec3 size) {
    Node& front = stadium.AddChild("StandsCatch");
    front.SetPosition(center);
    front.Add<BoxCollider>(size).SetTrigger(true);
    front.Add<CollisionSound>().audioClipsEnter = {LoadAudioClip("crowd/Catch")};
    front.Add<CrowdCatch>();
}

}  // namespace

void CrowdCatch::OnCreate() {
    GetNode().Get<Collider>()->triggerEntered.Subscribe(
        *this, [this](const Collider& other) { OnEntered(other); });
}

void CrowdCatch::OnEntered(const Collider& other) {
    if (other.GetNode().tag != kBallTag) return;
    if (auto* sound = GetNode().Get<CollisionSound>()) sound->PlayCollisionEnter(1);
}

void BuildSoundAreas(Node& stadium) {
    AddTunnelEcho(stadium);
    const float middle = (kCatchBottom + kCatchTop) / 2, height = kCatchTop - kCatchBottom;
    for (const float side : {-1.0f, 1.0f}) {
        AddCatch(stadium, {side * kCatchFront.x, middle, 0},
                 {kCatchDepth, height, 2 * kCatchFront.y});
        AddCatch(stadium, {0, middle, side * kCatchFront.y},
                 {2 * kCatchFront.x, height, kCatchDepth});
    }
}

}  // namespace dravelin
