/*
 * Sets up the world that the physics tests share: an engine, strong gravity, a lawn whose top is
 * at height 0, and builders for balls, nets and jointed figures. The builders are static and
 * create nodes in whichever engine is running, so a Playground must exist before they are called.
 * A test then advances the engine by frames and reads the bodies back.
 */
#pragma once

#include <string>

#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/ragdoll.h"
#include "platform/scene/scene.h"

namespace dravelin {

/// A running engine with a lawn at height 0, and builders for what the physics tests put on it.
struct Playground {
    static constexpr float kGravity = 33;
    static constexpr float kBallRadius = 0.335f;

    Playground() {
        world.SetGravity({0, -kGravity, 0});
        lawn.material = {"Lawn", 0.4f, 0.65f};
    }

    static Node& NodeAt(std::string name, Vec3 position, Node* parent = nullptr) {
        Node& node = CreateNode(std::move(name), parent);
        node.SetLocalPosition(position);
        return node;
    }

    static RigidBody& Ball(Vec3 position, Vec3 velocity = Vec3(0), Node* parent = nullptr) {
        Node& node = NodeAt("Ball", position, parent);
        // A restitution of 1 leaves the bounce to the other surface: on the lawn the ball keeps
        // 0.65 of its speed.
        node.Add<SphereCollider>(kBallRadius).material = {"Ball", 0.4f, 1};
        auto& body = node.Add<RigidBody>();
        // The tests shoot at 80, which is 1.33 per frame or about four radii, so checking only the
        // end positions would miss thin obstacles.
        body.continuous = true;
        body.maxAngularSpeed = 20;
        body.SetVelocity(velocity);
        return body;
    }

    static SphereCollider& ShapeOf(RigidBody& ball) {
        return *ball.GetNode().Get<SphereCollider>();
    }

    /// An upright square at x = 0 that faces +x, from 0 to `size` in y and centred in z.
    static MeshRef Sheet(float size, std::uint32_t cells) {
        // There must be at least one cell, as the positions divide by the count. Multiplying by
        // the float size first avoids an integer division.
        auto mesh = std::make_shared<Mesh>();
        for (std::uint32_t row = 0; row <= cells; ++row) {
            for (std::uint32_t column = 0; column <= cells; ++column) {
                mesh->vertices.push_back(
                    {{0, size * row / cells, size * column / cells - size / 2}});
                // The last row and column only close the grid; no cell starts there.
                if (row == cells || column == cells) continue;
                const std::uint32_t a = row * (cells + 1) + column;
                const std::uint32_t b = a + cells + 1;
                // Edges along +y and then +z make the front face +x. Cell k owns triangles 2k and
                // 2k + 1, the lower one first, which the ray test relies on.
                mesh->indices.insert(mesh->indices.end(), {a, b, a + 1, a + 1, b, b + 1});
            }
        }
        return mesh;
    }

    /// About 3.3 tall, with hanging arms.
    static RagdollBodies Figure(Vec3 position, float yaw = 0) {
        Node& root = NodeAt("Figure", position);
        root.SetLocalScale(Vec3(1.45f));
        root.SetLocalRotation(FromEuler(0, yaw, 0));
        Node& pelvis = NodeAt("Pelvis", {0, 1.15f, 0}, &root);
        Node& spine = NodeAt("Spine", {0, 0.3f, 0}, &pelvis);
        // Each joint hangs below its parent. A leg reaches 0.05 + 0.52 + 0.52 = 1.09 below a
        // pelvis at 1.15, so after scaling it ends about 0.09 above the lawn.
        const auto limb = [](Node& parent, Vec3 start, float length) {
            Node& upper = NodeAt("Upper", start, &parent);
            Node& lower = NodeAt("Lower", {0, -length, 0}, &upper);
            return std::array{&upper, &lower, &NodeAt("End", {0, -length, 0}, &lower)};
        };
        const auto leftLeg = limb(pelvis, {-0.12f, -0.05f, 0}, 0.52f);
        const auto rightLeg = limb(pelvis, {0.12f, -0.05f, 0}, 0.52f);
        const auto leftArm = limb(spine, {-0.25f, 0.32f, 0}, 0.36f);
        const auto rightArm = limb(spine, {0.25f, 0.32f, 0}, 0.36f);
        return BuildRagdoll({pelvis, *leftLeg[0], *leftLeg[1], *leftLeg[2], *rightLeg[0],
                             *rightLeg[1], *rightLeg[2], *leftArm[0], *leftArm[1], *leftArm[2],
                             *rightArm[0], *rightArm[1], *rightArm[2], spine,
                             NodeAt("Head", {0, 0.42f, 0}, &spine)});
    }

    // Declared first because members are built in order: the world and the lawn's node need a
    // running engine, and it is destroyed last.
    Engine engine;
    Owner listener;
    PhysicsWorld& world = Engine::Get<PhysicsWorld>();
    BoxCollider& lawn = NodeAt("Lawn", {0, -2, 0}).Add<BoxCollider>(Vec3(400, 4, 400));
};

}  // namespace dravelin
