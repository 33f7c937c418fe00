#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace dravelin {

/// Fills a fresh node with components and children. A copy is made by running it again.
using Template = std::function<void(Node&)>;

/// An empty node, last under `parent` or at the top of the scene.
Node& CreateNode(std::string name, Node* parent = nullptr);

/// Runs `build`, holding back the creation hooks of the components that it adds until it returns.
/// So every hook finds the whole construction in place, with its fields set. Builds may nest: each
/// runs the hooks of its own components.
void Build(const std::function<void()>& build);

/// A new node, filled by `fill` inside a `Build`.
Node& Instantiate(const Template& fill, std::string name, Node* parent = nullptr);

void RegisterTemplate(std::string name, Template fill);

/// A copy of a registered template, named `name` + "(Clone)"; null when there is no such template.
Node* InstantiateByName(std::string_view name, Node* parent = nullptr);

/// The first active node of that name, depth first.
Node* FindNode(std::string_view name);

/// The hidden node above all top nodes, for searches and walks through the whole scene.
Node& SceneRoot();

template <class T>
T* FindComponent(Search search = Search::ActiveOnly) {
    return SceneRoot().GetInChildren<T>(search);
}

template <class T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
    return SceneRoot().GetAllInChildren<T>(search);
}

}  // namespace dravelin
