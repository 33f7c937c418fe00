#pragma once

#include <functional>
#include <map>
#include <string>

namespace dravelin {

class DivisionDefinition;
class TeamDefinition;

/// One team's row in a table.
struct DivisionTeamStats {
    /// Games won, lost and drawn.
    int W = 0;
    int L = 0;
    int D = 0;
    /// Points and games played.
    int P = 0;
    int G = 0;
    /// The rank at the last sort, from 1; 0 before the first.
    int R = 0;
    /// What `R` was when the team's last match was entered.
    int RP = 0;

    bool operator==(const DivisionTeamStats&) const = default;
    void Fields(auto&& field) {
        field("W", W);
        field("L", L);
        field("D", D);
        field("P", P);
        field("G", G);
        field("R", R);
        field("RP", RP);
    }
};

/// One tie of the knockout bracket.
struct DivisionKOStats {
    /// Team numbers; 0 while the place is empty.
    int T1 = 0;
    int T2 = 0;
    /// Games won by each.
    int W1 = 0;
    int W2 = 0;
    /// The goals of `T1` come first, as in "2:1 0:1".
    std::string Scores;

    bool operator==(const DivisionKOStats&) const = default;
    void Fields(auto&& field) {
        field("T1", T1);
        field("T2", T2);
        field("W1", W1);
        field("W2", W2);
        field("Scores", Scores);
    }
};

/// The state of one division's season, as the backend stores it.
struct DivisionStats {
    /// From the start of the season until it is reset, so also once it is finished.
    bool IsRunning = false;
    int Difficulty = 1;
    /// The number of the user's team.
    int TeamNo = 0;
    /// The next round to play. Seeding the bracket skips one.
    int Round = 1;
    /// The knockout rounds in which the user's team played, once the bracket is finished.
    int LastFinishingRankKO = 0;
    /// The place in the table; after a knockout phase 1, 2, 3 or `kOutBeforeSemifinal`.
    int LastFinishingRank = 0;
    /// 1 when the user's team reached the bracket.
    int QualifiedKO = 0;
    /// By team id.
    std::map<std::string, DivisionTeamStats> Teams;
    /// By column and row, as "3.0" for the final.
    std::map<std::string, DivisionKOStats> Ko;

    static constexpr int kOutBeforeSemifinal = 999;

    /// Both add an empty record when there is none.
    DivisionTeamStats& Team(const TeamDefinition& team);
    DivisionKOStats& KO(int x, int y);

    bool operator==(const DivisionStats&) const = default;
    void Fields(auto&& field) {
        field("IsRunning", IsRunning);
        field("Difficulty", Difficulty);
        field("TeamNo", TeamNo);
        field("Round", Round);
        field("LastFinishingRankKO", LastFinishingRankKO);
        field("LastFinishingRank", LastFinishingRank);
        field("QualifiedKO", QualifiedKO);
        field("Teams", Teams);
        field("Ko", Ko);
    }
};

struct DivisionStorage {
    /// By the division's item name.
    std::map<std::string, DivisionStats, std::less<>> Divisions;

    /// Adds a season that has not begun when there is none.
    DivisionStats& Division(const DivisionDefinition& division);
};

/// The user's edits of one division, as the backend stores them.
struct DivisionConfiguration {
    std::string Name;

    void Fields(auto&& field) { field("Name", Name); }
};

}  // namespace dravelin
