/*
 * Keeps the scene's tree: links, active flags, destruction and cached world poses. A parent owns
 * its children through plain pointers, and Destroy hands a detached node to the scene graph, which
 * holds it until it is freed. Changes to the tree first bring links and flags up to date and then
 * call hooks, since a hook may change the tree again.
 */
#include "platform/scene/node.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "platform/formats/log.h"
#include "platform/scene/scene_graph.h"

namespace dravelin {

Node::~Node() {
    for (Node* child : children_) std::default_delete<Node>()(child);
}

// Tree

Node& Node::AddChild(std::string childName) {
    Node& child = *std::make_unique<Node>(Key()).release();
    child.name = std::move(childName);
    child.layer = layer;
    child.activeInHierarchy_ = activeInHierarchy_;
    child.LinkTo(*this);
    // A child added below a node whose life has ended is still linked and returned, but handles to
    // it read empty.
    if (!IsAlive()) child.EndLife();
    NotifyChildrenChanged();
    return child;
}

void Node::LinkTo(Node& parent) {
    parent_ = &parent;
    parent.children_.push_back(this);
}

void Node::Detach() {
    std::erase(parent_->children_, this);
    parent_ = nullptr;
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& to = parent ? *parent : Engine::Get<SceneGraph>().Root();
    if (destroying_ || &to == parent_) return;
    if (to.IsWithin(*this) || !to.IsAlive()) {
        return LogError("Node: cannot move '{}' below '{}'", name, to.name);
    }

    // Worked out while the old parent is still linked, because the world pose is read through it.
    // Without rotation, a node at x = 5 moved below a parent at x = 2 with scale 2 gets local x
    // 1.5, and a scale of 1 becomes 0.5.
    if (keep == Keep::WorldPose) {
        localPosition_ = to.ToLocal(Position());
        localRotation_ = glm::conjugate(to.Rotation()) * Rotation();
        const Vec3 parentScale = to.Scale();
        // A parent with a zero scale on some axis cannot be divided by, so the local scale then
        // stays as it is.
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale_ = Scale() / parentScale;
    }
    Node& from = *parent_;
    Detach();
    LinkTo(to);
    MarkMoved();

    UpdateActive();
    from.NotifyChildrenChanged();
    to.NotifyChildrenChanged();
    for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (component->created_ && !component->destroying_) component->OnParentChanged(keep);
    }
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The index counts places after the node has been taken out: in A B C D, moving A to 2 gives B
    // C A D. The upper limit is therefore the end of the shortened list.
    index = std::clamp(index, 0, parent_->ChildCount() - 1);
    if (siblings[index] == this) return;
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
    parent_->NotifyChildrenChanged();
}

void Node::NotifyChildrenChanged() {
    // By index, because a component may add another.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& component = *components_[i];
        if (component.created_ && !component.destroying_) component.OnChildrenChanged();
    }
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Node* Node::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    // For "arm/hand" this looks up "arm" and leaves "hand" to the child. Only the first child of
    // that name is followed, even if a later namesake has the rest of the path.
    const auto child = std::ranges::find(children_, path.substr(0, slash), &Node::name);
    if (child == children_.end()) return nullptr;
    return slash == path.npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Node* Node::FindDescendant(std::string_view wanted) const {
    for (Node* child : children_) {
        if (child->name == wanted) return child;
        if (Node* found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

// Life

void Node::SetActive(bool active) {
    if (active == activeSelf_ || !IsAlive()) return;
    activeSelf_ = active;
    UpdateActive();
}

void Node::UpdateActive() {
    if (activeInHierarchy_ == (activeSelf_ && parent_->activeInHierarchy_)) return;

    // Every flag is right before the first hook runs, and a hook may change the tree.
    std::vector<Component*> affected;
    // Parents must be visited before their children, since each flag is computed from the parent's
    // new one.
    ForEachInTree(Search::IncludeInactive, [&affected](Node& node) {
        const bool active = node.activeSelf_ && node.parent_->activeInHierarchy_;
        if (active == std::exchange(node.activeInHierarchy_, active)) return;
        for (const auto& component : node.components_) {
            if (!active) component->StopTasks();
            affected.push_back(component.get());
        }
    });
    for (Component* component : affected) component->UpdateRunning();
}

void Node::KeepAcrossScenes() {
    if (Node* parent = Parent()) return parent->KeepAcrossScenes();
    keptAcrossScenes_ = true;
}

void Node::Destroy() {
    if (destroying_ || !IsAlive()) return;
    destroying_ = true;

    // A hook may add components below, which must be retired too.
    for (bool again = true; again;) {
        // Repeats until a pass finds nothing new. If an OnDestroy hook adds a component, the
        // second pass retires it and the third ends the loop.
        again = false;
        for (Component* component : GetAllInChildren<Component>(Search::IncludeInactive)) {
            again |= !component->destroying_;
            component->Retire();
        }
    }
    // Lives end only after all the hooks have run, so that handles within the tree still work
    // inside them.
    ForEachInTree(Search::IncludeInactive, [](Node& node) {
        node.destroying_ = true;
        node.activeInHierarchy_ = false;
        node.EndLife();
        for (const auto& component : node.components_) component->EndLife();
    });

    Node& parent = *parent_;
    // The parent must let go before Bury takes ownership, or both would delete the node.
    Detach();
    Engine::Get<SceneGraph>().Bury(std::unique_ptr<Node>(this));
    parent.NotifyChildrenChanged();
}

void Node::DestroyChildren() {
    // Walks a copy, because each Destroy erases the child from children_.
    for (Node* child : std::vector(children_)) child->Destroy();
}

void Node::Attach(std::unique_ptr<Component> component, int order, std::uint8_t hooks) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    added.order_ = order;
    added.hooks_ = hooks;
    if (IsAlive()) return Engine::Get<SceneGraph>().Admit(added);
    // On a node whose life has ended the component is kept but never created, as Create returns
    // early on this flag.
    added.destroying_ = true;
    added.EndLife();
}

// Pose

void Node::MarkTreeMoved() {
    moved_ = true;
    for (Node* child : children_) child->MarkMoved();
}

void Node::UpdateWorldPose() const {
    worldMatrix_ = ComposeMatrix(localPosition_, localRotation_, localScale_);
    worldRotation_ = localRotation_;
    if (const Node* parent = Parent()) {
        worldMatrix_ = parent->WorldMatrix() * worldMatrix_;
        // Reads the parent's field directly, so the call of WorldMatrix above, which brings the
        // parent's pose up to date, has to come first.
        worldRotation_ = parent->worldRotation_ * localRotation_;
    }
    ++poseVersion_;
    moved_ = false;
}

// Multiplies axis by axis up the tree and leaves rotation out: 2 below a parent of 3 gives 6.
Vec3 Node::Scale() const { return Parent() ? parent_->Scale() * localScale_ : localScale_; }

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // The conjugate of a unit quaternion is its inverse, so this solves parent * local = rotation.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(Parent() ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation)
                              : rotation);
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    const glm::mat3 axes(WorldMatrix());
    // A node scaled to nothing has no inside to speak of.
    if (glm::determinant(axes) == 0) return Vec3(0);
    return glm::inverse(axes) * (worldPoint - Position());
}

}  // namespace dravelin
