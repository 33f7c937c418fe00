/*
 * Connects a list of channels to nodes and value setters. Bind resolves each channel to a link and
 * records the bind pose of nodes it has not met before; Blend and Apply then walk the links, so
 * entry i of a pose belongs to channel i. Apply works from the recorded bind pose and not from the
 * current one, so repeated calls don't add up.
 */
#include "platform/animation/rig.h"

#include "platform/formats/log.h"

namespace dravelin {
namespace {

Node* FindTarget(Node& root, const std::string& target) {
    if (target == ".") return &root;
    const bool isPath = target.find('/') != std::string::npos;
    return isPath ? root.FindChild(target) : root.FindDescendant(target);
}

Quat UnpackRotation(Vec4 packed) {
    // Blending table rows shortens a quaternion, so it is brought back to unit length before use.
    const Vec4 unit = glm::normalize(packed);
    return {unit.w, unit.x, unit.y, unit.z};
}

}  // namespace

void Rig::BindValue(std::string name, const Owner& owner, std::function<void(float)> set,
                    float rest) {
    const std::size_t known = FindValue(name);
    // Binding a known name again reuses its place, so the indexes held by links_ stay right.
    Value& value = known == kMissing ? values_.emplace_back() : values_[known];
    value = {std::move(name), owner.GetLife(), std::move(set), rest};
}

void Rig::Bind(Node& root, std::span<const ClipChannel> channels) {
    // Bones that remain keep their recorded bind pose. Recording it afresh could take a pose in
    // mid-animation for the bind pose. Erasing shifts indexes, which is why all links are rebuilt
    // below.
    std::erase_if(bones_,
                  [&root](const Bone& bone) { return !bone.node || !bone.node->IsWithin(root); });
    links_.clear();
    rest_.clear();
    for (const auto& [target, kind] : channels) {
        const Link link{kind,
                        kind == ChannelKind::Value ? FindValue(target) : FindBone(root, target)};
        if (link.index == kMissing) LogWarning("Rig: {} has no \"{}\" to move", root.name, target);
        // A missing target still gets a link, or later channels would no longer line up with their
        // pose entries.
        links_.push_back(link);
        rest_.push_back(RestOf(link));
    }
}

std::size_t Rig::FindBone(Node& root, const std::string& target) {
    Node* node = FindTarget(root, target);
    if (!node) return kMissing;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].node.Get() == node) return i;
    }
    bones_.push_back({node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
    return bones_.size() - 1;
}

std::size_t Rig::FindValue(const std::string& name) const {
    const auto found = std::ranges::find(values_, name, &Value::name);
    return found == values_.end() ? kMissing : static_cast<std::size_t>(found - values_.begin());
}

Vec4 Rig::RestOf(Link link) const {
    if (link.kind == ChannelKind::Value && link.index != kMissing) {
        return {values_[link.index].rest, 0, 0, 0};
    }
    // The fourth number makes a rotation the identity quaternion, (0, 0, 0, 1).
    return {NeutralValue(link.kind), link.kind == ChannelKind::Rotation ? 1 : 0};
}

void Rig::Blend(RigPose& pose, const RigPose& target, float weight) const {
    for (std::size_t i = 0; i < links_.size(); ++i) {
        if (links_[i].kind == ChannelKind::Rotation) {
            // Flips the target if it lies on the far side, so the blend takes the short way and
            // can't pass through zero.
            const Vec4 nearer = glm::dot(pose[i], target[i]) < 0 ? -target[i] : target[i];
            pose[i] = glm::normalize(Lerp(pose[i], nearer, weight));
        } else {
            pose[i] = Lerp(pose[i], target[i], weight);
        }
    }
}

void Rig::Apply(const RigPose& pose) const {
    for (std::size_t i = 0; i < links_.size(); ++i) {
        const auto [kind, index] = links_[i];
        if (index == kMissing) continue;
        if (kind == ChannelKind::Value) {
            // The setter is called only while its owner lives, as it may reach into it.
            if (values_[index].owner) values_[index].set(pose[i].x);
            continue;
        }
        const Bone& bone = bones_[index];
        Node* node = bone.node.Get();
        if (!node) continue;
        if (kind == ChannelKind::Rotation) {
            // Multiplying on the right turns about the node's own axes, after the bind rotation.
            node->SetLocalRotation(bone.rotation * UnpackRotation(pose[i]));
        } else if (kind == ChannelKind::Position) {
            node->SetLocalPosition(bone.position + Vec3(pose[i]));
        } else {
            node->SetLocalScale(bone.scale * Vec3(pose[i]));
        }
    }
}

// Puts back nodes only; bound values keep what they were last given.
void Rig::RestoreBindPose() const {
    for (const Bone& bone : bones_) {
        if (!bone.node) continue;
        bone.node->SetLocalPosition(bone.position);
        bone.node->SetLocalRotation(bone.rotation);
        bone.node->SetLocalScale(bone.scale);
    }
}

}  // namespace dravelin
