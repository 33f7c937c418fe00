#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/definitions/custom_picture.h"
#include "data/definitions/player_definition.h"
#include "platform/math/color.h"
#include "platform/render/material.h"

namespace dravelin {

class GameEngineSpriteResource;

inline constexpr int kPlayersPerTeam = 11;
using PlayerSlots = std::array<PlayerDefinition, kPlayersPerTeam>;

/// Places in `TeamDefinition::materialDresses`.
inline constexpr int kHomeKit = 0;
inline constexpr int kAwayKit = 1;
inline constexpr int kDarkKit = 2;
inline constexpr int kYellowKit = 5;
inline constexpr int kKitsPerTeam = 6;

/// A team as the content files describe it. The user's edits lie beside these values and never
/// overwrite them.
class TeamDefinition {
    struct CopyTag {};

public:
    /// Numbers run from 1 to this; 0 marks an empty place in a bracket.
    static constexpr int kMaxNumber = 998;
    /// The kits' textures are named by this and the material's name.
    static constexpr std::string_view pathDressTextures = "Characters/Textures/";

    TeamDefinition() { AdoptPlayers(); }
    TeamDefinition(const TeamDefinition& original, CopyTag);
    TeamDefinition& operator=(const TeamDefinition&) = delete;

    /// An independent team with slots of its own, in which no bought character is deployed. It
    /// shares the kit materials.
    std::unique_ptr<TeamDefinition> Copy() const;

    // From the content files

    int no = 0;
    std::string uniqueID;
    std::string nameTeam_;
    std::string nameShort_;
    /// The name of the crest's texture.
    std::string logoDefaultPath;
    Color teamColor;
    /// The referee must not be mistaken for a player.
    bool yellowUsedForHome = false;
    bool yellowUsedForAway = false;
    bool darkUsedForHome = false;
    bool darkUsedForAway = false;
    /// From 0 to 100.
    int goal = 0;
    int defense = 0;
    int offense = 0;
    /// Strength in simulated games. Two teams of 15 or less always draw.
    int winFactor = 0;
    bool isWoman = false;
    bool isAlwaysUnlocked = false;
    /// They get their textures from `LoadDressTextures`.
    std::vector<MaterialRef> materialDresses;
    PlayerSlots players;

    // The team's row in the season table that was sorted last

    int points = 0;
    int games = 0;
    int won = 0;
    int lost = 0;
    int draws = 0;
    /// Places gained since its last match.
    int rankRelative = 0;

    // The user's edits

    /// Empty means not edited.
    std::string nameTeamEdited_;
    std::string nameShortEdited_;
    /// Rewarded videos watched towards unlocking the team.
    int videosWatched = 0;

    const std::string& nameTeam() const;
    void SetNameTeam(std::string name);
    const std::string& nameShort() const;
    void SetNameShort(std::string name);
    bool isCustomized() const;
    /// Forgets the edited names and the watched videos.
    void SetDefaults();
    void SetPlayerNameDefaults();
    /// `SetDefaults`, and deletes the files of the custom logo and kits.
    void ResetCustomize();

    // Logo

    /// The user's logo, or else the crest.
    TextureRef logo();
    void SetTeamLogo(GameEngineSpriteResource& spriteResource);
    const TextureRef& customLogo() const { return logoCustom_.Loaded(); }
    void LoadCustomLogo(const std::filesystem::path& path) { logoCustom_.Load(LogoKey(), path); }

    // Kits

    /// The kit for the next match as team 1 or team 2, with its texture; null until one is chosen.
    const MaterialRef& selectedMaterialTeam1() const;
    const MaterialRef& selectedMaterialTeam2() const;
    void SetSelectedMaterialTeam1(MaterialRef kit) { selectedMaterialTeam1_ = std::move(kit); }
    void SetSelectedMaterialTeam2(MaterialRef kit) { selectedMaterialTeam2_ = std::move(kit); }
    /// Gives every kit that has no texture yet its own.
    void LoadDressTextures() const;
    /// The user's file when there is one, else the built-in texture.
    static void LoadDressTexture(Material& kit);
    /// Where the user's texture for a kit is kept.
    static std::filesystem::path CustomDressPath(const Material& kit);

    // Strength

    float GetOverallSkill() const { return static_cast<float>(goal + defense + offense); }
    /// The bonus points that the characters in `slots` add; null stands for the team's own.
    int GetStatsDeltaGoal(const PlayerSlots* slots = nullptr) const;
    int GetStatsDeltaDefense(const PlayerSlots* slots = nullptr) const;
    int GetStatsDeltaOffense(const PlayerSlots* slots = nullptr) const;

private:
    // Leaves the slots pointing at the original.
    TeamDefinition(const TeamDefinition&) = default;

    void AdoptPlayers();
    std::string LogoKey() const;
    std::vector<std::filesystem::path> EditableDressPaths() const;

    CustomPicture logoCustom_;
    MaterialRef selectedMaterialTeam1_;
    MaterialRef selectedMaterialTeam2_;
};

using TeamList = std::vector<TeamDefinition*>;

}  // namespace dravelin
