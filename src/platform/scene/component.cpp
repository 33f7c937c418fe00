/*
 * Decides when a component runs: each change of a condition ends in UpdateRunning, which calls a
 * hook only if the outcome differs.
 */
#include "platform/scene/component.h"

#include <algorithm>

#include "platform/scene/scene_graph.h"

namespace dravelin {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    UpdateRunning();
}

void Component::CreateNow() { Engine::Get<SceneGraph>().CreateNow(*this); }

void Component::Create() {
    if (created_ || destroying_) return;
    created_ = true;
    creating_ = true;
    OnCreate();
    creating_ = false;
    UpdateRunning();
}

void Component::UpdateRunning() {
    const bool shouldRun = created_ && !creating_ && !destroying_ && enabled_ && node_->IsActive();
    if (shouldRun == running_) return;
    // Stored before the hook, so that a hook which calls SetEnabled is compared with the new
    // state.
    running_ = shouldRun;
    if (!running_) return OnDisable();
    if (!hadFirstFrame_) Engine::Get<SceneGraph>().AwaitFirstFrame(*this);
    OnEnable();
}

void Component::Retire() {
    if (destroying_) return;
    destroying_ = true;
    UpdateRunning();
    if (created_) OnDestroy();
}

void Component::Destroy() {
    if (destroying_) return;
    Retire();
    // Only after Retire, whose OnDisable and OnDestroy hooks still find valid handles.
    EndLife();

    auto& siblings = node_->components_;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    Engine::Get<SceneGraph>().Bury(std::move(*self));
    siblings.erase(self);
}

}  // namespace dravelin
