#pragma once

#include <cstdint>
#include <string_view>

#include "platform/scene/owner.h"

namespace dravelin {

class Node;
enum class Keep;

/// Behaviour on a node, made with `Node::Add`. Do set-up that needs the node in `OnCreate`: the
/// constructor runs before the component has one.
///
/// A component *runs* while it is created, enabled and its node is active in the hierarchy. Its
/// tasks stop when its node turns inactive; its delayed calls and subscriptions go on.
class Component : public Owner {
public:
    /// Shadow this to move a type's hooks before (lower) or after those of other types. Within one
    /// order, hooks run in the order in which the components were added.
    static constexpr int kOrder = 0;

    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return running_; }

    /// Runs the creation hook now, should an enclosing `Build` still be holding it back.
    void CreateNow();
    /// Removes this component alone. Its memory stays valid until the end of the frame.
    void Destroy();

    // Hooks, in the order of a component's life.

    /// Once, also on an inactive node: inside `Node::Add`, or at the end of the enclosing `Build`.
    virtual void OnCreate() {}
    /// Whenever it begins to run.
    virtual void OnEnable() {}
    /// Once, before its first physics-step, frame or late-frame hook.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// After every frame hook, task and animation of the frame.
    virtual void OnLateFrame() {}
    /// Whenever it stops running, destruction included.
    virtual void OnDisable() {}
    /// Handles to it and to the nodes destroyed with it are still valid here, and empty afterwards.
    virtual void OnDestroy() {}

    // Notices, to every created component whether or not it runs.

    /// The node or one of its ancestors was given another parent.
    virtual void OnParentChanged(Keep /*kept*/) {}
    /// A child was added, removed or moved among its siblings.
    virtual void OnChildrenChanged() {}
    /// From `Engine::Broadcast`, on active nodes only.
    virtual void OnMessage(std::string_view /*name*/) {}
    /// The application went into the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// Before anything is destroyed at the end of the run.
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class SceneGraph;

    void Create();
    void UpdateRunning();
    void Retire();

    Node* node_ = nullptr;
    std::uint64_t serial_ = 0;
    int order_ = 0;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool creating_ = false;
    bool running_ = false;
    bool hadFirstFrame_ = false;
    bool destroying_ = false;
};

namespace detail {

enum Hook : std::uint8_t { kPhysicsStepHook = 1, kFrameHook = 2, kLateFrameHook = 4 };

template <class Member>
concept NotOverridden = std::same_as<Member, void (Component::*)()>;

/// The per-frame hooks that `T` overrides, so that the loop never visits the many that have none.
template <class T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = kPhysicsStepHook | kFrameHook | kLateFrameHook;
    if constexpr (requires { requires NotOverridden<decltype(&T::OnPhysicsStep)>; }) {
        hooks ^= kPhysicsStepHook;
    }
    if constexpr (requires { requires NotOverridden<decltype(&T::OnFrame)>; }) hooks ^= kFrameHook;
    if constexpr (requires { requires NotOverridden<decltype(&T::OnLateFrame)>; }) {
        hooks ^= kLateFrameHook;
    }
    return hooks;
}

}  // namespace detail
}  // namespace dravelin
