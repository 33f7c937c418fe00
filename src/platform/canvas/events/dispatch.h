#pragma once

#include <vector>

#include "platform/scene/node.h"

namespace dravelin {

/// Calls every running `Listener` on the node, which may be null. One that an earlier call has
/// stopped is left out.
template <class Listener, class Call>
void TellListeners(const Node* node, Call call) {
    if (!node) return;
    std::vector<Component*> components;
    for (const auto& component : node->Components()) components.push_back(component.get());
    for (Component* component : components) {
        auto* listener = component->IsRunning() ? dynamic_cast<Listener*>(component) : nullptr;
        if (listener) call(*listener);
    }
}

/// The nearest node, on or above this one, with a running `Listener`.
template <class Listener>
Node* FindListening(Node* node) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            if (component->IsRunning() && dynamic_cast<Listener*>(component.get())) return node;
        }
    }
    return nullptr;
}

}  // namespace dravelin
