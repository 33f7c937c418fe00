#pragma once

#include <span>

#include "data/definitions/division_definition.h"

// The knockout bracket is a grid, laid out as it is drawn: both halves move inwards to the final.
//
//     column   0            1        2     3      4     5        6
//     round    last 16      quarter  semi  final  semi  quarter  last 16
//     rows     0 to 3       0, 1     0     0      0     0, 1     0 to 3

namespace dravelin {

inline constexpr int kBracketColumns = 7;
inline constexpr int kBracketRows = 4;

struct BracketCell {
    int x = 0;
    int y = 0;

    bool operator==(const BracketCell&) const = default;
    bool IsSemifinal() const { return x == 2 || x == 4; }
};

inline constexpr BracketCell kFinal{3, 0};

/// The ties that a bracket of that many teams uses, earliest round first.
inline std::span<const BracketCell> BracketTies(int koTeams) {
    static constexpr BracketCell kTies[] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {6, 0},
                                            {6, 1}, {6, 2}, {6, 3}, {1, 0}, {1, 1},
                                            {5, 0}, {5, 1}, {2, 0}, {4, 0}, kFinal};
    constexpr int kTiesOfLast16 = 8;
    return std::span(kTies).subspan(koTeams == 16 ? 0 : kTiesOfLast16);
}

/// The games that win a tie.
inline int WinsNeeded(const DivisionDefinition& division) { return division.KoBestof / 2 + 1; }

/// A tie with its teams looked up; an empty place is null.
struct KnockoutTie {
    TeamDefinition* team1 = nullptr;
    TeamDefinition* team2 = nullptr;
    int wins1 = 0;
    int wins2 = 0;

    bool Holds(const TeamDefinition& team) const { return team1 == &team || team2 == &team; }
    /// Null while it is undecided.
    TeamDefinition* Winner(int winsNeeded) const {
        if (wins1 >= winsNeeded) return team1;
        return wins2 >= winsNeeded ? team2 : nullptr;
    }
};

}  // namespace dravelin
