/*
 * Keeps the table of experience thresholds and answers from it which rank, progress, league and
 * tournament a total belongs to. SetRanks turns steps between ranks into running totals, and
 * UpdateRankDefinition feeds it from the account's title data. The look-ups rest on xpToRank,
 * which repairs a table that is too short before it is indexed. GetRankInfo joins these answers
 * with GetLeague, and GetTournamentForLeague goes on from the league's name to the configuration
 * in the title data.
 */
#include "data/definitions/rank_definition.h"

#include <algorithm>

#include "account/player_account.h"
#include "framework/helpers/numbers.h"

namespace dravelin {
namespace {

// Stands in the last rank's step, as no rank follows it. xpRequiredForNextRank hands it out
// unchanged at the top rank, while GetRankInfo reports 0 there.
constexpr int kUnreachableXP = 10'000'000;

using Tournaments = PlayerAccountTitleDataTournamentsConfiguration;

struct LeagueTournament {
    std::string_view league;
    std::optional<PlayerAccountTitleDataTournamentConfiguration> Tournaments::*tournament;
};

// The names are compared letter for letter with League::name, so renaming a league in the content
// needs the same change here.
constexpr LeagueTournament kLeagueTournaments[] = {
    {"Rookie", &Tournaments::LeagueRookie},
    {"Talented", &Tournaments::LeagueTalented},
    {"Skilled", &Tournaments::LeagueSkilled},
    {"Intermediate", &Tournaments::LeagueIntermediate},
    {"Seasoned", &Tournaments::LeagueSeasoned},
    {"Proficient", &Tournaments::LeagueProficient},
    {"Experienced", &Tournaments::LeagueExperienced},
    {"Advanced", &Tournaments::LeagueAdvanced},
    {"Senior", &Tournaments::LeagueSenior},
    {"Expert", &Tournaments::LeagueExpert},
};

}  // namespace

// Steps of 100, 200 and 300 give ranks that begin at 0, 100 and 300. The last step only adds a
// rank: its own value gives way to kUnreachableXP.
void RankDefinition::SetRanks(const std::vector<int>& xpPerRank) {
    ranks.clear();
    // A double, so that adding up large steps cannot overflow an int.
    double total = 0;
    for (const int xp : xpPerRank) {
        ranks.push_back({SaturatedInt(total), xp});
        total += xp;
    }
    if (!ranks.empty()) ranks.back().relativeXpRequiredForNextRank = kUnreachableXP;
    ValidateData();
}

void RankDefinition::UpdateRankDefinition() {
    const auto& xpPerRank = PlayerAccount::Instance()->titleData.XP;
    // A missing or empty list leaves the present ranks in force.
    if (xpPerRank && !xpPerRank->empty()) SetRanks(*xpPerRank);
}

void RankDefinition::ValidateData() {
    // A table with a single rank is replaced as a whole, not extended. Both substitutes begin at
    // 0, so any total from 0 up then counts as the top rank, 1.
    if (ranks.size() < 2) ranks.assign(2, Rank());
}

// The lower limit of 1 agrees with the two ranks that ValidateData guarantees, even if it has not
// run yet.
int RankDefinition::maxRank() const { return std::max(static_cast<int>(ranks.size()) - 1, 1); }

// Reaching a threshold exactly is enough: with ranks beginning at 0, 100 and 300, a total of 299
// is rank 1 and 300 is rank 2. A negative total stays at rank 0.
int RankDefinition::xpToRank(int xp) {
    ValidateData();
    int rank = 0;
    while (rank < maxRank() && xp >= ranks[rank + 1].xpRequired) ++rank;
    return rank;
}

int RankDefinition::xpRelativeToRank(int xp) {
    const int rank = xpToRank(xp);
    return xp - ranks[rank].xpRequired;
}

int RankDefinition::xpRequiredForNextRank(int xp) {
    const int rank = xpToRank(xp);
    return ranks[rank].relativeXpRequiredForNextRank;
}

RankInfo RankDefinition::GetRankInfo(int xp) {
    const int rank = xpToRank(xp);
    const int gained = xpRelativeToRank(xp);
    // The top rank leaves early because its stored step is a filler and would give a meaningless
    // fraction.
    if (rank == maxRank()) return {rank, gained, 0, 1.0, GetLeague(rank)};
    const int required = xpRequiredForNextRank(xp);
    // With ranks beginning at 0, 100 and 300, a total of 150 has gained 50 of 200, which is 0.25.
    // The test keeps a step of 0 from dividing.
    const double progress = required > 0 ? static_cast<double>(gained) / required : 0;
    return {rank, gained, required, progress, GetLeague(rank)};
}

// Depends on the rising order of the leagues and does not look at rankFrom. With rankTo 5 and 10,
// rank 5 falls in the second league, and so does rank 12, because ranks past the end go to the
// last one.
League RankDefinition::GetLeague(int rank) const {
    for (const League& league : leagues) {
        if (league.rankTo > rank) return league;
    }
    return leagues.empty() ? League() : leagues.back();
}

PlayerAccountTitleDataTournamentConfiguration* RankDefinition::GetTournamentForLeague() {
    PlayerAccount& account = *PlayerAccount::Instance();
    if (!account.titleData.Tournaments) return nullptr;
    const std::string name = GetRankInfo(account.userProfile.xp()).league.name;
    for (const auto& [league, member] : kLeagueTournaments) {
        // The unary star binds first: it opens the optional set of tournaments, then the member
        // pointer picks the league's entry. That entry may itself be unset, in which case the
        // search ends in null. The result points into the title data, not to a copy.
        auto& tournament = *account.titleData.Tournaments.*member;
        if (league == name && tournament) return &*tournament;
    }
    return nullptr;
}

}  // namespace dravelin
