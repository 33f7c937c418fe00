/*
 * Mirrors a node's local position, rotation and scale from the device that owns its network view
 * to the others. On the owner, a serialisation writes the node's present values in a fixed order;
 * on a remote copy the same methods read them into three controls, and `OnFrame` moves the node a
 * step towards what these hold. The position control can also look ahead of the last update and
 * jump when the copy lags too far. The settings decide which values are in the stream, so both
 * devices need them to agree.
 */
#include "online/realtime_transform_view.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "online/network_manager.h"
#include "platform/math/color.h"
#include "platform/render/camera.h"
#include "platform/render/overlay.h"
#include "platform/scene/engine.h"
#include "platform/scene/node.h"
#include "platform/scene/time.h"
#include "platform/services/realtime/realtime_client.h"
#include "platform/system/screen.h"

namespace dravelin {

namespace {

using Interpolation = RealtimeTransformPositionSettings::Interpolation;
using Extrapolation = RealtimeTransformPositionSettings::Extrapolation;

/// Closer than this, two positions give no direction.
constexpr float kSamePosition = 0.00001f;

// Returns `target` itself once it is within one step, so a copy neither overshoots nor trembles
// around it: with a step of 0.5, x = 0 goes to 0.5 on the way to 10, and 9.8 goes to exactly 10.
// The test for zero keeps the division defined even when `maxStep` is negative.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const Vec3 left = target - current;
    const float distance = glm::length(left);
    if (distance <= maxStep || distance == 0) return target;
    return current + left / distance * maxStep;
}

}  // namespace

// Position

Vec3 BrenvoltixRealtimeTransformViewPositionControl::GetOldestStoredNetworkPosition() const {
    // With nothing stored this equals the network position, so the movement that callers derive
    // from the difference is zero.
    return m_OldNetworkPositions.empty() ? m_NetworkPosition : m_OldNetworkPositions.front();
}

// The owner's side sets these before they are written; on a copy `DeserializeData` sets them from
// the stream.
void BrenvoltixRealtimeTransformViewPositionControl::SetSynchronizedValues(Vec3 speed,
                                                                           float turnSpeed) {
    m_SynchronizedSpeed = speed;
    m_SynchronizedTurnSpeed = turnSpeed;
}

// Divides by the number of stored positions, so callers must check that there is one. Each stored
// position stands for one send interval: 3 units over 2 intervals is 1.5 units an update, times
// `kSendRate` updates a second.
float BrenvoltixRealtimeTransformViewPositionControl::EstimatedSpeed() const {
    const float travelled = glm::distance(GetOldestStoredNetworkPosition(), m_NetworkPosition);
    return travelled / static_cast<float>(m_OldNetworkPositions.size()) *
           GameEngineRealtimeView::kSendRate;
}

Vec3 BrenvoltixRealtimeTransformViewPositionControl::GetExtrapolatedPositionOffset() const {
    // Age of the last update in seconds. An update 0.1 s old with a ping of 80 ms gives 0.18 s
    // when `addPingTime` is set; the cast comes before the division, so the milliseconds are not
    // cut to whole seconds.
    auto seconds = static_cast<float>(clock_.NetworkTime() - m_LastSerializeTime);
    if (m_Model.addPingTime) seconds += static_cast<float>(clock_.PingMs()) / 1000;
    const Vec3 travelled = m_NetworkPosition - GetOldestStoredNetworkPosition();
    switch (m_Model.extrapolation) {
        case Extrapolation::Disabled: return Vec3(0);
        case Extrapolation::SynchronizedValues:
            // The straight path is turned as a whole by the angle reached at its end. A speed of 4
            // units a second and a turn of 90 degrees a second give, after 0.5 s, an offset of 2
            // units turned by 45 degrees.
            return FromAxisAngle(kUp, seconds * m_SynchronizedTurnSpeed) *
                   (m_SynchronizedSpeed * seconds);
        case Extrapolation::EstimatedSpeedAndTurn:
            return travelled * GameEngineRealtimeView::kSendRate * seconds;
        case Extrapolation::FixedSpeed:
            // An owner at rest gives no direction, and normalising a vector of zero length would
            // yield NaN and spoil the node's position.
            if (glm::length(travelled) <= kSamePosition) return Vec3(0);
            return glm::normalize(travelled) * m_Model.extrapolationSpeed * seconds;
    }
    return Vec3(0);
}

// Picks the step by the interpolation setting, then lets the teleport rule override it. It changes
// the two once-per-update flags, so it must run once a frame and not as a mere query.
Vec3 BrenvoltixRealtimeTransformViewPositionControl::UpdatePosition(Vec3 current,
                                                                    float deltaSeconds) {
    const Vec3 target = GetNetworkPosition() + GetExtrapolatedPositionOffset();
    Vec3 next = current;
    switch (m_Model.interpolation) {
        case Interpolation::Disabled:
            // The flag is cleared by each serialisation that succeeds. Until the next one the copy
            // stays where it jumped to, even though the extrapolated target moves on.
            if (!m_UpdatedPositionAfterOnSerialize) {
                next = target;
                m_UpdatedPositionAfterOnSerialize = true;
            }
            break;
        case Interpolation::FixedSpeed:
            next = MoveTowards(current, target, deltaSeconds * m_Model.moveTowardsSpeed);
            break;
        case Interpolation::EstimatedSpeed:
            // Guards the division in `EstimatedSpeed`. When no positions are kept, this mode
            // leaves the copy in place and only a teleport moves it.
            if (!m_OldNetworkPositions.empty()) {
                next = MoveTowards(current, target, deltaSeconds * EstimatedSpeed());
            }
            break;
        case Interpolation::SynchronizedValues:
            // A speed of zero would make a step of zero and strand the copy short of where the
            // owner stopped, so it goes straight to the target.
            next =
                m_SynchronizedSpeed == Vec3(0)
                    ? target
                    : MoveTowards(current, target, deltaSeconds * glm::length(m_SynchronizedSpeed));
            break;
        case Interpolation::Lerp:
            // The clamp stops a long frame from overshooting. At a `lerpSpeed` of 10, a frame of
            // 0.02 s covers a fifth of what is left, while one of 0.2 s would give 2 and is held
            // to 1, which lands on the target.
            next = current + (target - current) * Clamp01(deltaSeconds * m_Model.lerpSpeed);
            break;
    }
    // A copy that lags far behind jumps at most once per received update.
    if (m_Model.teleport) {
        // Measured from the received position, not the extrapolated target, and after this frame's
        // step: at a `teleportDistance` of 3, a copy still 3.5 units away jumps.
        if (glm::distance(next, GetNetworkPosition()) > m_Model.teleportDistance &&
            canTeleportIfRequired) {
            next = GetNetworkPosition();
        }
        // Cleared whether or not the copy jumped, so only the first frame after an update can
        // teleport.
        canTeleportIfRequired = false;
    }
    return next;
}

void BrenvoltixRealtimeTransformViewPositionControl::OnRealtimeSerializeView(
    Vec3 currentPosition, RealtimeStream& stream, const RealtimeViewInfo& info) {
    if (!m_Model.synchronize) return;
    if (stream.IsWriting()) {
        SerializeData(currentPosition, stream, info);
    } else if (!DeserializeData(stream, info)) {
        return;
    }
    // Reached only after a write or a complete read. A refused read leaves the old time, so
    // extrapolation goes on from the last good update.
    m_LastSerializeTime = clock_.NetworkTime();
    m_UpdatedPositionAfterOnSerialize = false;
}

// The order position, speed, turn speed is the format that `DeserializeData` reads back; change
// the two together.
void BrenvoltixRealtimeTransformViewPositionControl::SerializeData(
    Vec3 currentPosition, RealtimeStream& stream, const RealtimeViewInfo& /*info*/) {
    stream.Write(currentPosition);
    m_NetworkPosition = currentPosition;
    if (m_Model.SendsSynchronizedValues()) {
        stream.Write(m_SynchronizedSpeed);
        stream.Write(m_SynchronizedTurnSpeed);
    }
}

bool BrenvoltixRealtimeTransformViewPositionControl::DeserializeData(
    RealtimeStream& stream, const RealtimeViewInfo& /*info*/) {
    // Everything is read into locals first and the members change only once all of it is present,
    // so a refused update cannot leave a new speed beside an old position.
    const auto received = stream.Read<Vec3>();
    std::optional<Vec3> speed;
    std::optional<float> turnSpeed;
    if (m_Model.SendsSynchronizedValues()) {
        speed = stream.Read<Vec3>();
        turnSpeed = stream.Read<float>();
        if (!speed || !turnSpeed) return false;
    }
    if (!received) return false;
    if (speed) SetSynchronizedValues(*speed, *turnSpeed);

    // The first position is stored as its own predecessor. Otherwise the estimates would see a
    // leap from the initial zero position to wherever the owner stands.
    if (m_OldNetworkPositions.empty()) m_NetworkPosition = *received;
    m_OldNetworkPositions.push_back(m_NetworkPosition);
    m_NetworkPosition = *received;
    // A negative setting counts as 0; cast directly it would become a huge size and nothing would
    // ever be dropped. With one position kept, updates at x = 2 and then x = 5 leave 2 stored and
    // 5 current, a movement of 3.
    const auto kept = static_cast<std::size_t>(std::max(m_Model.storedPositions, 0));
    while (m_OldNetworkPositions.size() > kept) m_OldNetworkPositions.pop_front();
    canTeleportIfRequired = true;
    return true;
}

// Rotation and scale

Quat RealtimeTransformRotationControl::GetRotation(Quat current, float deltaSeconds) const {
    // `glm::slerp` turns along the shorter arc, and the clamp ends the turn at the received
    // rotation on a long frame.
    return glm::slerp(current, m_NetworkRotation, Clamp01(deltaSeconds * m_Model.lerpSpeed));
}

bool RealtimeTransformRotationControl::OnRealtimeSerializeView(Quat currentRotation,
                                                               RealtimeStream& stream) {
    if (!m_Model.synchronize) return true;
    if (stream.IsWriting()) {
        m_NetworkRotation = currentRotation;
        stream.Write(currentRotation);
        return true;
    }
    const auto received = stream.Read<Quat>();
    // Normalising a quaternion of almost no length has no meaningful result, so the last rotation
    // stays. Others are scaled to unit length, which the slerp relies on.
    if (!received || glm::length(*received) < kSamePosition) return false;
    m_NetworkRotation = glm::normalize(*received);
    return true;
}

Vec3 RealtimeTransformScaleControl::GetScale(Vec3 current, float deltaSeconds) const {
    return Lerp(current, m_NetworkScale, Clamp01(deltaSeconds * m_Model.lerpSpeed));
}

// Has no length test as the rotation has, because a scale of zero is a valid value.
bool RealtimeTransformScaleControl::OnRealtimeSerializeView(Vec3 currentScale,
                                                            RealtimeStream& stream) {
    if (!m_Model.synchronize) return true;
    if (stream.IsWriting()) {
        m_NetworkScale = currentScale;
        stream.Write(currentScale);
        return true;
    }
    const auto received = stream.Read<Vec3>();
    if (!received) return false;
    m_NetworkScale = *received;
    return true;
}

// The component

void BrenvoltixRealtimeTransformView::OnCreate() {
    m_RealtimeView = GetNode().Get<GameEngineRealtimeView>();
    // The controls keep references to this component's settings, so a later change to a setting
    // takes effect at once, and the component must stay at its address while they exist.
    m_PositionControl.emplace(m_PositionModel, clock_);
    m_RotationControl.emplace(m_RotationModel);
    m_ScaleControl.emplace(m_ScaleModel);
    if (GameEngineRealtimeView* view = m_RealtimeView.Get()) {
        const Handle<Component> self(this);
        const auto& observed = view->observedComponents;
        // The view calls an observer once for each entry in its list, so a second entry would
        // write and read the transform twice.
        if (std::find(observed.begin(), observed.end(), self) == observed.end()) {
            view->Observe(*this);
        }
    }
}

// An object that is enabled again may be far from its owner; the next update places it directly
// instead of letting it glide there from an outdated spot.
void BrenvoltixRealtimeTransformView::OnEnable() { m_firstTake = true; }

// Valid only after `OnCreate`, which builds the control.
void BrenvoltixRealtimeTransformView::SetSynchronizedValues(Vec3 speed, float turnSpeed) {
    m_PositionControl->SetSynchronizedValues(speed, turnSpeed);
}

bool BrenvoltixRealtimeTransformView::IsRemoteCopy() const {
    const GameEngineRealtimeView* view = m_RealtimeView.Get();
    if (!view || view->IsMine()) return false;
    const NetworkManager* manager = NetworkManager::Instance();
    return manager && manager->IsConnected();
}

void BrenvoltixRealtimeTransformView::OnFrame() {
    // Before the first update the controls hold their initial values, and following those would
    // drag the copy towards the local origin.
    if (!IsRemoteCopy() || !m_ReceivedNetworkUpdate) return;
    Node& node = GetNode();
    const float delta = Time::Delta();
    if (m_PositionModel.synchronize) {
        node.SetLocalPosition(m_PositionControl->UpdatePosition(node.LocalPosition(), delta));
    }
    if (m_RotationModel.synchronize) {
        node.SetLocalRotation(m_RotationControl->GetRotation(node.LocalRotation(), delta));
    }
    if (m_ScaleModel.synchronize) {
        node.SetLocalScale(m_ScaleControl->GetScale(node.LocalScale(), delta));
    }
}

void BrenvoltixRealtimeTransformView::OnRealtimeSerializeView(RealtimeStream& stream,
                                                              const RealtimeViewInfo& info) {
    Node& node = GetNode();
    // Position, rotation, scale is the order on the wire for both directions; a control whose
    // `synchronize` is off takes no place in it.
    m_PositionControl->OnRealtimeSerializeView(node.LocalPosition(), stream, info);
    m_RotationControl->OnRealtimeSerializeView(node.LocalRotation(), stream);
    m_ScaleControl->OnRealtimeSerializeView(node.LocalScale(), stream);
    // Noted before the snap below, so the lines show the gap that the update found.
    if (m_PositionModel.drawDebugLines && IsRemoteCopy()) NoteDebugLines();

    // A stream that did not hold what the settings ask for is not an update.
    if (stream.IsWriting() || stream.Failed()) return;
    m_ReceivedNetworkUpdate = true;
    if (!m_firstTake) return;
    m_firstTake = false;
    if (m_PositionModel.synchronize) node.SetLocalPosition(m_PositionControl->GetNetworkPosition());
    if (m_RotationModel.synchronize) node.SetLocalRotation(m_RotationControl->GetNetworkRotation());
    if (m_ScaleModel.synchronize) node.SetLocalScale(m_ScaleControl->GetNetworkScale());
}

// Debug lines

namespace {

/// World units.
constexpr float kDebugUpLength = 1;
/// Screen pixels.
constexpr float kDebugLineWidth = 2;
constexpr Color kDebugRed{1, 0, 0, 1};
constexpr Color kDebugGreen{0, 1, 0, 1};

}  // namespace

void BrenvoltixRealtimeTransformView::NoteDebugLines() {
    const Node& node = GetNode();
    Vec3 network = m_PositionControl->GetNetworkPosition();
    if (const Node* parent = node.Parent()) network += parent->Position();
    const Vec3 object = node.Position();
    const Vec3 up = kUp * kDebugUpLength;
    debugLines_ = {
        {network, object, true}, {object, object + up, false}, {network, network + up, true}};
    // Subscribes once, at the first noted update. The callback tests the setting again, so
    // switching it off hides the lines without unsubscribing.
    if (drawing_) return;
    drawing_ = true;
    Engine::Get<Overlay>().onDrawOnTop.Subscribe(*this, [this](OverlayList& list) {
        if (m_PositionModel.drawDebugLines && IsRemoteCopy()) DrawDebugLines(list);
    });
}

void BrenvoltixRealtimeTransformView::DrawDebugLines(OverlayList& list) const {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 screen(Engine::Get<Screen>().size);
    const OverlayList::Style style{nullptr, {{0, 0}, screen}, Blend::Alpha};
    for (const DebugLine& line : debugLines_) {
        const Vec3 from = camera->WorldToScreen(line.from);
        const Vec3 to = camera->WorldToScreen(line.to);
        // A point with a depth of zero or less is not in front of the camera and has no usable
        // screen position, so the whole line is left out.
        if (from.z <= 0 || to.z <= 0) continue;
        const Vec2 along = NormalizedOrZero(Vec2(to) - Vec2(from));
        // Perpendicular to the line, half the width to either side: a horizontal line gets one
        // pixel above and one below.
        const Vec2 side = Vec2(-along.y, along.x) * (kDebugLineWidth / 2);
        const Color color = line.red ? kDebugRed : kDebugGreen;
        const std::array<OverlayVertex, 4> corners{{{Vec2(from) - side, {}, color},
                                                    {Vec2(from) + side, {}, color},
                                                    {Vec2(to) + side, {}, color},
                                                    {Vec2(to) - side, {}, color}}};
        constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
        list.AddTriangles(style, corners, kQuad);
    }
}

}  // namespace dravelin
