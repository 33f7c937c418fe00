/*
 * Eases a camera towards a followed target or a fixed pose, one step for each `LateUpdateCamera`.
 * `Follow` and `TransformTo` each clear the other's target, so one mode runs at a time. `Follow`
 * only stores the wanted offsets; `Trail`, `Turn` and `StayOverPitch` then move, rotate and limit
 * the camera, in that order. Both limit markers must be set before the first step that follows a
 * target.
 */
#include "match/camera/camera_move.h"

#include "match/rules/game.h"
#include "platform/render/camera.h"

namespace dravelin {

void CameraMove::OnCreate() {
    // The node must have its `Camera` before this component is added.
    camera_ = GetNode().Get<Camera>();
    createdAt_ = Time::Now();
    orgRotation = GetNode().Rotation();
    initFOV = std::max(camera_->fieldOfView, 10.0f);
}

void CameraMove::Follow(Node& go, float zoomIn, float moveCamX, float camHeight, float camDistance,
                        float camAngleY) {
    zoom = zoomIn;
    moveX = moveCamX;
    camY = camHeight;
    camZ = camDistance;
    angleY = camAngleY;
    follow = go;
    transformTo = nullptr;
    // Switches the hovering off, so it has to be set again after each call.
    hover = false;
    // Each unit of zoom narrows the view by 2 degrees: from 12, a zoom of 3 leaves 6.
    camera_->fieldOfView = initFOV - 2 * zoomIn;
}

void CameraMove::TransformTo(Node& transformToCam, float initTimer, float speedFactor) {
    // `Fly` grows the timer by multiplying, so from 0 it would never start. Another call starts
    // the growth afresh.
    transformTimer = std::max(initTimer, 0.01f);
    transformSpeedFactor = speedFactor;
    follow = nullptr;
    transformTo = transformToCam;
    doLookat = false;
}

void CameraMove::Reset() {
    follow = transformTo = nullptr;
    doLookat = false;
    GetNode().SetPosition(basePos);
    GetNode().SetRotation(orgRotation);
}

void CameraMove::LateUpdateCamera() {
    if (freeze || Game::IsPause()) return;
    if (transformTo) Fly();
    if (!follow) return;
    const float previousX = GetNode().Position().x;
    Trail();
    Turn();
    StayOverPitch(previousX);
}

void CameraMove::Fly() {
    constexpr float kGrowthPerFrame = 1.1721023f;
    Node& node = GetNode();
    const float share = Clamp01(transformTimer);
    node.SetPosition(Lerp(node.Position(), transformTo->Position(), share));
    node.SetRotation(glm::slerp(node.Rotation(), transformTo->Rotation(), share));
    // Past 1 the pose is reached; the cap only keeps the factor finite.
    constexpr float kArrived = 1000;
    // With both other factors at 1, the share grows from 0.01 to 1 in 29 steps.
    transformTimer =
        std::min(transformTimer * Game::deltaTimeFactor() * transformSpeedFactor * kGrowthPerFrame,
                 kArrived);
}

void CameraMove::Trail() {
    Node& node = GetNode();
    const Vec3 target = follow->Position();
    Vec3 ideal = target + node.Right() * moveX + Vec3(0, camY, camZ);
    // A zoom of 3 lowers the camera by 6 and one of -2 raises it by 4; the raise ends at 8. It
    // stays at least 0.5 above the target.
    ideal.y = std::max(ideal.y + (zoom > 4 ? -8 : 2 * std::min(-zoom, 4.0f)), target.y + 0.5f);

    Vec3 position =
        Lerp(node.Position(), ideal, Clamp01(Game::deltaTimeFactor() * lerpFactor * 0.1f));
    if (hover) {
        const auto seconds = static_cast<float>(Time::Now() - createdAt_);
        position += Vec3(0.1f * std::sin(0.7f * seconds), 0, 0.3f * std::sin(0.4f * seconds));
    }
    node.SetPosition(position);
}

void CameraMove::Turn() {
    Node& node = GetNode();
    const Vec3 preset = ToEuler(orgRotation);
    const float share = Clamp01(Game::deltaTimeFactor() * lerpFactor * 0.08f);
    // Pitch and roll come from the preset, and only the yaw from `Follow`.
    node.SetRotation(glm::slerp(node.Rotation(), FromEuler(preset.x, angleY, preset.z), share));
    if (!doLookat) return;

    const Vec3 angles = ToEuler(node.Rotation());
    // Takes over the pitch alone, so the camera tilts towards the target without panning after it.
    const float pitch = ToEuler(LookRotation(follow->Position() - node.Position())).x;
    node.SetRotation(FromEuler(pitch, angles.y, angles.z));
}

// A limit is learned when its marker comes into view, and forgotten in the other half.
void CameraMove::StayOverPitch(float previousX) {
    // The left marker shows once it passes the left edge of the view, at 0. The limit is the x
    // from before this step, when the camera had not yet moved on.
    if (camera_->WorldToViewport(maxLeft->Position()).x > 0) maxXLeft = previousX;
    if (camera_->WorldToViewport(maxRight->Position()).x < 1) maxXRight = previousX;

    Vec3 position = GetNode().Position();
    if (maxXLeft != 0) position.x = std::max(position.x, maxXLeft);
    if (maxXRight != 0) position.x = std::min(position.x, maxXRight);
    GetNode().SetPosition(position);

    if (position.x > 0) maxXLeft = 0;
    if (position.x < 0) maxXRight = 0;
}

Task CameraMove::Shaking(float duration) {
    const auto roll = [this](float degrees) {
        const Vec3 angles = ToEuler(GetNode().Rotation());
        GetNode().SetRotation(FromEuler(angles.x, angles.y, degrees));
    };
    const float restingRoll = ToEuler(GetNode().Rotation()).z;
    float phase = 0;
    for (float left = duration; (left -= Game::deltaTime()) > 0;) {
        phase += 0.5f * Game::deltaTimeFactor();
        // The swing fades evenly from 3 degrees, so halfway through it reaches at most 1.5.
        roll(std::sin(phase) * 3 * left / duration);
        co_await NextFrame();
    }
    roll(restingRoll);
}

}  // namespace dravelin
