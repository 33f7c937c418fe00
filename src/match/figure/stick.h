#pragma once

#include <array>
#include <string>

#include "match/figure/animation_state.h"
#include "match/rules/match_types.h"
#include "platform/animation/name_hash.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace dravelin {

class Animator;
class Ball;
class BlobShadow;
class CharacterDefinition;
class Game;
class GameEngineAnimatedCharacter;
class Global;
class Joypad;
class ParticleEmitter;
class PlayerDefinition;
class SkinnedDrawable;
class TeamDefinition;
class WorldSprite;

/// One figure: a player, the referee or the pitch invader. The match says where it should run and
/// starts its actions; the figure carries them out, one physics step at a time.
///
/// Headings are degrees: facing the point p is -atan2(p.z - z, p.x - x).
class Stick : public Component {
public:
    using AnimationState = dravelin::AnimationState;

    /// The `KI` of the referee and of the invader.
    static constexpr int kNoPlayer = 99;
    /// By `dance` and by `emotion`.
    static constexpr std::array danceAnims{AnimationState::None, AnimationState::Dancing1,
                                           AnimationState::Dancing2, AnimationState::Dancing3};
    static constexpr std::array emotionAnims{
        AnimationState::None,     AnimationState::Emotion1,  AnimationState::Emotion2,
        AnimationState::Emotion3, AnimationState::Emotion4,  AnimationState::Emotion5,
        AnimationState::Emotion6, AnimationState::Emotion7,  AnimationState::Emotion8,
        AnimationState::Emotion9, AnimationState::Emotion10, AnimationState::Emotion11,
        AnimationState::Emotion12};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Actions. Starting one ends any other; starting one that is under way does nothing.

    void doStand();
    /// Falls as a ragdoll, and gets up again later.
    void doFaint();
    void doKick(bool header, bool fallRueck);
    void doPass();
    void doThrowin();
    /// From the throw-in's clip, as the ball leaves the hands.
    void throwInReleaseBallEvent();
    void doSlide();
    void doTrip(bool randomType);
    void doGoalJump(float jumpHeight);
    void doReceive(bool dojump, bool jumpLow);
    /// 0 jumps, 1 to 3 dance.
    void doChear(int type);
    void doChearJump();
    void doDance(int type);
    void doEmotion(bool onlyAngry);
    void doRefWhistle();
    void doRefShowCard(bool red);
    void resetStats();
    void SetRot3d(Vec3 lookAt);

    bool CanRun() const;
    bool CanStartSprint() const;
    bool isPhysics() const { return faint != 0; }
    bool IsConcentrated() const;

    // Character

    Role role() const { return _role; }
    /// Also chooses the figure's character and builds its model. Once a match.
    void SetRole(Role newRole);
    bool isSpecialCharacter() const { return specialCharacterKickParticle != nullptr; }
    CharacterDefinition* GetRandomSpecialCharacterDefinition(const TeamDefinition& teamDefinition,
                                                             const PlayerDefinition& slot) const;
    void SetMaterial(MaterialRef material);
    void SetShader(Shader shader);
    void SetOriginalShader();
    void RefShowCard();
    void RefHideCard();
    bool IsRunParticleActive() const;
    void ActivateRunParticle(bool on);
    bool IsKickParticleActive() const;
    void ActivateKickParticle(bool on);

    // Where parts of the body are, in the world

    Vec3 HeadPosition() const;
    Vec3 LeftHandPosition() const;
    Vec3 RightHandPosition() const;
    Vec3 RightFootPosition() const;

    // Animation

    void SetAnimationState(AnimationState newState, int param = 0);
    void SetAnimationStateFromOnline(AnimationState newState);
    NameHash GetHash(AnimationState anim) const;
    bool IsAnimationRunning(AnimationState state) const;
    bool IsAnimationRunning(NameHash animHash, bool checkAnimationState) const;
    float AnimatorGetCurrentAnimatorStateInfoNormalizedTime() const;
    bool AnimatorIsInTransition() const;
    void ResetTriggers();
    void OnPlayback(bool playbackMode);

    // State: who it is

    /// Its index in `Game::stick`.
    int KI = 0;
    Team team = Team::NotSet;
    /// With the shirt number.
    std::string playerName;
    PlayerDefinition* playerDefinition = nullptr;
    CharacterDefinition* characterDefinition = nullptr;
    /// False once sent off, and for those whom the line-up leaves out.
    bool active = true;
    bool isWoman = false;
    int stat_goals = 0;
    int stat_shots = 0;
    int stat_cards = 0;

    float speedAttribute = 0;
    float defendingAttribute = 0.75f;
    float passingAttribute = 0.75f;
    float shootingAttribute = 0.75f;
    float goaltendingAttribute = 0.75f;
    float staminaAttribute = 0.5f;
    float staminaSpeedCorrection = 0;
    /// The taste for overhead kicks.
    float fallrueckAttribute = 0.5f;

    // State: movement

    /// Its place in the formation.
    Vec3 basePos;
    Vec3 pos3d;
    Vec3 runTo;
    /// On the ground: `y` holds the pitch's z.
    Vec2 runDir;
    Vec3 posShadow;
    /// The heading that it wants, the one that it shows, and degrees for each sixtieth of a second.
    float rot3d = 0;
    float rot3dnow = 0;
    float rot3dspeed = 0;
    /// Units for each sixtieth of a second.
    float curSpeed = 0;
    /// Walks, unless `dontWalk` is set too.
    bool dontRun = false;
    bool dontWalk = false;
    bool dontMove = false;
    bool backwards = false;
    bool rotationFixed = false;
    /// The reserve, from 0 to 1.
    float sprint = 1;
    bool isSprinting = false;
    float correctionY = 0;
    /// Not 0 when its own rigid body places it.
    int colliding = 0;

    // State: the action under way. 0 is off; higher values are its variants or stages.

    int run = 0;
    /// 1 falling, 2 lying.
    int faint = 0;
    int standup = 0;
    int chear = 0;
    int chearJump = 0;
    int dance = 0;
    /// Hundredths of a second.
    int waitMs = 0;
    /// 1 diving, 2 stumbling backwards.
    int trip = 0;
    int goaljump = 0;
    int pass = 0;
    /// 1 kick, 2 header, 3 overhead kick.
    int kick = 0;
    /// 1 throwing, 2 released.
    int throwin = 0;
    int slide = 0;
    int receive = 0;
    int jump = 0;
    int emotion = 0;
    /// 1 whistle, 2 yellow card, 3 red card.
    int referee = 0;
    /// Seconds since the action began.
    float timer = 0;
    float goaljumpHeight = 0;
    bool holdingBall = false;

    // State: what the computer players note

    /// Seconds within reach of the ball.
    float interceptCnt = 0;
    /// How long it has pressed the carrier.
    float defend = 0;
    float timerEvalRun = 0;
    float timerEvalSprint = 0;
    float life = 0;
    float distanceToBall = 0;
    float distanceToBallPrev = 0;
    bool doDribbleKick = false;

    // State: presentation

    GameEngineAnimatedCharacter* animatedCharacter = nullptr;
    Animator* animator = nullptr;
    SkinnedDrawable* skinnedMeshRenderer = nullptr;
    /// On the ground below the body: shadow, marker and arrow.
    Node* visualParts = nullptr;
    BlobShadow* shadow1 = nullptr;
    Node* control = nullptr;
    Node* arrow = nullptr;
    WorldSprite* spriteRendererControl = nullptr;
    WorldSprite* spriteRendererArrow = nullptr;
    /// What the marker shows: a steered figure's full ring, or the arrowheads of a pass's target,
    /// so that the two tell apart at a glance although both are white.
    struct MarkerLook {
        TextureRef texture;
        Vec2 size{1};
    };
    MarkerLook controlLook, targetLook;
    ParticleEmitter* specialCharacterRunParticleL = nullptr;
    ParticleEmitter* specialCharacterRunParticleR = nullptr;
    ParticleEmitter* specialCharacterKickParticle = nullptr;
    AudioClipRef audioClipPain;
    AudioClipRef audioClipPaingirl;
    AnimationState animationState = AnimationState::Unknown;
    /// The last request, until the online stream has sent it.
    AnimationState animationStateSendOnline = AnimationState::None;
    bool switchedFromPhysicToRagdoll = false;
    /// Frozen for the intro's cards.
    bool poseMode = false;
    /// On the screen and on its feet; only then can a player switch to it.
    bool isSelectable = false;

    Global* global = nullptr;
    Game* game = nullptr;
    Ball* ball = nullptr;
    Joypad* joypad = nullptr;

private:
    // Each physics step (action_steps.cpp, running.cpp, falling.cpp)

    void StepAction();
    void RunToTarget();
    void doRun();
    void StepFall(float stride);
    void doStandUp();

    // Each frame (placement.cpp)

    bool IsOnScreen() const;
    void AnimateOnlyIf(bool wanted);
    void ChooseShadow();
    void Player();
    void Position();
    void Rotations();
    void LookAt();

    // Each late frame (markers.cpp)

    void ShowMarkers();
    void AimArrow();
    void UpdateEffects();

    Role _role = Role::Referee;
    /// The model's forward pitch, in degrees.
    float lean_ = 0;
    Vec3 scaleArrow{1};
    Shader origShader = Shader::Lit;
    bool playbackAnimatorWasEnabled = false;
    bool playbackWasRagdoll = false;
};

/// The template of every figure: a `Stick` with its animator, shadow, marker and arrow, but no
/// model until it is given a role.
void BuildStick(Node& node);

}  // namespace dravelin
