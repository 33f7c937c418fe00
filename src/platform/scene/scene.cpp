/*
 * Offers free functions over the engine's scene graph, and keeps templates by name in a service of
 * their own. Instantiating by name looks up the fill function and runs it on a fresh node inside a
 * build, so the creation hooks wait until the fill returns.
 */
#include "platform/scene/scene.h"

#include <map>

#include "platform/scene/scene_graph.h"

namespace dravelin {
namespace {

struct Templates : Service {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, Template, std::less<>> byName;
};

Node* FindActiveBelow(const Node& parent, std::string_view name) {
    for (Node* child : parent.Children()) {
        // An inactive child hides its whole subtree from the search.
        if (!child->IsActive()) continue;
        if (child->name == name) return child;
        if (Node* found = FindActiveBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Node& SceneRoot() { return Engine::Get<SceneGraph>().Root(); }

Node& CreateNode(std::string name, Node* parent) {
    return (parent ? *parent : SceneRoot()).AddChild(std::move(name));
}

void Build(const std::function<void()>& build) { Engine::Get<SceneGraph>().Build(build); }

Node& Instantiate(const Template& fill, std::string name, Node* parent) {
    Node& node = CreateNode(std::move(name), parent);
    Build([&] { fill(node); });
    return node;
}

void RegisterTemplate(std::string name, Template fill) {
    // Registering a name again replaces its template.
    Engine::Get<Templates>().byName[std::move(name)] = std::move(fill);
}

Node* InstantiateByName(std::string_view name, Node* parent) {
    const auto& templates = Engine::Get<Templates>().byName;
    const auto found = templates.find(name);
    if (found == templates.end()) return nullptr;
    return &Instantiate(found->second, found->first + "(Clone)", parent);
}

Node* FindNode(std::string_view name) { return FindActiveBelow(SceneRoot(), name); }

}  // namespace dravelin
