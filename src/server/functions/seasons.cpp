#include "protocol/progression.h"
#include "server/functions/functions.h"
#include "server/functions/match.h"

// The game plays a season and says how it stands. The server holds that against what it has seen
// itself: a win is paid once, and uses up as many started matches as it takes.

namespace dravelin::server {
namespace {

constexpr std::size_t kMaxSeasonBytes = 16 << 10;
constexpr const char* kUnspentMatchesNote = "SeasonMatches";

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
std::string PaidNote(const Division& division) { return "Paid_" + division.id; }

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

std::optional<DivisionWin> ClaimDivisionWin(const Call& call, const Arguments& report) {
    if (!report.Flag("DivisionFinished") || report.Number("DivisionFinishedRank") != 1) return {};
    const Division& division = RequireDivision(call, &Division::id, report.Text("DivisionID"));
    const Standing standing = StoredStanding(call, division);
    const auto team = call.content.teams.find(standing.teamNumber);
    const int unspent = call.Note<int>(kUnspentMatchesNote).value_or(0);
    const bool isDue = standing.isFirst && team != call.content.teams.end() &&
                       division.teamIds.contains(team->second.id) &&
                       unspent >= division.leastMatches && !call.Note<bool>(PaidNote(division));
    if (!isDue) return {};

    call.SetNote(PaidNote(division), true);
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

    if (!StandingIn(season).isFirst) call.DropNote(PaidNote(division));
    call.storage.SetValue(call.player, DataArea::ReadOnly, SeasonKey(division), text);
    return Json::object();
}

}  // namespace dravelin::server
