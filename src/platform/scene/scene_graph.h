#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/node.h"

namespace dravelin {

/// Owns the tree of nodes, calls the components' hooks in their order, and frees what was
/// destroyed. The game reaches it through scene.h and `Node`.
class SceneGraph : public Service {
public:
    SceneGraph();

    Node& Root() { return *root_; }

    // Creation

    void Build(const std::function<void()>& build);
    /// Creates it now, or when the enclosing build ends.
    void Admit(Component& component);
    void CreateNow(Component& component);
    void AwaitFirstFrame(Component& component) { awaitingFirstFrame_.push_back(&component); }

    // The frame

    void RunPhysicsStepHooks() { RunHooks(detail::kPhysicsStepHook, &Component::OnPhysicsStep); }
    void RunFrameHooks() { RunHooks(detail::kFrameHook, &Component::OnFrame); }
    void RunLateFrameHooks() { RunHooks(detail::kLateFrameHook, &Component::OnLateFrame); }
    void RunFirstFrameHooks();
    /// Visits the created components, in the order of their hooks.
    void Notify(Search search, const std::function<void(Component&)>& notify);

    // Destruction

    void DestroyUnkeptNodes();
    void DestroyAllNodes();
    void Bury(std::unique_ptr<Node> node) { deadNodes_.push_back(std::move(node)); }
    void Bury(std::unique_ptr<Component> dead) { deadComponents_.push_back(std::move(dead)); }
    void FreeDestroyed();

private:
    using Components = std::vector<Component*>;

    static bool RunsEarlier(const Component* a, const Component* b);
    void WithHeld(Components* held, const std::function<void()>& work);
    void RunHooks(detail::Hook hook, void (Component::*call)());

    std::unique_ptr<Node> root_;
    std::uint64_t lastSerial_ = 0;
    // The components of the innermost build; null outside of one.
    Components* held_ = nullptr;
    Components awaitingFirstFrame_;
    // Those past their first frame that have a per-frame hook, in the order of their hooks.
    Components stepped_;
    std::vector<std::unique_ptr<Node>> deadNodes_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

}  // namespace dravelin
