#include "protocol/progression.h"
#include "server/functions/functions.h"
#include "server/functions/match.h"

// The game plays a season and says how it stands. The server holds that against what it has seen
// itself: a title is paid for a season whose matches, as they were reported one by one, lost no
// more often than they won, and the end of a season uses its matches up.

namespace dravelin::server {
namespace {

constexpr std::size_t kMaxSeasonBytes = 16 << 10;
constexpr const char* kUnspentMatchesNote = "SeasonMatches";
constexpr const char* kResultsNote = "SeasonResults";

/// The season matches that were finished since the last title was paid.
struct SeasonResults {
    int wins = 0, draws = 0, losses = 0;

    int Played() const { return wins + draws + losses; }
    void Fields(auto&& field) {
        field("Wins", wins);
        field("Draws", draws);
        field("Losses", losses);
    }
};

struct Standing {
    bool isFirst = false;
    int teamNumber = 0;
    int difficulty = 0;
};

Standing StandingIn(const Arguments& season) {
    const auto number = [&](std::string_view name, int max) {
        return season.Has(name) ? season.Integer(name, 0, max) : 0;
    };
    constexpr int kAny = std::numeric_limits<int>::max();
    return {season.Flag("IsRunning") && number("LastFinishingRank", kAny) == 1,
            number("TeamNo", kAny), number("Difficulty", kHardestDifficulty)};
}

const Division& RequireDivision(const Call& call, std::string Division::*member,
                                std::string_view value) {
    const auto found = std::ranges::find(call.content.divisions, value, member);
    Require(found != call.content.divisions.end(), BackendError::kNotFound, "Unknown division");
    return *found;
}

std::string SeasonKey(const Division& division) { return "Division_" + division.name; }

Standing StoredStanding(const Call& call, const Division& division) {
    const auto text = call.storage.Value(call.player, DataArea::ReadOnly, SeasonKey(division));
    const Json season = Json::parse(text.value_or("{}"));
    return StandingIn(Arguments(season));
}

Earnings EarningsFor(const TitleRules& rules, const Division& division, int difficulty,
                     const Team& team) {
    const auto base = rules.DivisionBase(division.id);
    return {progression::DivisionPrize(rules.PrizeCalculation.Division, base.Prize, difficulty,
                                       team.skill),
            progression::DivisionXP(rules.XPCalculation.Division, base.XP, difficulty, team.skill)};
}

}  // namespace

void CountSeasonMatch(const Call& call) {
    call.SetNote(kUnspentMatchesNote, call.Note<int>(kUnspentMatchesNote).value_or(0) + 1);
}

void CountSeasonResult(const Call& call, const PlayedMatch& match) {
    SeasonResults results = call.Note<SeasonResults>(kResultsNote).value_or(SeasonResults());
    (match.IsWon() ? results.wins : match.IsDrawn() ? results.draws : results.losses) += 1;
    call.SetNote(kResultsNote, results);
}

std::optional<DivisionWin> ClaimDivisionWin(const Call& call, const Arguments& report) {
    if (!report.Flag("DivisionFinished")) return {};
    // The season is over, so the next one starts from no results, whatever this one came to.
    const auto results = call.Note<SeasonResults>(kResultsNote).value_or(SeasonResults());
    call.DropNote(kResultsNote);
    if (report.Number("DivisionFinishedRank") != 1) return {};
    const Division& division = RequireDivision(call, &Division::id, report.Text("DivisionID"));
    const Standing standing = StoredStanding(call, division);
    const auto team = call.content.teams.find(standing.teamNumber);
    const int unspent = call.Note<int>(kUnspentMatchesNote).value_or(0);
    // What the stored season says is the game's word; the results are what the server saw.
    const bool isDue = standing.isFirst && team != call.content.teams.end() &&
                       division.teamIds.contains(team->second.id) &&
                       unspent >= division.leastMatches &&
                       results.Played() >= division.leastMatches && results.wins >= results.losses;
    if (!isDue) return {};

    call.SetNote(kUnspentMatchesNote, unspent - division.leastMatches);
    return DivisionWin{
        division.name, team->second.id,
        EarningsFor(call.content.rules, division, standing.difficulty, team->second)};
}

Json function::UpdateDivision(const Call& call, const Arguments& arguments) {
    const Division& division =
        RequireDivision(call, &Division::name, arguments.Text("DivisionName"));
    Require(arguments.Has("DivisionData"), BackendError::kInvalidRequest,
            "DivisionData is missing");
    const Arguments season = arguments.Object("DivisionData");
    const std::string text = season.All().dump();
    Require(text.size() <= kMaxSeasonBytes, BackendError::kTooLarge, "The season is too large");

    call.storage.SetValue(call.player, DataArea::ReadOnly, SeasonKey(division), text);
    return Json::object();
}

}  // namespace dravelin::server
