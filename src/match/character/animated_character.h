#pragma once

#include <array>

#include "platform/scene/node.h"

namespace dravelin {

class Animator;
class GameEngineAnimatedCharacter;
class RigidBody;
class SkinnedDrawable;
struct FigureAppearance;

class IGameEngineAnimatedCharacter {
public:
    virtual ~IGameEngineAnimatedCharacter() = default;
    virtual void EnableRagdollForBody(RigidBody& body, GameEngineAnimatedCharacter& character) = 0;
};

/// The model of a figure: a skinned mesh on fifteen bones, moved by an animator or by physics. At
/// scale 1 it is 2.3 units tall, stands on its node's origin and faces +z.
///
/// The pelvis, and so all that hangs on a bone, is inactive unless it is a ragdoll. The bones have
/// their poses all the same, and the mesh follows them.
class GameEngineAnimatedCharacter : public Component {
public:
    /// Builds a model as the first child of `parent`, at a pose in the world. `animator` may be
    /// null; otherwise it is that of `parent` (see figure_animator.h), and is bound and enabled.
    /// `listener` may be null, and must outlive the model.
    static GameEngineAnimatedCharacter& InstantiateCharacter(const FigureAppearance& appearance,
                                                             Node& parent,
                                                             IGameEngineAnimatedCharacter* listener,
                                                             Vec3 position, Quat rotation,
                                                             Animator* animator);

    void OnCreate() override;

    /// Stops the bodies and hands the bones to the animator.
    void EnableAnimation();
    /// Hands the bones to physics, in the pose that they have.
    void EnableRagdoll();

    Node* bonePelvis = nullptr;
    Node* boneLeftHips = nullptr;
    Node* boneLeftKnee = nullptr;
    Node* boneLeftFoot = nullptr;
    Node* boneRightHips = nullptr;
    Node* boneRightKnee = nullptr;
    Node* boneRightFoot = nullptr;
    Node* boneLeftArm = nullptr;
    Node* boneLeftElbow = nullptr;
    Node* boneLeftHand = nullptr;
    Node* boneRightArm = nullptr;
    Node* boneRightElbow = nullptr;
    Node* boneRightHand = nullptr;
    Node* boneMiddleSpine = nullptr;
    /// At the neck.
    Node* boneHead = nullptr;

    float totalMass = 75;
    float strength = 0;

    RigidBody* bodyPelvis = nullptr;
    RigidBody* bodyLeftHips = nullptr;
    RigidBody* bodyLeftKnee = nullptr;
    RigidBody* bodyRightHips = nullptr;
    RigidBody* bodyRightKnee = nullptr;
    RigidBody* bodyLeftArm = nullptr;
    RigidBody* bodyLeftElbow = nullptr;
    RigidBody* bodyRightArm = nullptr;
    RigidBody* bodyRightElbow = nullptr;
    RigidBody* bodyMiddleSpine = nullptr;
    RigidBody* bodyHead = nullptr;
    /// The eleven above, in that order.
    std::array<RigidBody*, 11> ragdollBodyParts{};

    /// In the middle of the hand, with +x along the fingers.
    Node* transformLeftHand = nullptr;
    Node* transformRightHand = nullptr;
    /// At the ankle, which is 0.1 above the ground for a standing figure of the match's size.
    Node* transformLeftFoot = nullptr;
    Node* transformRightFoot = nullptr;

    /// Its first material is the kit. The second, for all else, is not to be changed.
    SkinnedDrawable* meshRenderer = nullptr;
    Handle<Animator> parentAnimator;
    bool isRagdoll = false;
    bool isAnimated = true;
    IGameEngineAnimatedCharacter* characterDelegate = nullptr;
};

}  // namespace dravelin
