/*
 * Lays the user's edits over a team's content values and works out the bonus that its characters
 * add. Names fall back to the content when no edit is stored, and the logo and kits when the user
 * has no picture of their own. Kit textures are loaded when a selected kit is asked for and are
 * kept in the materials, which copies of a team share. The bonus methods divide the eleven slots
 * into goal, defense and offense by position.
 */
#include "data/definitions/team_definition.h"

#include <algorithm>
#include <span>

#include "data/definitions/character_definition.h"
#include "framework/helpers/misc.h"
#include "framework/helpers/numbers.h"
#include "platform/formats/log.h"
#include "platform/system/folders.h"
#include "ui/widgets/sprite_resource.h"

namespace dravelin {
namespace {

// Slot 0 is the goal, slots 1 to 7 the defense and 8 to 10 the offense. The order of the slots
// therefore decides which bonus a character feeds.
constexpr int kFirstDefender = 1;
constexpr int kFirstAttacker = 8;

float SkillOf(const PlayerDefinition& slot) {
    const CharacterDefinition* character = slot.characterDefinition();
    // A slot without a character adds nothing, but LineBonus still counts it in the average.
    return character ? character->attributeSkill.value : 0;
}

// Any skill at all is worth a point.
int LineBonus(std::span<const PlayerDefinition> line, float weight) {
    float sum = 0;
    for (const PlayerDefinition& slot : line) sum += SkillOf(slot);
    // A defense with skills adding up to 14 gives 14 / 7 * 2 = 4. A sum of 3 gives about 0.86,
    // which is lifted to 1.
    const float bonus = sum / static_cast<float>(line.size()) * weight;
    return bonus < 1 && sum > 0 ? 1 : SaturatedInt(bonus);
}

bool FileExists(const std::filesystem::path& path) {
    std::error_code ignored;
    // The overload with an error code reports a failed check as false instead of throwing.
    return std::filesystem::exists(path, ignored);
}

}  // namespace

// The copied slots still refer to the original team until AdoptPlayers claims them. The private
// tag lets make_unique use a public constructor while the plain copy stays private.
TeamDefinition::TeamDefinition(const TeamDefinition& original, CopyTag) : TeamDefinition(original) {
    AdoptPlayers();
}

std::unique_ptr<TeamDefinition> TeamDefinition::Copy() const {
    return std::make_unique<TeamDefinition>(*this, CopyTag());
}

// Serves new teams and copies alike. The slots hold a raw pointer to their team, so a team must
// stay at its address.
void TeamDefinition::AdoptPlayers() {
    for (int index = 0; index < kPlayersPerTeam; ++index) {
        players[index].index = index;
        players[index].teamDefinition = this;
        players[index].SetInstanceID({});
    }
}

const std::string& TeamDefinition::nameTeam() const {
    return nameTeamEdited_.empty() ? nameTeam_ : nameTeamEdited_;
}

void TeamDefinition::SetNameTeam(std::string name) {
    // Entering the content's own name stores no edit, so the team follows the content again and
    // does not count as customized.
    nameTeamEdited_ = name == nameTeam_ ? "" : std::move(name);
}

const std::string& TeamDefinition::nameShort() const {
    return nameShortEdited_.empty() ? nameShort_ : nameShortEdited_;
}

void TeamDefinition::SetNameShort(std::string name) {
    nameShortEdited_ = name == nameShort_ ? "" : std::move(name);
}

bool TeamDefinition::isCustomized() const {
    return nameShort() != nameShort_ || nameTeam() != nameTeam_ || customLogo() ||
           std::ranges::any_of(EditableDressPaths(), FileExists);
}

void TeamDefinition::SetDefaults() {
    videosWatched = 0;
    nameTeamEdited_.clear();
    nameShortEdited_.clear();
}

void TeamDefinition::SetPlayerNameDefaults() {
    for (PlayerDefinition& slot : players) slot.SetNameDefaults();
}

void TeamDefinition::ResetCustomize() {
    logoCustom_.Delete(LogoKey());
    std::error_code ignored;
    // With the error code, a file that cannot be removed does not stop the rest of the reset.
    for (const auto& path : EditableDressPaths()) std::filesystem::remove(path, ignored);
    SetDefaults();
}

// Built from the number, which a copy keeps, so a team and its copies use the same key.
std::string TeamDefinition::LogoKey() const { return "TeamLogoPath_" + std::to_string(no); }

TextureRef TeamDefinition::logo() {
    const TextureRef& custom = logoCustom_.Get(LogoKey());
    return custom ? custom : FindTexture(logoDefaultPath);
}

void TeamDefinition::SetTeamLogo(GameEngineSpriteResource& spriteResource) {
    if (const TextureRef& custom = logoCustom_.Get(LogoKey())) {
        spriteResource.SetSprite(custom);
    } else {
        spriteResource.SetSpritePath(logoDefaultPath);
    }
}

const MaterialRef& TeamDefinition::selectedMaterialTeam1() const {
    LoadDressTextures();
    return selectedMaterialTeam1_;
}

const MaterialRef& TeamDefinition::selectedMaterialTeam2() const {
    LoadDressTextures();
    return selectedMaterialTeam2_;
}

void TeamDefinition::LoadDressTextures() const {
    for (const MaterialRef& kit : materialDresses) {
        // A kit that already has a texture is passed over. To show a changed file, call
        // LoadDressTexture for that kit, which replaces the texture.
        if (!kit->texture) LoadDressTexture(*kit);
    }
}

void TeamDefinition::LoadDressTexture(Material& kit) {
    TextureRef texture = GameEngineMisc::DecodeTextureFile(CustomDressPath(kit));
    if (!texture) texture = FindTexture(std::string(pathDressTextures) + kit.name);
    // The kit stays as it was, so one without a texture is tried again at the next request.
    if (!texture) return LogError("load texture failed: {}", kit.name);
    kit.texture = std::move(texture);
}

std::filesystem::path TeamDefinition::CustomDressPath(const Material& kit) {
    return Engine::Get<Folders>().Data() / ("TeamLogoDress_" + kit.name + ".png");
}

std::vector<std::filesystem::path> TeamDefinition::EditableDressPaths() const {
    std::vector<std::filesystem::path> paths;
    for (const int kit : {kHomeKit, kAwayKit}) {
        // Only the home and away kits can be edited, and a team may list fewer kits than that.
        if (kit < std::ssize(materialDresses)) {
            paths.push_back(CustomDressPath(*materialDresses[kit]));
        }
    }
    return paths;
}

int TeamDefinition::GetStatsDeltaGoal(const PlayerSlots* slots) const {
    // The goal has a single slot, so its skill counts without average or weight.
    return SaturatedInt(SkillOf((slots ? *slots : players).front()));
}

int TeamDefinition::GetStatsDeltaDefense(const PlayerSlots* slots) const {
    const std::span all(slots ? *slots : players);
    return LineBonus(all.subspan(kFirstDefender, kFirstAttacker - kFirstDefender), 2);
}

int TeamDefinition::GetStatsDeltaOffense(const PlayerSlots* slots) const {
    const std::span all(slots ? *slots : players);
    return LineBonus(all.subspan(kFirstAttacker), 1.5f);
}

}  // namespace dravelin
