/*
 * Builds a figure's model and passes its bones between an animator and physics. `BuildModel` makes
 * the skeleton first, as the grips, the mesh and the bodies all hang on its bones. `OnCreate` then
 * gathers the bodies and starts the model as animated, and from there `EnableRagdoll` and
 * `EnableAnimation` undo each other by switching the same eleven bodies.
 */
#include "match/character/animated_character.h"

#include "match/character/model/figure_drawable.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/ragdoll.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

using Character = GameEngineAnimatedCharacter;

// Has to run before `AddGrip` and `AddBodies`, which reach the bones through these fields. The
// feet need no grip, so their transforms are the bones themselves.
void NameBones(Character& character, const Skeleton& bones) {
    using enum FigureBone;
    character.bonePelvis = &bones[Pelvis];
    character.boneLeftHips = &bones[LeftHips];
    character.boneLeftKnee = &bones[LeftKnee];
    character.boneLeftFoot = character.transformLeftFoot = &bones[LeftFoot];
    character.boneRightHips = &bones[RightHips];
    character.boneRightKnee = &bones[RightKnee];
    character.boneRightFoot = character.transformRightFoot = &bones[RightFoot];
    character.boneLeftArm = &bones[LeftArm];
    character.boneLeftElbow = &bones[LeftElbow];
    character.boneLeftHand = &bones[LeftHand];
    character.boneRightArm = &bones[RightArm];
    character.boneRightElbow = &bones[RightElbow];
    character.boneRightHand = &bones[RightHand];
    character.boneMiddleSpine = &bones[Spine];
    character.boneHead = &bones[Head];
}

Node* AddGrip(Node& hand) {
    Node& grip = hand.AddChild(hand.name + "Grip");
    // Turns the grip's +x onto the hand's -y, the way the fingers point.
    grip.SetLocalRotation(FromEuler(0, 0, -90));
    return &grip;
}

// Fifteen bones go in and eleven bodies come out, as hands and feet have no body field.
void AddBodies(Character& c) {
    const RagdollBodies bodies = BuildRagdoll(
        {*c.bonePelvis, *c.boneLeftHips, *c.boneLeftKnee, *c.boneLeftFoot, *c.boneRightHips,
         *c.boneRightKnee, *c.boneRightFoot, *c.boneLeftArm, *c.boneLeftElbow, *c.boneLeftHand,
         *c.boneRightArm, *c.boneRightElbow, *c.boneRightHand, *c.boneMiddleSpine, *c.boneHead},
        {.totalMass = c.totalMass,
         .limbRadius = 0.08f,
         .trunkRadius = 0.17f,
         .headRadius = skeleton::kHeadRadius,
         .headOffset = skeleton::kHeadY - skeleton::kNeckY});
    // The fields are all of one type, so the compiler catches a wrong count but not a wrong order.
    std::tie(c.bodyPelvis, c.bodyLeftHips, c.bodyLeftKnee, c.bodyRightHips, c.bodyRightKnee,
             c.bodyLeftArm, c.bodyLeftElbow, c.bodyRightArm, c.bodyRightElbow, c.bodyMiddleSpine,
             c.bodyHead) = std::tuple_cat(bodies);
}

void BuildModel(Node& model, const FigureAppearance& appearance) {
    auto& character = model.Add<Character>();
    const Skeleton bones = AddSkeleton(model);
    NameBones(character, bones);
    character.transformLeftHand = AddGrip(*character.boneLeftHand);
    character.transformRightHand = AddGrip(*character.boneRightHand);
    character.meshRenderer = &model.AddChild("Mesh").Add<FigureDrawable>(appearance, model, bones);
    AddBodies(character);
}

// While not simulated, a body ignores forces and its collider is off, so an animated figure's
// limbs push nothing.
void SetSimulated(RigidBody& body, bool simulated) {
    body.SetKinematic(!simulated);
    body.GetNode().Get<Collider>()->SetEnabled(simulated);
}

}  // namespace

Character& Character::InstantiateCharacter(const FigureAppearance& appearance, Node& parent,
                                           IGameEngineAnimatedCharacter* listener, Vec3 position,
                                           Quat rotation, Animator* animator) {
    Node& model = Instantiate([&](Node& node) { BuildModel(node, appearance); }, "Character");
    model.SetParent(&parent);
    model.MoveToFirst();
    // Set after the parent, so that the pose holds in the world wherever the parent stands.
    model.SetPosition(position);
    model.SetRotation(rotation);

    Character& character = *model.Get<Character>();
    character.characterDelegate = listener;
    if (animator) {
        character.parentAnimator = *animator;
        animator->SetEnabled(true);
        // The bones have only now come under the animator's node, so it has to look for them
        // again.
        animator->Rebind();
    }
    return character;
}

void Character::OnCreate() {
    // Filled before `EnableAnimation`, which walks this array.
    ragdollBodyParts = {bodyPelvis,     bodyLeftHips,    bodyLeftKnee,  bodyRightHips,
                        bodyRightKnee,  bodyLeftArm,     bodyLeftElbow, bodyRightArm,
                        bodyRightElbow, bodyMiddleSpine, bodyHead};
    EnableAnimation();
}

void Character::EnableAnimation() {
    if (parentAnimator) parentAnimator->SetEnabled(true);
    for (RigidBody* body : ragdollBodyParts) {
        // Stopped first, so that no speed from the last fall is left for the next one.
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
        SetSimulated(*body, false);
    }
    isRagdoll = false;
    isAnimated = true;
    // Last here, as it is first after the flag in `EnableRagdoll`: the bodies hang below the
    // pelvis and are switched while it is active.
    bonePelvis->SetActive(false);
}

void Character::EnableRagdoll() {
    isRagdoll = true;
    bonePelvis->SetActive(true);
    if (parentAnimator) parentAnimator->SetEnabled(false);
    for (RigidBody* body : ragdollBodyParts) {
        SetSimulated(*body, true);
        // Told once for each body, after that body has become dynamic, so that a push given by the
        // listener can take effect.
        if (characterDelegate) characterDelegate->EnableRagdollForBody(*body, *this);
    }
}

}  // namespace dravelin
