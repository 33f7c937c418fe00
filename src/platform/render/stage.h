#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace dravelin {

/// The running components of one kind, in the order in which they began to run.
template <class T>
struct Stage : Service {
    std::vector<T*> running;
};

template <class T>
const std::vector<T*>& AllRunning() {
    return Engine::Get<Stage<T>>().running;
}

/// Makes a `T` one of `AllRunning<T>()` while it runs, so that drawing never searches the scene.
/// Whoever overrides either hook calls this one too.
template <class T>
class Staged : public Component {
public:
    void OnEnable() override { Engine::Get<Stage<T>>().running.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(Engine::Get<Stage<T>>().running, this); }
};

}  // namespace dravelin
