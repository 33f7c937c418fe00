#pragma once

#include <string>
#include <vector>

#include "platform/math/math.h"

namespace dravelin {

/// The first three are relative to a node's bind pose, the pose that it had when it was bound.
enum class ChannelKind {
    Rotation,  ///< pitch, yaw and roll in degrees, about the node's own axes
    Position,  ///< an offset along the parent's axes
    Scale,     ///< a factor for each axis
    Value,     ///< a number that `Rig::BindValue` leads to a component
};

/// One thing that a clip can move.
struct ClipChannel {
    /// The name of a node anywhere below the animated one, a path as "Panel/Title", "." for the
    /// animated node itself; or the name of a value.
    std::string target;
    ChannelKind kind = ChannelKind::Rotation;

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm, there is no 0 in a defaulted comparison
    auto operator<=>(const ClipChannel&) const = default;
};

/// One entry for each channel of a list. Rotations are quaternions here, of any length.
using RigPose = std::vector<Vec4>;

/// The same channel on the other side of the body: "Left" and "Right" swap in a node's name.
ClipChannel MirrorChannel(ClipChannel channel);

/// The value of a key, reflected from left to right, which is along x.
Vec3 MirrorValue(ChannelKind kind, Vec3 value);

/// The value of a key that leaves a node in its bind pose.
inline Vec3 NeutralValue(ChannelKind kind) { return Vec3(kind == ChannelKind::Scale ? 1 : 0); }

}  // namespace dravelin
