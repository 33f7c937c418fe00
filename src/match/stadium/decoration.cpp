/*
 * Keeps the decoration's random generator as an engine service, and reads the home and away teams
 * from the game profile.
 */
#include "match/stadium/decoration.h"

#include "data/profile/game_profile.h"
#include "platform/scene/engine.h"

namespace dravelin {
namespace {

struct DecorGenerator : Service {
    RandomGenerator generator;
};

// Team 1 is at home when homeMatch is true; otherwise the two trade places. Without team 1, both
// sides are null.
const TeamDefinition* TeamPlaying(bool atHome) {
    const GameProfile& profile = *GameProfile::Instance();
    if (!profile.selectedTeam1) return nullptr;
    return profile.homeMatch == atHome ? profile.selectedTeam1 : profile.selectedTeam2;
}

}  // namespace

RandomGenerator& DecorRandom() { return Engine::Get<DecorGenerator>().generator; }

const TeamDefinition* HomeTeam() { return TeamPlaying(true); }
const TeamDefinition* AwayTeam() { return TeamPlaying(false); }

}  // namespace dravelin
