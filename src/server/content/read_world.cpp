/*
 * Fills the teams, divisions, leagues and game modes of `Content`, each from its own JSON source.
 * What is derived on the way is each team's skill with the range over all teams, and the fewest
 * matches in which a division can be won. A broken file or a failed check ends the reading with an
 * exception.
 */
#include <bit>

#include "server/content/content_files.h"

namespace dravelin::server {
namespace {

/// Three in the group, then four rounds from the last sixteen on.
constexpr int kMatchesOfGroupTournament = 7;

void ReadTeams(const Json& file, Content& content) {
    for (const Json& team : file.at("teams")) {
        float skill = 0;
        const Json& source = team.contains("ratings") ? team : file.at("defaults");
        for (const Json& rating : source.at("ratings")) skill += rating.get<float>();
        // The first team sets the lowest skill, since the initial 0 would otherwise stay below all
        // positive sums. This must precede the insertion that makes `teams` non-empty.
        content.lowestSkill = content.teams.empty() ? skill : std::min(content.lowestSkill, skill);
        content.highestSkill = std::max(content.highestSkill, skill);
        content.teams[team.at("no").get<int>()] = {team.at("id").get<std::string>(), skill};
    }
}

Division ReadDivision(const Json& json) {
    Division division{json.at("id").get<std::string>(), json.at("name").get<std::string>()};
    if (json.contains("groups")) {
        for (const Json& group : json["groups"]) {
            // A team that is named in several groups is held once.
            division.teamIds.merge(group.get<std::set<std::string>>());
        }
        division.leastMatches = kMatchesOfGroupTournament;
        return division;
    }
    json.at("teams").get_to(division.teamIds);
    const int teams = static_cast<int>(division.teamIds.size());
    const int rounds = json.value("rounds", 0);
    // With an odd number of teams one rests each round. Rounding up gives the most rests a single
    // team can have: 5 teams in 8 rounds make (8 + 4) / 5 = 2, so it plays at least 6 matches. An
    // odd number is never 0, so the division holds.
    const int byes = teams % 2 == 1 ? (rounds + teams - 1) / teams : 0;
    // For a power of two this is the number of knockout rounds: 8 teams give 3. No knockout counts
    // as 1 team and gives 0.
    const int ties = std::countr_zero(std::max(json.value("knockoutTeams", 0u), 1u));
    division.leastMatches = std::max(rounds - byes + ties, 1);
    return division;
}

ModeKind KindOfMode(const std::string& mode) {
    static const ByName<ModeKind> kKinds{
        {"Tutorial", ModeKind::Tutorial}, {"League", ModeKind::Season},
        {"Season", ModeKind::Season},     {"Worldcup", ModeKind::Season},
        {"Event", ModeKind::Event},       {"Online", ModeKind::Battle}};
    const ModeKind* kind = Find(kKinds, mode);
    // A mode missing from the table is played as a single match, without an error.
    return kind ? *kind : ModeKind::Single;
}

void ReadLeagues(const Json& json, Content& content) {
    int rankFrom = 0;
    for (const Json& given : json.at("leagues")) {
        League league{given.at("name").get<std::string>(), given.at("rankTo").get<int>()};
        // Each league starts where the one before ends: `rankTo` values of 5 and 10 give the ranks
        // 0 to 4 and 5 to 9. An equal or falling value throws.
        Expect(league.rankTo > rankFrom, "the league " + league.name + " holds no rank");
        rankFrom = league.rankTo;
        content.leagues.push_back(std::move(league));
    }
    Expect(!content.leagues.empty(), "no leagues");
}

}  // namespace

void ReadWorld(const std::filesystem::path& folder, Content& content) {
    for (const auto& file : std::filesystem::directory_iterator(folder / "teams")) {
        ReadFile(file, [&](const Json& json) { ReadTeams(json, content); });
    }
    ReadFile(folder / "definitions/divisions.json", [&](const Json& json) {
        for (const Json& division : json) content.divisions.push_back(ReadDivision(division));
    });
    ReadFile(folder / "definitions/ranks.json",
             [&](const Json& json) { ReadLeagues(json, content); });
    ReadFile(folder / "definitions/game_modes.json", [&](const Json& json) {
        for (const Json& mode : json) {
            content.modes[mode.at("name").get<std::string>()] = {
                mode.at("id").get<std::string>(), KindOfMode(mode.at("mode").get<std::string>())};
        }
    });
}

}  // namespace dravelin::server
