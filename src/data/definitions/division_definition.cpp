/*
 * Answers questions about a division by putting the user's edits before the built-in values, and
 * finds or sorts its teams. The sorted lists are made from the team list on first use, so that
 * list must be complete by then.
 */
#include "data/definitions/division_definition.h"

#include <algorithm>

#include "platform/formats/unicode.h"

namespace dravelin {

const std::string& DivisionDefinition::seasonName() const {
    return nameSeasonEdited_.empty() ? itemName : nameSeasonEdited_;
}

void DivisionDefinition::SetSeasonName(std::string shownName) {
    // Typing the built-in name counts as no edit, so the stored name stays empty.
    nameSeasonEdited_ = shownName == itemName ? "" : std::move(shownName);
}

TextureRef DivisionDefinition::logo() {
    const TextureRef& custom = logoCustom_.Get(LogoKey());
    return custom ? custom : itemSprite;
}

TextureRef DivisionDefinition::ballTexture() {
    const TextureRef& custom = ballCustom_.Get(BallKey());
    return custom ? custom : defaultBallTexture;
}

bool DivisionDefinition::isCustomized() const {
    return seasonName() != itemName || logoCustom_.Loaded() || ballCustom_.Loaded();
}

void DivisionDefinition::ResetCustomize() {
    logoCustom_.Delete(LogoKey());
    ballCustom_.Delete(BallKey());
    SetDefaults();
}

void DivisionDefinition::BuildRoundTable() {
    // With groups, one table serves them all, and its indexes count within a group.
    roundTable = MakeRoundTable(groupPhase.hasGroupPhase ? groupPhase.teamsPerGroup
                                                         : static_cast<int>(teams.size()));
}

const TeamList& DivisionDefinition::TeamsSortedName() {
    // An empty list means not sorted yet. The stable sort keeps teams with equal names in their
    // content order.
    if (teamsSortedName_.empty()) {
        teamsSortedName_ = teams;
        std::ranges::stable_sort(teamsSortedName_, [](const auto* a, const auto* b) {
            return CompareNames(a->nameTeam(), b->nameTeam()) < 0;
        });
    }
    return teamsSortedName_;
}

const TeamList& DivisionDefinition::TeamsSortedStrength() {
    if (teamsSortedStrength_.empty()) {
        teamsSortedStrength_ = teams;
        // A negative result puts the weaker team first; equal teams keep their content order.
        std::ranges::stable_sort(teamsSortedStrength_, [](const auto* a, const auto* b) {
            return SortTeamsStrength(*a, *b) < 0;
        });
    }
    return teamsSortedStrength_;
}

int DivisionDefinition::SortTeamsStrength(const TeamDefinition& a, const TeamDefinition& b) {
    if (a.GetOverallSkill() == b.GetOverallSkill()) return 0;
    return a.GetOverallSkill() > b.GetOverallSkill() ? 1 : -1;
}

// With four teams in a group, group 2 and team 1 give index 9. The team must be below
// teamsPerGroup, or the index runs into the next group. Without a group phase the list is empty
// and the result is null.
TeamDefinition* DivisionDefinition::GetGroupPhaseTeam(int group, int team) const {
    const int index = group * groupPhase.teamsPerGroup + team;
    const TeamList& all = groupPhase.groupPhaseTeams;
    return index >= 0 && index < std::ssize(all) ? all[index] : nullptr;
}

TeamDefinition* DivisionDefinition::GetTeamByNumber(int no) const {
    const auto found = std::ranges::find(teams, no, &TeamDefinition::no);
    return found != teams.end() ? *found : nullptr;
}

bool DivisionDefinition::HasTeam(const TeamDefinition& team) const {
    return std::ranges::find(teams, team.uniqueID, &TeamDefinition::uniqueID) != teams.end();
}

}  // namespace dravelin
