/*
 * Builds a small stage with an animated figure, a light and a camera, and returns the camera.
 * Everything is tied together by one layer: the figure's nodes carry it, and light and camera are
 * limited to it.
 */
#include "menus/widgets/running_figure.h"

#include "data/definitions/figure_appearance.h"
#include "match/character/animated_character.h"
#include "match/character/figure_animator.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/scene/scene.h"

namespace dravelin {

Camera& AddRunningFigure(std::string stageName, int layer, Vec3 eye) {
    Node& stage = CreateNode(std::move(stageName));
    Node& figure = stage.AddChild("Figure");
    Animator& animator = AddFigureAnimator(figure);
    const FigureAppearance look{
        .kit = MakeMaterial({.texture = LoadTexture("Characters/Textures/ESP_0")})};
    GameEngineAnimatedCharacter::InstantiateCharacter(look, figure, nullptr, {},
                                                      FromEuler(0, 125, 0), &animator);
    animator.Play("Run");
    // Runs after the character is instantiated, so that its parts take the layer too. A part added
    // later would keep its own layer and might not be seen by this camera.
    stage.ForEachInTree(Search::IncludeInactive, [layer](Node& node) { node.layer = layer; });

    Node& sun = stage.AddChild("Sun");
    sun.SetRotation(FromEuler(35, 25, 0));
    sun.Add<Sun>().litLayers = LayerBit(layer);
    Node& camera = stage.AddChild("Camera");
    camera.SetPosition(eye);
    auto& view = camera.Add<Camera>();
    // A narrow angle, so `eye` has to stand well back for the whole figure to fit.
    view.fieldOfView = 25;
    view.visibleLayers = LayerBit(layer);
    return view;
}

}  // namespace dravelin
