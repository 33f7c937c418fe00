#pragma once

#include "platform/scene/node.h"

namespace dravelin {

/// Makes its node's sprite pulse.
class SpriteFlash : public Component {
public:
    void OnFrame() override;

private:
    double createdAt_ = Time::Now();
};

/// Keeps a shadow sprite on the ground below its node.
class SpriteShadow : public Component {
public:
    Handle<Node> spriteShadow;

    void OnFrame() override;
};

}  // namespace dravelin
