#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/animation/channel.h"
#include "platform/scene/node.h"

namespace dravelin {

/// Leads a list of channels to the nodes and component values that they move.
class Rig {
public:
    /// Sends the value channel `name` to `set` for as long as `owner` lives; `rest` is its value in
    /// clips that do not key it. Takes effect with the next `Bind`. `set` must only set the value.
    void BindValue(std::string name, const Owner& owner, std::function<void(float)> set,
                   float rest);

    /// Finds the channels' nodes at and below `root`, active or not, and warns of what is missing.
    /// A node's bind pose is the pose it had when it was first found: binding again in the middle
    /// of a motion does not change it.
    void Bind(Node& root, std::span<const ClipChannel> channels);

    /// The pose in which every channel rests.
    const RigPose& Rest() const { return rest_; }
    /// Moves `pose` by the share `weight` of the way to `target`.
    void Blend(RigPose& pose, const RigPose& target, float weight) const;
    /// Skips targets that have been destroyed.
    void Apply(const RigPose& pose) const;
    /// Puts every bound node back whole, the properties that no channel moves included.
    void RestoreBindPose() const;

private:
    struct Bone {
        Handle<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Value {
        std::string name;
        Life owner;
        std::function<void(float)> set;
        float rest;
    };
    struct Link {
        ChannelKind kind;
        /// Into `values_` for a value, otherwise into `bones_`.
        std::size_t index;
    };
    static constexpr std::size_t kMissing = SIZE_MAX;

    std::size_t FindBone(Node& root, const std::string& target);
    std::size_t FindValue(const std::string& name) const;
    Vec4 RestOf(Link link) const;

    std::vector<Bone> bones_;
    std::vector<Value> values_;
    std::vector<Link> links_;
    RigPose rest_;
};

}  // namespace dravelin
