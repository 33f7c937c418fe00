/*
 * Turns content records into team and division definitions and checks their values on the way. A
 * team is entered in lookup tables by id and by number, and a division finds its teams there by
 * id, so the teams must be read before the divisions that list them. Reading a team goes from its
 * identity to strength, kits and the eleven slots, which depend on the team's number. Reading a
 * division collects its flags, teams and format first and checks them together at the end, because
 * the rules span several fields.
 */
#include <algorithm>
#include <set>

#include "data/content/content_reader.h"
#include "data/seasons/season_manager.h"

namespace dravelin {
namespace {

using Ids = std::vector<std::string>;

/// For the slots of a 4-3-3, from the keeper to the attack.
const std::vector<int> kShirtNumbers{1, 2, 4, 5, 3, 8, 6, 10, 7, 9, 11};
/// Added to the team's size in turn, so that its players are not all of one height.
constexpr std::array kSizeSpread{0.0f, 0.03f, -0.02f, 0.015f, -0.035f};

/// Near the draw margin of 15, nearly every simulated game would be drawn.
constexpr int kLowestWinFactor = 50;
/// Every team has this much overall skill; only what lies above it tells teams apart.
constexpr int kCommonSkill = 90;

// Exact counts, not limits: CheckFormat demands them of the two divisions that are played in
// groups.
constexpr int kWorldCupGroups = 8;
constexpr int kEuroGroups = 6;

// The id becomes part of file names and keys.
bool IsPlainId(std::string_view id) {
    // all_of is true for an empty range, so the empty id needs its own test. Lower case, accents,
    // spaces and path separators fail.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

void ReadStrength(ContentRecord& record, TeamDefinition& team) {
    const auto ratings = record.Get<std::vector<int>>("ratings");
    // The size is tested first because min and max of an empty list are undefined; && stops before
    // them.
    RequireContent(
        ratings.size() == 3 && std::ranges::min(ratings) >= 0 && std::ranges::max(ratings) <= 100,
        "'ratings' are goal, defence and attack, each from 0 to 100");
    team.goal = ratings[0];
    team.defense = ratings[1];
    team.offense = ratings[2];
    const int skill = team.goal + team.defense + team.offense;
    // Ratings of 70, 75 and 80 add up to 225 and give 135 by default. Ratings of 40 each add up to
    // 120, which would give 30, so the floor makes it 50. A factor given in the record replaces
    // this value and skips the floor, hence the check that follows.
    team.winFactor = record.Get("winFactor", std::max(skill - kCommonSkill, kLowestWinFactor));
    RequireContent(team.winFactor >= kLowestWinFactor, "'winFactor' must be at least {}",
                   kLowestWinFactor);
}

void CheckFormat(const DivisionDefinition& division) {
    const TeamList& teams = division.teams;
    RequireContent(teams.size() >= 2, "it needs two teams at least");
    // A set drops repeated entries, so a smaller size than the list's means a duplicate.
    RequireContent(std::set(teams.begin(), teams.end()).size() == teams.size(),
                   "a team is listed twice");
    RequireContent(division.KoTeams == 0 || division.KoTeams == 8 || division.KoTeams == 16,
                   "'knockoutTeams' must be 8 or 16");
    RequireContent(division.KoTeams <= std::ssize(teams), "it has too few teams for its bracket");
    // An odd number of games always has a winner by majority. Zero and negative numbers fail too,
    // as -3 % 2 is -1 in C++.
    RequireContent(division.KoBestof % 2 == 1, "'bestOf' must be odd");
    RequireContent(division.rounds >= 0, "'rounds' is negative");
    // Having neither is allowed only for a division that is offered as neither league nor season,
    // such as a mere list of teams for quick games.
    RequireContent(
        division.rounds > 0 || division.KoTeams > 0 || !(division.isLeague || division.isSeason),
        "it has neither rounds nor a bracket");

    // Any other division must have 0 groups. So a group list in an ordinary league is refused, and
    // so is a World Cup without one.
    const int groups = division.isWorldcup() ? kWorldCupGroups
                       : division.isEuro()   ? kEuroGroups
                                             : 0;
    RequireContent(division.groupPhase.groups == groups, "it must have {} groups", groups);
}

}  // namespace

// The content owns the team, while the tables and lists refer to it by address. The id has to be
// read first, since the short name, crest path and kit names are built from it, and the number has
// to be known before ReadSlots.
void ContentReader::ReadTeam(ContentRecord& record) {
    auto& team = content_.Keep(std::make_unique<TeamDefinition>());
    record.Required("id", team.uniqueID);
    RequireContent(IsPlainId(team.uniqueID), "an id is made of capitals and digits");
    teams_.Add(team.uniqueID, team);
    record.Required("no", team.no);
    RequireContent(team.no >= 1 && team.no <= TeamDefinition::kMaxNumber, "'no' runs from 1 to {}",
                   TeamDefinition::kMaxNumber);
    // This table takes text keys, so team 7 is found under "7".
    teamNumbers_.Add(std::to_string(team.no), team);

    record.Required("name", team.nameTeam_);
    team.nameShort_ = record.Get("short", team.uniqueID);
    record.Required("color", team.teamColor);
    record.Optional("women", team.isWoman);
    record.Optional("alwaysUnlocked", team.isAlwaysUnlocked);
    record.Skip("crest");
    team.logoDefaultPath = "crests/" + team.uniqueID;
    ReadStrength(record, team);
    ReadTeamKits(record, team);
    ReadSlots(record, team);
    content_.teamDefinitions.push_back(&team);
}

// Kits are numbered from 0 and named after the team: the first two of a team with the id ABC are
// ABC_0 and ABC_1.
void ContentReader::ReadTeamKits(ContentRecord& record, TeamDefinition& team) {
    record.Skip("kits");
    for (int kit = 0; kit < kKitsPerTeam; ++kit) {
        team.materialDresses.push_back(
            MakeMaterial({.name = fmt::format("{}_{}", team.uniqueID, kit)}));
    }
    record.Optional("yellowHome", team.yellowUsedForHome);
    record.Optional("yellowAway", team.yellowUsedForAway);
    record.Optional("darkHome", team.darkUsedForHome);
    record.Optional("darkAway", team.darkUsedForAway);
}

// Spreads a cast of characters, sizes and shirt numbers over the slots by plain arithmetic, so a
// team looks the same at every start. Needs team.no and the index of each slot to be set.
void ContentReader::ReadSlots(ContentRecord& record, TeamDefinition& team) {
    const auto castOf = [&](const char* key, const CharacterList& usual) {
        // A missing or empty list falls back to the default cast. That one must not be empty
        // either, because its size is the divisor below.
        CharacterList cast = characters_.ResolveAll(record.Get(key, Ids()));
        return cast.empty() ? usual : cast;
    };
    const CharacterList keepers = castOf("keepers", content_.defaultCharacterDefinitionGoal);
    const CharacterList field = castOf("fieldPlayers", content_.defaultCharacterDefinitionField);
    const float size = record.Get("size", 1.0f);
    const auto numbers = record.Get("numbers", kShirtNumbers);
    RequireContent(numbers.size() == kPlayersPerTeam && std::ranges::min(numbers) >= 1,
                   "'numbers' are eleven shirt numbers");

    for (PlayerDefinition& slot : team.players) {
        // Starting at the team's number gives each team another line-up.
        const int turn = team.no + slot.index;
        const CharacterList& cast = slot.index == 0 ? keepers : field;
        // For team 7, slot 3 has turn 10: from a cast of four it takes entry 2, and its size
        // offset is entry 0, which is 0. The keeper has turn 7 and offset entry 2, so a team of
        // size 1 gets a keeper of 0.98.
        slot.defaultCharacterDefinition = cast[turn % cast.size()];
        slot.defaultCharacterSizeFactor = size + kSizeSpread[turn % kSizeSpread.size()];
        slot.defaultNo = numbers[slot.index];
    }
}

void ContentReader::ReadDivision(ContentRecord& record) {
    auto& division = NewItem<DivisionDefinition>(record);
    division.rewardPopupNodeTemplate = record.Get("rewardNode", std::string("RewardPopupDivision"));
    divisions_.Add(division.itemID, division);
    divisionNames_.Add(division.itemName, division);
    // DivisionDefinition appends this name to the keys of its custom logo and ball.
    RequireContent(division.itemName.find('/') == std::string::npos,
                   "the name is part of save keys, so it cannot hold a '/'");

    record.Optional("league", division.isLeague);
    record.Optional("season", division.isSeason);
    record.Optional("quickGame", division.isQuickGameEligible);
    record.Optional("info", division.info);
    record.Optional("seasonInfo", division.seasonInfo);
    record.Optional("wonText", division.divisionWonText);
    record.Optional("hallOfFame", division.trophyCategory);
    record.Optional("trophy", division.spriteTrophy);
    record.Optional("ball", division.defaultBallTexture);
    ReadDivisionTeams(record, division);
    // Has to follow the flags and the teams, as it weighs them against each other.
    CheckFormat(division);
    content_.seasonDefinitions.push_back(&division);
}

void ContentReader::ReadDivisionTeams(ContentRecord& record, DivisionDefinition& division) {
    record.Optional("bestOf", division.KoBestof);
    // A record with groups takes its teams, rounds and bracket size from them, and the keys for a
    // plain division are not read.
    if (!record.Has("groups")) {
        division.teams = teams_.ResolveAll(record.Get<Ids>("teams"));
        record.Optional("rounds", division.rounds);
        record.Optional("knockoutTeams", division.KoTeams);
        return;
    }

    constexpr int kGroupSize = SeasonManager::kGroupSize;
    const auto groups = record.Get<std::vector<Ids>>("groups");
    for (const Ids& group : groups) {
        RequireContent(group.size() == kGroupSize, "a group has {} teams", kGroupSize);
        // Appending group after group gives the order that GetGroupPhaseTeam counts on: with four
        // teams in a group, the second group starts at index 4. The size check above keeps that
        // arithmetic valid.
        for (const std::string& id : group) division.teams.push_back(teams_.Resolve(id));
    }
    division.groupPhase = {true, static_cast<int>(groups.size()), kGroupSize, division.teams};
    // One match day for each of a team's opponents in its group.
    division.rounds = kGroupSize - 1;
    division.KoTeams = 16;
}

}  // namespace dravelin
