#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "online/realtime_view.h"
#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

class OverlayList;

/// How a remote copy follows the owner's position.
struct RealtimeTransformPositionSettings {
    /// Between two received positions.
    enum class Interpolation {
        /// Jumps to the target once per received update.
        Disabled = 0,
        /// At `moveTowardsSpeed` units a second.
        FixedSpeed = 1,
        /// At the speed that the stored positions show.
        EstimatedSpeed = 2,
        /// At the speed that the owner sends.
        SynchronizedValues = 3,
        /// A share `lerpSpeed` times the frame time of what is left, each frame.
        Lerp = 4,
    };
    /// How far ahead of the last received position the target lies.
    enum class Extrapolation {
        Disabled = 0,
        /// Along the speed and turn that the owner sends.
        SynchronizedValues = 1,
        /// Along the movement of the stored positions.
        EstimatedSpeedAndTurn = 2,
        /// At `extrapolationSpeed` along the movement of the stored positions.
        FixedSpeed = 3,
    };

    bool synchronize = true;
    /// A copy farther than `teleportDistance` from the received position jumps to it, at most
    /// once per received update.
    bool teleport = true;
    float teleportDistance = 3;
    Interpolation interpolation = Interpolation::EstimatedSpeed;
    /// Units a second.
    float moveTowardsSpeed = 1;
    /// Per second.
    float lerpSpeed = 1;
    Extrapolation extrapolation = Extrapolation::Disabled;
    /// Units a second.
    float extrapolationSpeed = 1;
    /// Looks ahead by the round trip as well.
    bool addPingTime = true;
    /// Earlier received positions that are kept for the estimates.
    int storedPositions = 1;
    /// Lines from the copy to the received position, on the copy's screen.
    bool drawDebugLines = false;

    /// The owner sends its speed and turn speed with the position.
    bool SendsSynchronizedValues() const {
        return extrapolation == Extrapolation::SynchronizedValues ||
               interpolation == Interpolation::SynchronizedValues;
    }
};

/// How a remote copy follows the owner's rotation: a share `lerpSpeed` times the frame time of
/// what is left, each frame.
struct RealtimeTransformRotationSettings {
    bool synchronize = true;
    /// Per second.
    float lerpSpeed = 10;
};

/// How a remote copy follows the owner's scale, in the same way.
struct RealtimeTransformScaleSettings {
    bool synchronize = false;
    /// Per second.
    float lerpSpeed = 10;
};

/// The position of a networked transform: written by the owner, smoothed on a remote copy.
class BrenvoltixRealtimeTransformViewPositionControl {
public:
    /// `clock` gives the network time and the ping; it must outlive the control.
    explicit BrenvoltixRealtimeTransformViewPositionControl(
        const RealtimeTransformPositionSettings& model,
        const RealtimeClock& clock = RealtimeClock::Network())
        : m_Model(model), clock_(clock) {}

    const RealtimeTransformPositionSettings& m_Model;
    /// Not used.
    float m_CurrentSpeed = 0;
    /// Network time of the last write or read, in seconds.
    double m_LastSerializeTime = 0;
    /// Not used.
    double m_LastSerializeReadTime = 0;
    /// Sent by the owner for the synchronised-values options, in units a second.
    Vec3 m_SynchronizedSpeed{0};
    /// Likewise, in degrees a second about the vertical.
    float m_SynchronizedTurnSpeed = 0;
    /// The last position written or received.
    Vec3 m_NetworkPosition{0};
    /// Earlier received positions, oldest first.
    std::deque<Vec3> m_OldNetworkPositions;
    /// The copy has snapped since the last update (disabled interpolation).
    bool m_UpdatedPositionAfterOnSerialize = true;
    /// One teleport is allowed since the last received update.
    bool canTeleportIfRequired = false;

    /// Where a remote copy at `current` goes this frame, `deltaSeconds` long.
    Vec3 UpdatePosition(Vec3 current, float deltaSeconds);
    Vec3 GetNetworkPosition() const { return m_NetworkPosition; }
    /// The network position when none is stored.
    Vec3 GetOldestStoredNetworkPosition() const;
    /// How far the owner has probably moved since its last update.
    Vec3 GetExtrapolatedPositionOffset() const;
    /// What the owner sends with its position.
    void SetSynchronizedValues(Vec3 speed, float turnSpeed);
    /// Writes `currentPosition` on the owner, or reads the owner's position on a copy.
    void OnRealtimeSerializeView(Vec3 currentPosition, RealtimeStream& stream,
                                 const RealtimeViewInfo& info);
    void SerializeData(Vec3 currentPosition, RealtimeStream& stream, const RealtimeViewInfo& info);
    /// False, with nothing changed, when the stream does not hold what the settings ask for.
    bool DeserializeData(RealtimeStream& stream, const RealtimeViewInfo& info);

private:
    /// Units a second at which the stored positions show the owner moving.
    float EstimatedSpeed() const;

    const RealtimeClock& clock_;
};

/// The rotation of a networked transform.
class RealtimeTransformRotationControl {
public:
    explicit RealtimeTransformRotationControl(const RealtimeTransformRotationSettings& model)
        : m_Model(model) {}

    const RealtimeTransformRotationSettings& m_Model;
    Quat m_NetworkRotation = kNoRotation;

    /// Where a remote copy at `current` turns this frame.
    Quat GetRotation(Quat current, float deltaSeconds) const;
    Quat GetNetworkRotation() const { return m_NetworkRotation; }
    /// A rotation of zero length is refused, leaving the last.
    bool OnRealtimeSerializeView(Quat currentRotation, RealtimeStream& stream);
};

/// The scale of a networked transform.
class RealtimeTransformScaleControl {
public:
    explicit RealtimeTransformScaleControl(const RealtimeTransformScaleSettings& model)
        : m_Model(model) {}

    const RealtimeTransformScaleSettings& m_Model;
    Vec3 m_NetworkScale{1};

    Vec3 GetScale(Vec3 current, float deltaSeconds) const;
    Vec3 GetNetworkScale() const { return m_NetworkScale; }
    bool OnRealtimeSerializeView(Vec3 currentScale, RealtimeStream& stream);
};

/// Keeps an object's local position, rotation and scale in step between the device that owns its
/// network view and the others. Needs a `GameEngineRealtimeView` on the same node, made first; it
/// adds itself to the view's observed components.
class BrenvoltixRealtimeTransformView : public Component, public IRealtimeObservable {
public:
    explicit BrenvoltixRealtimeTransformView(RealtimeTransformPositionSettings position = {},
                                             RealtimeTransformRotationSettings rotation = {},
                                             RealtimeTransformScaleSettings scale = {},
                                             const RealtimeClock& clock = RealtimeClock::Network())
        : m_PositionModel(position),
          m_RotationModel(rotation),
          m_ScaleModel(scale),
          clock_(clock) {}

    RealtimeTransformPositionSettings m_PositionModel;
    RealtimeTransformRotationSettings m_RotationModel;
    RealtimeTransformScaleSettings m_ScaleModel;
    std::optional<BrenvoltixRealtimeTransformViewPositionControl> m_PositionControl;
    std::optional<RealtimeTransformRotationControl> m_RotationControl;
    std::optional<RealtimeTransformScaleControl> m_ScaleControl;
    Handle<GameEngineRealtimeView> m_RealtimeView;
    /// An update has arrived.
    bool m_ReceivedNetworkUpdate = false;
    /// The next received update snaps.
    bool m_firstTake = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    /// The owner's speed and turn speed, for the synchronised-values options.
    void SetSynchronizedValues(Vec3 speed, float turnSpeed);
    void OnRealtimeSerializeView(RealtimeStream& stream, const RealtimeViewInfo& info) override;

private:
    /// The view exists, belongs to another device, and the client is connected.
    bool IsRemoteCopy() const;
    void NoteDebugLines();
    void DrawDebugLines(OverlayList& list) const;

    struct DebugLine {
        Vec3 from;
        Vec3 to;
        bool red;
    };

    const RealtimeClock& clock_;
    std::vector<DebugLine> debugLines_;
    bool drawing_ = false;
};

}  // namespace dravelin
