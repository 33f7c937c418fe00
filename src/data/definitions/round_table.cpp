/*
 * Builds a round-robin schedule by arithmetic: a rotation fills the table, a second pass mends
 * self-pairings, and a third marks the byes.
 */
#include "data/definitions/round_table.h"

namespace dravelin {

RoundTable MakeRoundTable(int teamCount) {
    if (teamCount <= 0) return {};
    const bool hasByes = teamCount % 2 != 0;
    // An odd count gets one extra place without a column of its own; whoever meets it has the bye.
    const int places = hasByes ? teamCount + 1 : teamCount;
    const int rounds = places - 1;
    RoundTable table(rounds, std::vector<int>(teamCount));

    for (int round = 0; round < rounds; ++round) {
        for (int team = 0; team < teamCount; ++team) {
            // Opponents add up to the round's number, modulo the number of rounds. With 4 teams,
            // round 0 pairs 0 with 3 and 1 with 2.
            table[round][team] = team < round ? round - team : places - 1 - (team - round);
        }
    }
    // The rotation pairs one team of a round with itself: that one plays team 0 instead.
    int round = 0;
    for (int team = rounds - 1; team >= 1; --team) {
        // Twice the self-paired team equals the round, modulo the rounds, so one team less means
        // two rounds back, or places - 3 forward. With 4 teams, team 2 is mended in round 1 and
        // team 1 in round 2; round 0 needs nothing.
        round = (round + places - 3) % rounds;
        table[round][0] = table[round][team];
        table[round][team] = 0;
    }
    if (hasByes) {
        // Team t meets the extra place in round t.
        for (int team = 0; team < teamCount; ++team) table[team][team] = kBye;
    }
    return table;
}

}  // namespace dravelin
