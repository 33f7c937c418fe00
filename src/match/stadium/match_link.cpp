/*
 * Builds the scenery, stores the nodes and emitters that the game needs from it, and adds the
 * sounds and a component that waits for a winner. That component checks the game each frame and
 * celebrates once.
 */
#include "data/definitions/team_definition.h"
#include "match/rules/game.h"
#include "match/stadium/crowd/crowd_sounds.h"
#include "match/stadium/effects/confetti.h"
#include "match/stadium/stadium.h"
#include "platform/particles/particle_emitter.h"
#include "platform/scene/node.h"

namespace dravelin {
namespace {

/// Waits until the match has a winner.
class Festivities : public Component {
public:
    explicit Festivities(const Game& game) : game_(game) {}

    void OnFrame() override {
        if (game_.won == Team::NotSet) return;
        // Switched off first, so the celebration is not started again on the next frame.
        SetEnabled(false);
        RainOnWinners(GetNode(), game_.DefinitionOf(game_.won)->teamColor);
        if (game_.HasPlayers(game_.won)) SprinkleScreen(GetNode());
    }

private:
    // Held by reference, so the game must outlive this component.
    const Game& game_;
};

}  // namespace

void BuildStadium(Game& game) {
    game.stadium = &BuildScenery();
    Node& root = game.stadium->GetNode();
    game.spectatorsTop = root.FindDescendant("SpectatorsTop");
    game.spectatorsBottom = root.FindDescendant("SpectatorsBottom");
    game.spectatorsStart = root.FindDescendant("SpectatorsStart");
    // The scenery must contain both flag nodes under these exact names, as they are dereferenced
    // at once.
    game.flagsParticlesTop = root.FindDescendant("FlagsParticlesTop")->Get<ParticleEmitter>();
    game.flagsParticlesBottom = root.FindDescendant("FlagsParticlesBottom")->Get<ParticleEmitter>();
    root.AddChild("Festivities").Add<Festivities>(game);
    BuildStadiumSounds(game, root);
}

}  // namespace dravelin
