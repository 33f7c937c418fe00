#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/definitions/custom_picture.h"
#include "data/definitions/ranked_item.h"
#include "data/definitions/round_table.h"
#include "data/definitions/team_definition.h"

namespace dravelin {

struct GroupPhase {
    bool hasGroupPhase = false;
    int groups = 0;
    int teamsPerGroup = 0;
    /// Group after group.
    TeamList groupPhaseTeams;
};

/// A league, a season with play-offs, a knockout cup or a tournament with groups.
///
/// `itemName` is also the key under which its season is stored, so the catalog must not rename it.
class DivisionDefinition : public ItemDefinition {
public:
    TeamList teams;
    /// Where it is offered.
    bool isLeague = false;
    bool isSeason = false;
    bool isQuickGameEligible = false;
    /// Match days of the league or group phase; 0 for none.
    int rounds = 0;
    /// 8 or 16; 0 for no knockout phase.
    int KoTeams = 0;
    /// Games of a knockout tie, at most.
    int KoBestof = 1;
    GroupPhase groupPhase;

    std::string seasonInfo;
    std::string info;
    std::string divisionWonText;
    std::string trophyCategory;
    TextureRef spriteTrophy;
    TextureRef defaultBallTexture;

    bool isWorldcup() const { return name == "DivisionWorldcup"; }
    bool isEuro() const { return name == "DivisionEM"; }
    /// Only these two are played in groups.
    bool HasGroups() const { return isWorldcup() || isEuro(); }
    bool IsLocked() const { return false; }
    const std::string& seasonID() const { return itemName; }

    // The user's edits

    /// Empty means not edited.
    std::string nameSeasonEdited_;

    const std::string& seasonName() const;
    void SetSeasonName(std::string shownName);
    /// The user's picture, or else the built-in one.
    TextureRef logo();
    TextureRef ballTexture();
    void LoadCustomLogo(const std::filesystem::path& path) { logoCustom_.Load(LogoKey(), path); }
    void LoadCustomBall(const std::filesystem::path& path) { ballCustom_.Load(BallKey(), path); }
    bool isCustomized() const;
    void SetDefaults() { nameSeasonEdited_.clear(); }
    /// `SetDefaults`, and deletes the files of the custom logo and ball.
    void ResetCustomize();

    // Teams

    /// Indexes into `teams`, or into a group. Empty until `BuildRoundTable`.
    RoundTable roundTable;

    void BuildRoundTable();
    /// Sorted at the first call and kept, so that lists do not jump when a team is renamed.
    const TeamList& TeamsSortedName();
    /// Weakest first.
    const TeamList& TeamsSortedStrength();
    /// Negative when `a` is the weaker.
    static int SortTeamsStrength(const TeamDefinition& a, const TeamDefinition& b);
    /// Null beyond the last group.
    TeamDefinition* GetGroupPhaseTeam(int group, int team) const;
    /// Null when none of its teams has that number.
    TeamDefinition* GetTeamByNumber(int no) const;
    /// Goes by id, so a copy of a team counts too.
    bool HasTeam(const TeamDefinition& team) const;

private:
    std::string LogoKey() const { return "DivisionLogoPath_" + itemName; }
    std::string BallKey() const { return "DivisionBallPath_" + itemName; }

    CustomPicture logoCustom_;
    CustomPicture ballCustom_;
    TeamList teamsSortedName_;
    TeamList teamsSortedStrength_;
};

}  // namespace dravelin
