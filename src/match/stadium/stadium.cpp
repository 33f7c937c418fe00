#include "match/stadium/stadium.h"

#include "match/rules/game.h"
#include "match/stadium/crowd/crowd_sounds.h"
#include "platform/particles/particle_drawable.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace dravelin {

void Stadium::ShowHiddenParts(bool show) {
    for (const auto& part : hidePartsIngame) {
        if (part) part->GetNode().SetActive(show);
    }
}

void BuildStadium(Game& game) {
    Node& root = CreateNode("Stadium");
    game.stadium = &root.Add<Stadium>();
    root.AddChild("Sun").Add<Sun>().GetNode().SetRotation(FromEuler(55, 35, 0));
    root.AddChild("Clouds");
    MeshBuilder lawn;
    lawn.Paint(Color::Hex(0x3DA03E)).Plane({0, -0.02f, 0}, {140, 90});
    lawn.Paint(Color::Hex(0x47AE45)).Plane({0, 0, 0}, {108, 60});
    root.AddChild("Lawn").Add<Drawable>(lawn.Build(), MakeMaterial()).receivesShadows = true;
    game.spectatorsTop = &root.AddChild("SpectatorsTop");
    game.spectatorsBottom = &root.AddChild("SpectatorsBottom");
    game.spectatorsStart = &root.AddChild("SpectatorsStart");
    game.flagsParticlesTop = &AddParticles(root.AddChild("FlagsParticlesTop"), {});
    game.flagsParticlesBottom = &AddParticles(root.AddChild("FlagsParticlesBottom"), {});
    BuildStadiumSounds(game, root);
}

}  // namespace dravelin
