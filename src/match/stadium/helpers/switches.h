#pragma once

#include <vector>

#include "platform/scene/node.h"

/// Behaviours that switch something on or off as a scene begins.
namespace dravelin {

class SetDeactiveOnAwake : public Component {
public:
    void OnCreate() override { GetNode().SetActive(false); }
};

class SetDeactiveOnStart : public Component {
public:
    void OnFirstFrame() override { GetNode().SetActive(false); }
};

class SetMeshDeactiveOnAwake : public Component {
public:
    void OnCreate() override;
};

/// For nodes that only help while a scene is laid out.
class DestroyIfRuntime : public Component {
public:
    void OnCreate() override { GetNode().Destroy(); }
};

/// Removes its node's mesh colliders.
class ColliderRemover : public Component {
public:
    void OnFirstFrame() override;
};

/// Leaves a random few of its targets active.
class RandomObjectEnabler : public Component {
public:
    std::vector<Node*> targetObjects;
    /// Both included.
    int minAmount = 0, maxAmount = 0;

    void OnCreate() override;
};

}  // namespace dravelin
