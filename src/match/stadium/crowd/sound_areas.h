#pragma once

#include "platform/scene/node.h"

namespace dravelin {

class Collider;

/// Cries out through its node's `CollisionSound` when the ball enters its trigger.
class CrowdCatch : public Component {
public:
    void OnCreate() override;

private:
    void OnEntered(const Collider& other);
};

/// Where the stadium sounds different: the players' tunnel, in which the crowd is muffled and
/// everything echoes, and the air in front of the stands, where a ball that flies at the fans
/// makes them cry out.
void BuildSoundAreas(Node& stadium);

}  // namespace dravelin
