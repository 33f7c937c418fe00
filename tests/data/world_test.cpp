// What makes the shipped teams fit to play with, beyond being well formed.

#include "data/data_fixture.h"
#include "data/teams/kit_contrast.h"

namespace dravelin {
namespace {

using ShippedWorld = DataTest;

TEST_F(ShippedWorld, KitsAreToldApartFromAfar) {
    // The distance is that of the colours as vectors: 70 apart in each of three components is
    // about 121 and passes, 69 is about 119.5 and does not.
    constexpr float kClearDifference = 120;
    const Vec3 refereeYellow = ShirtFromAfar(*Profile().refereeYellow);
    for (TeamDefinition* team : Profile().teamDefinitions) {
        SCOPED_TRACE(team->uniqueID);
        // Has to come before the shirts are measured below.
        team->LoadDressTextures();
        const auto shirt = [team](int kit) { return ShirtFromAfar(*team->materialDresses[kit]); };
        const Vec3 home = shirt(0), away = shirt(1);
        const Vec3 keeper = ShirtFromAfar(
            *team->players[0].defaultCharacterDefinition->animatedCharacterTemplate->kit);

        EXPECT_GT(glm::distance(home, away), kClearDifference);
        EXPECT_GT(glm::distance(keeper, home), kClearDifference);
        EXPECT_GT(glm::distance(keeper, away), kClearDifference);
        EXPECT_GT(glm::distance(shirt(2), shirt(5)), kClearDifference);
        // A shirt within 90 of the referee's yellow passes only if the team carries the matching
        // flag, so a new kit near that yellow needs the flag set.
        EXPECT_TRUE(team->yellowUsedForHome || glm::distance(home, refereeYellow) > 90);
        EXPECT_TRUE(team->yellowUsedForAway || glm::distance(away, refereeYellow) > 90);
    }
}

// Each team has one keeper's kit, so two keepers of a league sometimes wear the same colour; the
// colours are spread so that this stays the exception.
TEST_F(ShippedWorld, KeepersOfALeagueMostlyWearDifferentColours) {
    constexpr float kClearDifference = 120;
    for (const DivisionDefinition* league : Profile().GetQuickGameDefinitions()) {
        std::vector<Vec3> keepers;
        for (const TeamDefinition* team : league->teams) {
            keepers.push_back(ShirtFromAfar(
                *team->players[0].defaultCharacterDefinition->animatedCharacterTemplate->kit));
        }
        // Floats keep the share from being cut to 0. A league of 18 has 153 pairs, of which 38 may
        // be alike (0.248) but not 39 (0.255).
        float alike = 0, pairs = 0;
        for (std::size_t a = 0; a < keepers.size(); ++a) {
            for (std::size_t b = a + 1; b < keepers.size(); ++b) {
                alike += glm::distance(keepers[a], keepers[b]) < kClearDifference;
                ++pairs;
            }
        }
        EXPECT_LT(alike / pairs, 0.25f) << league->itemID;
    }
}

TEST_F(ShippedWorld, MostSimulatedLeagueGamesHaveAWinner) {
    for (const DivisionDefinition* league : Profile().GetLeagueDefinitions()) {
        const TeamDefinition& user = *league->teams.front();
        while (!Seasons().isSeasonFinished(*league)) {
            // The user wins each game 1:0, which moves the season on but says nothing about the
            // simulation, so its own row is skipped below.
            Seasons().simuRound(*league, user, Seasons().getOpponent(*league, user), Team::Team1, 1,
                                0);
        }
        float draws = 0, games = 0;
        for (const TeamDefinition* team : Seasons().sortSeason(*league, user)) {
            if (team == &user) continue;
            // A draw between two of the others stands in both their rows, and so does the game.
            // Games against the user add to the games but never to the draws.
            draws += team->draws;
            games += team->games;
        }
        EXPECT_LT(draws / games, 0.45f) << league->itemID;
    }
}

}  // namespace
}  // namespace dravelin
