/*
 * Creates components, runs their hooks in order and frees what was destroyed in a separate, later
 * step. Admit creates a component at once or leaves it to the enclosing build. Once it awaits its
 * first frame, RunFirstFrameHooks starts it and, if it has per-frame hooks, files it in the sorted
 * list that RunHooks walks.
 */
#include "platform/scene/scene_graph.h"

#include <algorithm>
#include <tuple>

namespace dravelin {

SceneGraph::SceneGraph() : root_(std::make_unique<Node>(Node::Key())) {}

// Equal orders fall back to the serial, so such components run as they were admitted: (0, 7) comes
// before (0, 9), and both before (5, 2).
bool SceneGraph::RunsEarlier(const Component* a, const Component* b) {
    return std::tie(a->order_, a->serial_) < std::tie(b->order_, b->serial_);
}

void SceneGraph::WithHeld(Components* held, const std::function<void()>& work) {
    struct Restore {
        Components*& current;
        Components* outer;
        // Runs even when `work` throws, so that held_ never keeps pointing to a list that is gone.
        ~Restore() { current = outer; }
    } restore{held_, std::exchange(held_, held)};
    work();
}

void SceneGraph::Build(const std::function<void()>& build) {
    Components held;
    WithHeld(&held, build);
    std::ranges::sort(held, RunsEarlier);
    // What a creation hook adds is created at once, even when this build lies inside another.
    WithHeld(nullptr, [&held] {
        for (Component* component : held) component->Create();
    });
}

void SceneGraph::CreateNow(Component& component) {
    WithHeld(nullptr, [&component] { component.Create(); });
}

void SceneGraph::Admit(Component& component) {
    component.serial_ = ++lastSerial_;
    if (held_) return held_->push_back(&component);
    component.Create();
}

void SceneGraph::RunFirstFrameHooks() {
    while (!awaitingFirstFrame_.empty()) {
        // Takes the whole batch, because a hook may bring in more components. Those land in the
        // emptied list and start in the next round.
        Components starting = std::exchange(awaitingFirstFrame_, {});
        std::ranges::sort(starting, RunsEarlier);
        for (Component* component : starting) {
            if (!component->running_ || component->hadFirstFrame_) continue;
            // Set before the hook runs, so that a component listed twice is still started once.
            component->hadFirstFrame_ = true;
            if (component->hooks_) {
                stepped_.insert(std::ranges::upper_bound(stepped_, component, RunsEarlier),
                                component);
            }
            component->OnFirstFrame();
        }
    }
}

void SceneGraph::RunHooks(detail::Hook hook, void (Component::*call)()) {
    // Only this call inserts into stepped_. Components that a hook below brings in wait for the
    // next run and leave the loop's iterators valid.
    RunFirstFrameHooks();
    for (Component* component : stepped_) {
        if (component->running_ && (component->hooks_ & hook)) (component->*call)();
    }
}

void SceneGraph::Notify(Search search, const std::function<void(Component&)>& notify) {
    // A snapshot, so that `notify` may change the tree. Components destroyed along the way fail
    // the IsAlive test.
    Components components = root_->GetAllInChildren<Component>(search);
    std::ranges::sort(components, RunsEarlier);
    for (Component* component : components) {
        if (component->created_ && component->IsAlive()) notify(*component);
    }
}

void SceneGraph::DestroyUnkeptNodes() {
    // A destruction hook may make or move nodes, so look again after each one.
    const auto& tops = root_->children_;
    while (true) {
        const auto unkept = std::ranges::find(tops, false, &Node::keptAcrossScenes_);
        if (unkept == tops.end()) return;
        (*unkept)->Destroy();
    }
}

void SceneGraph::DestroyAllNodes() {
    // The scene goes first, while the managers that it relies on are still there.
    while (root_->ChildCount() > 0) {
        DestroyUnkeptNodes();
        // Only kept nodes are left here. After each one the unkept are cleared again, since its
        // hooks may have made some.
        if (root_->ChildCount() > 0) root_->children_.back()->Destroy();
    }
}

void SceneGraph::FreeDestroyed() {
    while (!deadNodes_.empty() || !deadComponents_.empty()) {
        const auto isDead = [](const Component* component) { return !component->IsAlive(); };
        // Both lists hold plain pointers, so the dead must leave them before their memory goes.
        std::erase_if(stepped_, isDead);
        std::erase_if(awaitingFirstFrame_, isDead);
        // Taken out first, because a destructor may destroy more.
        const auto nodes = std::exchange(deadNodes_, {});
        // Both locals are freed at the end of the pass, components before nodes.
        const auto components = std::exchange(deadComponents_, {});
    }
}

}  // namespace dravelin
