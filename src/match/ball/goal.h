#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace dravelin {

class BoxCollider;
class Cloth;
class Collider;
class Game;
class MeshCollider;
class RigidBody;

enum class GoalPosition { Left, Right };

/// Lies where a hard shot bulges the net. It soon lets the cloth swing free of the ball, and limits
/// how fast the ball comes back.
class NetTrigger : public Component {
public:
    void OnCreate() override;
    void OnFirstFrame() override { BindBall(); }

    void Reset();
    void BallInGoal();

    /// The ball is in the goal, and has not yet come this far.
    bool allowEnter = false;
    /// The ball is in here, and will be slowed as it leaves.
    bool allowExit = false;
    GoalPosition position = GoalPosition::Left;
    Game* game = nullptr;
    BoxCollider* colliderBack = nullptr;
    Cloth* cloth = nullptr;

private:
    void BindBall();
    void OnBallEntered(const Node& ball);
    void OnBallLeft(RigidBody& ball);
};

/// One goal. Its node stands in the middle of the goal line, with +x leading into the net.
///
/// Cloth stops nothing, so two colliders stand in for the net: one where it hangs, against balls
/// from outside, and, once the ball is in, one where its bulge must end.
class Goal : public Component {
public:
    void OnCreate() override;
    void OnPhysicsStep() override;

    void Reset();

    GoalPosition position = GoalPosition::Left;
    std::vector<NetTrigger*> netTriggers;
    /// The trigger just behind the goal line.
    Collider* mouth = nullptr;
    MeshCollider* colliderInside = nullptr;
    MeshCollider* colliderOutside = nullptr;

private:
    void Catch(RigidBody* ball);

    Handle<RigidBody> caught_;
    /// The caught ball has touched the net.
    bool tangled_ = false;
};

/// Frame, net and colliders, at that end of the pitch.
Goal& BuildGoal(Game& game, GoalPosition position);

}  // namespace dravelin
