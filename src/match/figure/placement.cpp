// What a figure does every frame: it keeps to the pitch, tires, and puts its model in place.

#include "match/ball/ball.h"
#include "match/character/animated_character.h"
#include "match/control/joypad.h"
#include "match/figure/motion.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/blob_shadow.h"
#include "platform/render/drawables/skinned_drawable.h"

namespace dravelin {
namespace {

/// What dancers and mourners play to.
constexpr Vec3 kMainCameraSide{0, 0, -90};

void Limit(float& value, float reach) { value = std::clamp(value, -reach, reach); }

// Where |z| is below GOALZ, x may reach MAXXGOAL, elsewhere only MAXX. The limits on z hold only
// between the match's start and its end, so before and after that a figure may stand beyond them.
void KeepToPitch(Stick& figure) {
    constexpr float kKeepersLine = 53.19f;
    const float reach = std::abs(figure.pos3d.z) < Game::GOALZ ? Game::MAXXGOAL : Game::MAXX;
    Limit(figure.pos3d.x, reach);
    Limit(figure.runTo.x, IsKeeper(figure) ? kKeepersLine : reach);
    if (figure.game->start && !figure.game->end) {
        Limit(figure.pos3d.z, Game::MAXZ);
        Limit(figure.runTo.z, Game::MAXZ);
    }
}

void UpdateSprintReserve(Stick& figure) {
    // With a `staminaAttribute` of 0.5 and no correction, effort is 1: a full reserve lasts 1 /
    // 0.015, about 67 sixtieths of a second, and takes 200 to fill again.
    const float effort = 1.5f - figure.staminaAttribute;
    const float step = Game::deltaTimeFactor();
    if (!figure.isSprinting) {
        figure.sprint = std::min(figure.sprint + 0.005f * step * effort, 1.0f);
        return;
    }
    figure.sprint -= 0.015f * step * (effort + figure.staminaSpeedCorrection);
    if (figure.sprint <= 0) {
        figure.sprint = 0;
        figure.isSprinting = false;
    }
}

// Physics leads here: x and z come from the body, the height stays the figure's own, and the run
// goes back to the body as a velocity.
void FollowOwnBody(Stick& figure, RigidBody& body) {
    figure.pos3d = {body.Position().x, figure.pos3d.y, body.Position().z};
    figure.GetNode().SetPosition(figure.pos3d);
    body.SetVelocity(RunDirection(figure) * 10.0f);
    // With the joypad at rest the target moves to where the figure stands, so that it does not run
    // on to an older one.
    if (figure.game->HasCtrl(figure.KI, true) && figure.joypad->joy() == Vec2(0)) {
        figure.runTo = figure.pos3d;
    }
}

}  // namespace

bool Stick::IsOnScreen() const {
    const Camera* camera = game->mainCamera;
    if (!camera || !camera->IsEnabled() || game->closeUpStick == KI) return true;
    // Play waits for the event in the thrower's clip.
    if (throwin == 1) return true;

    const Vec3 point = camera->WorldToViewport(GetNode().Position());
    // The picture spans 0 to 1, so a figure up to a twentieth of its width outside still counts.
    if (point.x > -0.05f && point.x < 1.05f) return true;
    if (point.y > 0 && std::abs(ball->x()) > Game::HALFX / 2) return true;
    return IsKeeper(*this) && SignOf(ball->x()) == SignOf(pos3d.x);
}

void Stick::AnimateOnlyIf(bool wanted) {
    isSelectable = wanted && !animatedCharacter->isRagdoll;
    // `Rebind` is reached only when the state flips; called in each frame, it would keep resetting
    // the animator.
    if (animator->IsEnabled() == isSelectable) return;
    animator->SetEnabled(isSelectable);
    animator->Rebind();
}

// The sun's shadows are worth their cost only in close views.
void Stick::ChooseShadow() {
    const bool close = game->intro || game->closeUpStick != kNobody || game->foulStick != kNobody;
    skinnedMeshRenderer->castsShadows = close;
    shadow1->always = !close;
}

void Stick::Player() {
    if (_role != Role::Referee) KeepToPitch(*this);
    UpdateSprintReserve(*this);
}

// The state decides who leads: a ragdoll's pelvis sets `pos3d` and the node stays put, a colliding
// figure follows its rigid body, and otherwise `pos3d` moves the node. A colliding figure without
// a body falls to the last case.
void Stick::Position() {
    if (animatedCharacter->isRagdoll) {
        pos3d = animatedCharacter->bodyPelvis->Position();
    } else if (RigidBody* body = colliding ? GetNode().Get<RigidBody>() : nullptr) {
        FollowOwnBody(*this, *body);
    } else {
        GetNode().SetPosition(pos3d);
    }
    if (isSpecialCharacter()) {
        specialCharacterRunParticleL->GetNode().SetPosition(
            animatedCharacter->transformLeftFoot->Position());
        specialCharacterRunParticleR->GetNode().SetPosition(RightFootPosition());
        specialCharacterKickParticle->GetNode().SetPosition(ball->pos3dPrev);
    }
    if (game->isOnline) ball->pos3dPrev = ball->Position();
}

void Stick::Rotations() {
    // The signed short way round, from -180 to 180. Wanted 350, shown 10, step 5: -340 becomes 20,
    // then 15, and the figure shows 365, which is 5 degrees. Within one step it lands on `rot3d`
    // exactly.
    const float behind = std::remainder(rot3dnow - rot3d, 360.0f);
    const float step = rot3dspeed * Game::deltaTimeFactor();
    rot3dnow = rot3d + (std::abs(behind) >= step ? behind - SignOf(behind) * step : 0);
    if (animatedCharacter->isRagdoll) return;

    lean_ = Lerp(lean_, isSprinting ? 15.0f : 0.0f, 0.1f);
    animatedCharacter->GetNode().SetRotation(FromEuler(lean_, rot3dnow + 90, 0));
}

void Stick::LookAt() {
    runTo.y = 0;
    if (faint || standup || chearJump || trip || slide) return;
    if (goaljump) return SetRot3d(Vec3(0));
    if (dance || emotion) return SetRot3d(kMainCameraSide);
    // A point behind its run, so it faces away from where it is going.
    if (backwards) return SetRot3d(pos3d - RunDirection(*this));
    SetRot3d(run || throwin ? runTo : ball->Position());
}

}  // namespace dravelin
