#pragma once

#include <string>

#include "data/definitions/game_mode_definition.h"
#include "data/seasons/bracket.h"
#include "data/seasons/division_stats.h"
#include "framework/core/singleton.h"
#include "match/rules/match_types.h"
#include "protocol/records.h"

namespace dravelin {

enum class GroupWMEM { A = 0, B, C, D, E, F, G, H };

/// Keeps the season of every division and plays it forward, one match of the user at a time.
///
/// The backend holds the lasting copy: whoever changes a season calls `SaveDivision`, and every
/// login replaces them all. Throughout, `user` is the user's team and results are told from its
/// side: `Team::Team1` for a win, `Team::Team2` for a loss, `Team::NotSet` for a draw.
class SeasonManager : public GameEngineSingleton<SeasonManager> {
public:
    using Division = const DivisionDefinition&;

    static constexpr TemplateAttribute kTemplate{"SeasonManager"};
    static constexpr int kGroupSize = 4;

    DivisionStorage storage;

    void OnCreate() override;

    // State

    bool isSeasonRunning(Division division) { return Stats(division).IsRunning; }
    void SetSeasonRunning(Division division, bool running) { Stats(division).IsRunning = running; }
    int getSeasonDifficulty(Division division) { return Stats(division).Difficulty; }
    void SetSeasonDifficulty(Division division, int level) { Stats(division).Difficulty = level; }
    /// The number of the user's team, whatever the mode.
    int GetSeasonTeam(Division division, const GameModeDefinition* /*mode*/) {
        return Stats(division).TeamNo;
    }
    void SetSeasonTeam(Division division, const GameModeDefinition* /*mode*/,
                       const TeamDefinition& user) {
        Stats(division).TeamNo = user.no;
    }
    bool hasSeasonGotRoundRobin(Division division) const { return division.rounds > 0; }
    bool hasSeasonGotKOphase(Division division) const { return division.KoTeams > 0; }
    bool qualifiedForKOphase(Division division);
    bool isRoundRobinFinished(Division division);
    bool isKOFinished(Division division);
    bool isSeasonFinished(Division division);
    /// Back to before the start, video lock included. Sends nothing.
    void ResetSeason(Division division);

    // Result

    int getSeasonLastFinishingRank(Division division) { return Stats(division).LastFinishingRank; }
    int getSeasonLastFinishingKORound(Division division) {
        return Stats(division).LastFinishingRankKO;
    }
    bool DidWinSeason(Division division) { return getSeasonLastFinishingRank(division) == 1; }
    /// The final rank; `text` becomes the sentence that tells it.
    int GetSeasonResult(Division division, std::string& text);

    // Video lock

    bool isSeasonLocked(Division division);
    std::string getUnlockString(Division division) const;
    void WatchedVideo(Division division);

    // Storing

    void SaveDivision(Division division);
    /// Stores the name that the user gave the division.
    void SaveDivisionConfiguration(Division division);
    void OnUserDataReceived(const UserDataRecords& playerData, const UserDataRecords& readOnlyData);

    // Playing

    /// Enters the user's match and simulates the rest of its round. It goes on through the user's
    /// byes, seeds the bracket when that is due, and plays it out once the user is out of it.
    void simuRound(Division division, const TeamDefinition& user, const TeamDefinition* opponent,
                   Team won, int score1, int score2);
    /// Null for a bye, which leaves `home` as it was. `finals` is only set in the knockout phase.
    TeamDefinition* getOpponent(Division division, const TeamDefinition& team, bool& home,
                                bool& finals);
    TeamDefinition* getOpponent(Division division, const TeamDefinition& team);

    // Tables: by points, then the user's team, then by name. Sorting also writes each team's rank
    // into its row, and the row into the team's display fields.

    TeamList sortSeason(Division division, const TeamDefinition& user);
    TeamList sortGroup_WMEM(Division division, const TeamDefinition& user, int group);
    /// Group after group; `myGroup` is -1 when the user's team is in none.
    TeamList sortSeason_WMEM(Division division, const TeamDefinition& user, int& myGroup);

    // Knockout phase; bracket.h explains x and y

    /// The first call for a cup seeds its bracket.
    bool isKOPhase(Division division, const TeamDefinition& user);
    KnockoutTie loadSeasonKO(Division division, int x, int y);
    void saveSeasonKO(Division division, int x, int y, const KnockoutTie& tie);
    const std::string& loadSeasonKOscores(Division division, int x, int y) {
        return Stats(division).KO(x, y).Scores;
    }
    void saveSeasonKOscores(Division division, int x, int y, std::string scores) {
        Stats(division).KO(x, y).Scores = std::move(scores);
    }
    /// From the team's latest tie; null when it has none.
    TeamDefinition* getOpponentKO(Division division, const TeamDefinition& team, bool& home,
                                  bool& finals);
    /// The number of ties that the team played. `rank` becomes 1, 2, 3 for a lost semifinal, or
    /// `DivisionStats::kOutBeforeSemifinal`.
    int getBestKORound(Division division, const TeamDefinition& team, int& rank);

    /// Seed the bracket from the table, from eight groups, and from six groups with the four best
    /// third-placed teams.
    void initKO(Division division, const TeamDefinition& user);
    void initKO_WM(Division division, const TeamDefinition& user);
    void initKO_EM(Division division, const TeamDefinition& user);

private:
    struct UserResult {
        Team won = Team::NotSet;
        int goalsFor = 0;
        int goalsAgainst = 0;
    };

    DivisionStats& Stats(Division division) { return storage.Division(division); }

    void PlayTableRound(Division division, const TeamDefinition& user, Team won);
    void simuRR(Division division, const TeamDefinition& user, Team won);
    void updateMatchStats(Division division, const TeamDefinition& user, Team won,
                          const TeamDefinition& team1, const TeamDefinition& team2);
    void EndTablePhase(Division division, const TeamDefinition& user);
    TeamList SortTable(Division division, const TeamDefinition& user, TeamList teams);

    void ClearBracket(Division division);
    void SeedBracket(Division division, const TeamDefinition& user);
    void PlayKnockoutRound(Division division, const TeamDefinition& user, UserResult result);
    /// Plays one game of every open tie, then as many more as the user need not wait for.
    void simuKO(Division division, const TeamDefinition& user, UserResult result, bool userOut);
    /// False when no tie was open.
    bool PlayOpenTies(Division division, const TeamDefinition& user, UserResult result);
    /// Moves the winners on; false when that filled no tie.
    bool nextKORound(Division division);
    bool nextPair(Division division, BracketCell first, BracketCell second, BracketCell target);
};

}  // namespace dravelin
