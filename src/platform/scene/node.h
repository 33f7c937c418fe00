#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

/// Whether a search below a node enters inactive nodes.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when a node gets another parent.
enum class Keep { LocalPose, WorldPose };

/// A named place in the scene's tree. It owns its children and its components; make one with
/// `AddChild`, or with `CreateNode` or `Build` of scene.h.
class Node : public Owner {
    struct Key {};

public:
    explicit Node(Key) {}
    ~Node();

    std::string name;
    std::string tag;
    /// 0 to 31. Cameras and colliders choose by layer; a new child takes its parent's.
    int layer = 0;

    // Tree

    /// Null for a node at the top of the scene.
    Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Adding, moving or destroying a child invalidates this view.
    std::span<Node* const> Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    Node& AddChild(std::string childName);
    /// Makes it the last child of `parent`, or a top node for null. A move into its own subtree is
    /// refused.
    void SetParent(Node* parent, Keep keep = Keep::LocalPose);
    int SiblingIndex() const;
    /// Clamps `index`.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(INT32_MAX); }
    /// True for `ancestor` itself too.
    bool IsWithin(const Node& ancestor) const;
    /// Follows a path of child names, as "Panel/Title", active or not.
    Node* FindChild(std::string_view path) const;
    /// The first node of that name anywhere below, depth first, active or not.
    Node* FindDescendant(std::string_view wanted) const;
    /// Visits this node and everything below it, parents first. `visit` must not change the tree.
    template <class Visit>
    void ForEachInTree(Search search, Visit&& visit) {
        if (search == Search::ActiveOnly && !activeInHierarchy_) return;
        visit(*this);
        for (Node* child : children_) child->ForEachInTree(search, visit);
    }

    // Life

    bool IsActiveSelf() const { return activeSelf_; }
    bool IsActive() const { return activeInHierarchy_; }
    void SetActive(bool active);
    /// Keeps the top node above this one, with all below it, when another scene is loaded.
    void KeepAcrossScenes();
    /// Runs the disable and destruction hooks of the whole subtree and takes it out of the scene at
    /// once. Its memory stays valid until the end of the frame. A second call does nothing.
    void Destroy();
    void DestroyChildren();

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), T::kOrder, detail::HooksOf<T>());
        return added;
    }
    /// The first component that is a `T`, which may also be an interface.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// On this node or the nearest ancestor.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->parent_) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }
    /// On this node or below, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (search == Search::ActiveOnly && !activeInHierarchy_) return nullptr;
        if (T* found = Get<T>()) return found;
        for (const Node* child : children_) {
            if (T* found = child->GetInChildren<T>(search)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) {
        std::vector<T*> all;
        ForEachInTree(search, [&all](Node& node) {
            for (const auto& component : node.components_) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components_; }

    // Pose relative to the parent

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position) {
        localPosition_ = position;
        MarkMoved();
    }
    void SetLocalRotation(Quat rotation) {
        localRotation_ = rotation;
        MarkMoved();
    }
    /// A negative part mirrors.
    void SetLocalScale(Vec3 scale) {
        localScale_ = scale;
        MarkMoved();
    }

    // Pose in the world, valid on inactive nodes too

    const Mat4& WorldMatrix() const {
        if (moved_) UpdateWorldPose();
        return worldMatrix_;
    }
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const {
        if (moved_) UpdateWorldPose();
        return worldRotation_;
    }
    /// The product of the scales down to this node: exact unless a stretched parent turns it.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    /// Differs from an earlier reading when the pose of this node or an ancestor was set since.
    std::uint32_t PoseVersion() const {
        if (moved_) UpdateWorldPose();
        return poseVersion_;
    }

private:
    friend class Component;
    friend class SceneGraph;

    void Attach(std::unique_ptr<Component> component, int order, std::uint8_t hooks);
    void LinkTo(Node& parent);
    void Detach();
    void UpdateActive();
    void NotifyChildrenChanged();
    void MarkMoved() {
        if (!moved_) MarkTreeMoved();
    }
    void MarkTreeMoved();
    void UpdateWorldPose() const;

    // Null for the scene's hidden root and for the top of a destroyed subtree.
    Node* parent_ = nullptr;
    // Owned. Plain pointers, so that Children() can lend them out.
    std::vector<Node*> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable Mat4 worldMatrix_{1};
    mutable Quat worldRotation_{1, 0, 0, 0};
    mutable std::uint32_t poseVersion_ = 0;
    // When set on a node, it is set on everything below.
    mutable bool moved_ = true;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossScenes_ = false;
    bool destroying_ = false;
};

}  // namespace dravelin
