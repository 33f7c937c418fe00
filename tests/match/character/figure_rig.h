#pragma once

#include "data/definitions/figure_appearance.h"
#include "match/character/animated_character.h"
#include "match/character/figure_animator.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace dravelin {

/// A model of the match's size with its animator, at the origin and facing +z.
struct FigureRig {
    FigureRig() { model.GetNode().SetLocalScale(Vec3(1.45f)); }

    void RunSeconds(float seconds) { engine.RunFrames(std::lround(seconds / kFrameSeconds)); }
    bool IsIn(NameHash state) const { return animator.CurrentState().name == state; }

    Engine engine;
    IdleDuty duty = IdleDuty::None;
    Node& figure = CreateNode("Figure");
    Animator& animator = AddFigureAnimator(figure, [this] { return duty; });
    GameEngineAnimatedCharacter& model = GameEngineAnimatedCharacter::InstantiateCharacter(
        {}, figure, nullptr, Vec3(0), kNoRotation, &animator);
};

}  // namespace dravelin
