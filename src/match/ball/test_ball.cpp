/*
 * Fires a ball at a net over and over and imitates how the net catches it and throws it back.
 * `OnFirstFrame` ties the ball to the cloths and subscribes to its triggers; `OnFrame` runs the
 * cycle of push, rebound and return. The two meet in `criticalX_`, which a trigger sets and
 * `OnFrame` consumes.
 */
#include "match/ball/test_ball.h"

#include "platform/formats/log.h"
#include "platform/math/random.h"
#include "platform/physics/cloth.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

std::string ToText(Vec3 v) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z); }

}  // namespace

void TestBall::OnFirstFrame() {
    rigid_ = GetNode().Get<RigidBody>();
    home_ = GetNode().Position();
    auto* sphere = GetNode().Get<SphereCollider>();
    for (Cloth* cloth : FindComponents<Cloth>()) cloth->spheres.emplace_back(sphere);
    sphere->triggerEntered.Subscribe(*this, [this](Collider&) {
        // The turning point lies 0.25 further along x, so the slowed ball still drifts on into the
        // net before it is sent back.
        criticalX_ = rigid_->Position().x + 0.25f;
        ChangeVelocity("Entered Trigger", rigid_->Velocity() * 0.15f);
    });
}

void TestBall::OnFrame() {
    timer_ += Time::Delta();
    // `std::exchange` runs only once the first second is over, and returns false just once, so
    // each cycle gets one push.
    if (timer_ > 1 && !std::exchange(pushed_, true)) {
        // Braces keep the draws in their order.
        rigid_->AddForce(
            Vec3{Random().Range(2500, 4000), Random().Range(750, 1000), Random().Range(0, 250)});
    }
    if (timer_ > 4) {
        GetNode().SetPosition(home_);
        GetNode().SetRotation(kNoRotation);
        timer_ = 0;
        pushed_ = false;
    }
    if (criticalX_ && rigid_->Position().x > *criticalX_) {
        criticalX_.reset();
        const Vec3 velocity = rigid_->Velocity();
        // Sends the ball back at twice its speed, but at no more than 15: from 5 it becomes -10,
        // from 10 it becomes -15.
        ChangeVelocity("Reached Critical Position",
                       {std::max(-2 * velocity.x, -15.0f), velocity.y, velocity.z});
    }
}

void TestBall::ChangeVelocity(std::string_view reason, Vec3 velocity) {
    LogInfo("{}.... rigid.position: {} rigid.velocity: {} ---> new velocity: {}", reason,
            ToText(rigid_->Position()), ToText(rigid_->Velocity()), ToText(velocity));
    rigid_->SetVelocity(velocity);
}

}  // namespace dravelin
