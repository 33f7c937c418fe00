/*
 * Gives a trophy its texts and reads its conditions from the catalog's custom data. The texts take
 * the team's short name from the content or from the user's edit. ParseAttributes runs the base
 * class first, then overrides type, difficulty, team, division and parameter where the data names
 * a usable value.
 */
#include "data/definitions/trophy_definition.h"

#include "data/definitions/enum_names.h"
#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "framework/helpers/numbers.h"
#include "framework/helpers/texts.h"
#include "platform/formats/unicode.h"

namespace dravelin {
namespace {

bool HasEditedShortName(const TeamDefinition* team) {
    // Without a content name there would be nothing to search for in the texts.
    return team && !team->nameShortEdited_.empty() && !team->nameShort_.empty();
}

}  // namespace

bool TrophyDefinition::IsCounting() const {
    return type == TrophyUnlock::GoalsOverall || type == TrophyUnlock::WinsOverall ||
           type == TrophyUnlock::WinsDaily;
}

std::optional<int> TrophyDefinition::RequiredCount() const { return ParseNumber<int>(parameter); }

std::string TrophyDefinition::GetTrophyDescription(bool upperCase, bool showEditedNames) const {
    std::string text = Replaced(itemDescription, "[team]", team ? team->nameShort() : "");
    text = Replaced(text, "[param]", parameter);
    if (upperCase) text = ToUpper(text);
    if (!showEditedNames || !HasEditedShortName(team)) return text;
    // This swap is for a content name written out in the description. The spaces keep it from
    // hitting part of a word: with RED edited to SUN, "Beat RED twice" becomes "Beat SUN twice",
    // while "REDUCE" stays. It runs after the change to capitals, so the edited name keeps its own
    // letter case.
    return Replaced(text, " " + team->nameShort_ + " ", " " + team->nameShortEdited_ + " ");
}

std::string TrophyDefinition::GetHeader() const {
    // A division trophy with both parts known is named after season and team, and itemName is not
    // used.
    if (team && division && type == TrophyUnlock::WinDivision) {
        return ToUpper(division->seasonName() + " " + team->nameShort());
    }
    std::string header = ToUpper(itemName);
    // The header is in capitals by now, so the content's short name is found only if it is written
    // in capitals too.
    if (!HasEditedShortName(team) || !header.ends_with(" " + team->nameShort_)) return header;
    return Replaced(header, " " + team->nameShort_, " " + team->nameShortEdited_);
}

CatalogItem TrophyDefinition::GetCatalogItem(std::string_view catalogVersion) const {
    CatalogItem record = ItemDefinition::GetCatalogItem(catalogVersion);
    // Stackable items keep a count of uses in one instance.
    record.IsStackable = true;
    return record;
}

// A name that matches nothing leaves its field as it was.
void TrophyDefinition::ParseAttributes() {
    ItemDefinition::ParseAttributes();
    const CustomData& data = itemCustomStoreData;
    if (const auto text = data.Text("Type")) {
        type = EnumFromName<TrophyUnlock>(*text).value_or(type);
    }
    if (const auto text = data.Text("Difficulty")) {
        difficulty = EnumFromName<TrophyDifficulty>(*text).value_or(difficulty);
    }
    if (const auto id = data.Text("Team")) {
        // An unknown id must not become null here, because null means any team and would widen the
        // condition.
        if (auto* found = TeamManager::Instance()->GetTeamByUniqueId(*id)) team = found;
    }
    if (const auto id = data.Text("Division")) {
        if (auto* found = GameProfile::Instance()->GetDivisionByID(*id)) division = found;
    }
    // CustomData keeps numbers as text, so 10 and "10" in the catalog both arrive as "10".
    parameter = data.Text("Parameter").value_or(parameter);
}

}  // namespace dravelin
