/*
 * Holds small behaviours that move or turn their node a little on each frame, some about its own
 * axes and some about the world's vertical. Flags and camera flashes run on unscaled time, while
 * most of the others follow the scaled clock. The marker and the flag work from a stored rest
 * pose, so their swings do not drift.
 */
#include "match/stadium/effects/motions.h"

#include "match/stadium/decoration.h"

namespace dravelin {
namespace {

// The turn is multiplied on the right, which makes it local; the next function multiplies on the
// left for the world's axis. Both normalize, or rounding errors would pile up over many frames.
void TurnAboutOwnAxes(Node& node, float pitch, float yaw) {
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * FromEuler(pitch, yaw, 0)));
}

void TurnAboutVertical(Node& node, float degrees) {
    node.SetRotation(glm::normalize(FromAxisAngle(kUp, degrees) * node.Rotation()));
}

}  // namespace

void FlagWave::OnFirstFrame() {
    org = ToEuler(GetNode().LocalRotation());
    start = static_cast<float>(startAngle) * kRadiansPerDegree;
}

void FlagWave::OnFrame() {
    constexpr float kRadiansPerSecond = 8;
    ang += Time::Delta(TimeBase::Unscaled) * kRadiansPerSecond;
    // The added 1 keeps the swing between 0 and 2 degrees from the starting roll.
    GetNode().SetLocalRotation(FromEuler(org.x, org.y, org.z + std::sin(start + ang) + 1));
}

void FlashLights::OnFrame() {
    constexpr float kLongestStay = 0.05f, kUnevenness = 0.02f;
    timer += Time::Delta(TimeBase::Unscaled);
    if (timer < kLongestStay) return;
    // Starting between 0 and 0.02 leaves 0.03 to 0.05 seconds until the next jump.
    timer = DecorRandom().Value() * kUnevenness;
    const float across = DecorRandom().Value();
    const float down = DecorRandom().Value();
    // One draw serves both y and z, so the flashes stay on the slope between the two corners.
    GetNode().SetPosition(startPosition + glm::mix(leftTop, bottomRight, Vec3(across, down, down)));
}

void Fan::OnFrame() { TurnAboutOwnAxes(GetNode(), 0, speed * Time::Delta()); }

// Here speed counts whole turns a second.
void RotateOverTime::OnFrame() { TurnAboutVertical(GetNode(), 360 * speed * Time::Delta()); }

void BallPreview::OnFrame() {
    TurnAboutOwnAxes(GetNode(), speed.x * Time::Delta(), (speed.y + speed.z) * Time::Delta());
}

void Marker::OnFrame() {
    TurnAboutVertical(GetNode(), speed * Time::Delta());
    const float phase = static_cast<float>(std::fmod(Time::Now(), 2.0 * animationHeight));
    // With a height of 2, the value climbs from 0 to 2 and back in 4 seconds; a phase of 3 gives
    // 1. At height 0 the phase is not a number, and the check keeps it out of the position.
    heightPingPong = animationHeight > 0 ? animationHeight - std::abs(phase - animationHeight) : 0;
    Vec3 position = GetNode().Position();
    // Half the height is taken off to centre the bobbing on initialY.
    position.y = initialY + heightPingPong - animationHeight / 2;
    GetNode().SetPosition(position);
}

void LookAtCamera::OnFirstFrame() {
    if (!lookAtCamera) lookAtCamera = Camera::Main();
    if (lookOnlyOnAwake) Look();
}

void LookAtCamera::OnFrame() {
    if (!lookOnlyOnAwake) Look();
}

void LookAtCamera::Look() {
    // Without a camera the node keeps its rotation.
    if (lookAtCamera) GetNode().LookAt(lookAtCamera->GetNode().Position());
}

void Test::OnFrame() { TurnAboutOwnAxes(GetNode(), 0, 10); }

}  // namespace dravelin
