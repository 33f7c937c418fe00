// Who a figure plays as: its model, kit and effects.

#include "data/profile/game_profile.h"
#include "framework/helpers/math.h"
#include "match/character/animated_character.h"
#include "match/character/figure_effects.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "platform/animation/animator.h"
#include "platform/render/drawables/skinned_drawable.h"

namespace dravelin {
namespace {

// Turns a role into a visible figure. SetRole drives it: a figure with a team is first cast as one
// of the team's players, then the model is built, the kit put on and the effects of a special
// character attached. The order matters, since the model's looks depend on the character chosen in
// casting, and the kit needs the model's renderer. Later calls for shaders, cards and body
// positions work on the model built here.
constexpr float kMatchScale = 1.45f;

/// Fills in the figure's slot and character, and answers its size factor.
float CastPlayer(Stick& figure, TeamDefinition& team) {
    const Game& game = *figure.game;
    const int index = figure.KI - Game::KeeperOf(figure.team);
    // Slots count from the team's keeper, who has 0. A figure outside the team's range keeps its
    // definitions as they were and gets the normal size.
    if (index < 0 || index >= Game::kTeamSize) return 1;

    PlayerDefinition& slot = team.players[index];
    // Team1 counts as led by a human, and so does the other side with several players or online.
    // Just a computer's team gets the default or randomly drawn characters.
    const bool ledByHuman = figure.team == Team::Team1 || game.pp->players > 1 || game.isOnline;
    figure.playerDefinition = &slot;
    if (ledByHuman) {
        figure.characterDefinition = slot.characterDefinition();
    } else if (game.useRandomSpecialCharacter[index]) {
        figure.characterDefinition = figure.GetRandomSpecialCharacterDefinition(team, slot);
    } else {
        figure.characterDefinition = slot.defaultCharacterDefinition;
    }

    // Indexed by KI rather than by the slot, so that both teams fit into one list.
    PlayerResult& result = game.pp->matchResults.playerResult[figure.KI];
    result.playerDefinition = &slot;
    result.characterDefinition = figure.characterDefinition;
    return ledByHuman ? slot.characterSizeFactor() : slot.defaultCharacterSizeFactor;
}

// A character's own template goes before the role's looks. Referees are drawn at random, so a new
// SetRole can change the face. The last resort is the first default character, which must exist
// and have a template, or at() or value() throws.
const FigureAppearance& ChooseAppearance(const Stick& figure) {
    const CharacterDefinition* character = figure.characterDefinition;
    if (character && character->animatedCharacterTemplate) {
        return *character->animatedCharacterTemplate;
    }
    const GameProfile& profile = *figure.game->pp;
    if (figure.role() == Role::Flitzer) return profile.flitzerDefinition;
    if (figure.role() == Role::Referee) return DrawFrom(profile.refereeDefinitions);
    const CharacterList& defaults = IsKeeper(figure) ? profile.defaultCharacterDefinitionGoal
                                                     : profile.defaultCharacterDefinitionField;
    return defaults.at(0)->animatedCharacterTemplate.value();
}

void HideWhatItCarries(const GameEngineAnimatedCharacter& model) {
    for (const Node* holder : {model.transformLeftFoot, model.transformRightFoot,
                               model.transformLeftHand, model.transformRightHand, model.boneHead}) {
        // Only the children are switched off; the holders themselves stay active.
        for (Node* carried : holder->Children()) carried->SetActive(false);
    }
}

void BuildModel(Stick& figure, float sizeFactor) {
    Node& node = figure.GetNode();
    auto& model = GameEngineAnimatedCharacter::InstantiateCharacter(
        ChooseAppearance(figure), node, nullptr, node.Position(), node.Rotation(), figure.animator);
    // A factor of 0 counts as not set: 0 and 1 both give 1.45, while 1.2 gives 1.74.
    model.GetNode().SetLocalScale(Vec3(kMatchScale * (sizeFactor != 0 ? sizeFactor : 1)));
    // Inactive parts are included, so that one switched on later is on the right layer too.
    node.ForEachInTree(Search::IncludeInactive, [&node](Node& part) { part.layer = node.layer; });
    HideWhatItCarries(model);
    model.meshRenderer->receivesShadows = false;
    figure.animatedCharacter = &model;
    figure.skinnedMeshRenderer = model.meshRenderer;
}

void Dress(Stick& figure, const TeamDefinition& team) {
    figure.isWoman = team.isWoman;
    const MaterialRef& kit =
        figure.team == Team::Team1 ? team.selectedMaterialTeam1() : team.selectedMaterialTeam2();
    // Keepers, and teams without a selected kit, stay in the material that the model came with.
    if (kit && !IsKeeper(figure)) figure.SetMaterial(kit);
}

void AddEffects(Stick& figure, const CharacterDefinition& character) {
    const FigureEffect run = character.runParticleTemplate;
    const FigureEffect kick = character.kickParticleTemplate;
    // The effects come as a pair: a character that lacks either gets neither.
    if (run == FigureEffect::None || kick == FigureEffect::None) return;
    for (auto* trail :
         {&figure.specialCharacterRunParticleL, &figure.specialCharacterRunParticleR}) {
        *trail = &InstantiateRunEffect(run, *figure.visualParts);
        (*trail)->StopAndClear();
    }
    figure.specialCharacterKickParticle = &InstantiateKickEffect(kick, *figure.visualParts);
    figure.ActivateKickParticle(false);
}

/// The category of the special characters for a role, and how strong the team is there.
std::pair<std::string_view, int> LineOf(Role role, const TeamDefinition& team) {
    // Defenders and midfielders share one category and the team's defense value; a role without a
    // line gets an empty category.
    switch (role) {
        case Role::Goal: return {"Goal", team.goal};
        case Role::Def:
        case Role::Mid: return {"Midfield", team.defense};
        case Role::Off: return {"Strike", team.offense};
        default: return {"", 0};
    }
}

}  // namespace

void Stick::SetRole(Role newRole) {
    // Set before the casting, as drawing a special character reads it.
    _role = newRole;
    TeamDefinition* side = IsSet(team) ? game->DefinitionOf(team) : nullptr;
    BuildModel(*this, side ? CastPlayer(*this, *side) : 1);
    if (side) Dress(*this, *side);
    if (characterDefinition) AddEffects(*this, *characterDefinition);
}

// The better the player and the team, the stronger the characters that can be drawn.
CharacterDefinition* Stick::GetRandomSpecialCharacterDefinition(
    const TeamDefinition& teamDefinition, const PlayerDefinition& slot) const {
    GameProfile& profile = *game->pp;
    const auto [category, strength] = LineOf(_role, teamDefinition);
    CharacterDefinition* special = nullptr;
    if (const int count = profile.GetSpecialCharacterCount(category); count > 0) {
        const float last = static_cast<float>(count - 1);
        // The mean of level and strength, held within 30 to 80, moves the draw's upper bound from
        // 40% of the list to its end. With 11 characters, level 50 and strength 60, the mean is
        // 55, halfway, and the bound is 7, between 4 and 10.
        const float reach = GameEngineMath::ScaleValueWithSourceClamped(
            (profile.playerLevel + static_cast<float>(strength)) / 2, 30, 80, 0.4f * last, last);
        special = profile.GetSpecialCharacter(category, Random().Range(0, static_cast<int>(reach)));
    }
    return special ? special : slot.defaultCharacterDefinition;
}

void Stick::SetMaterial(MaterialRef material) {
    skinnedMeshRenderer->SetMaterial(std::move(material));
}

void Stick::SetShader(Shader shader) {
    // Keeps the shader that was replaced for SetOriginalShader. A second call before that would
    // keep the first replacement instead, and the original would be lost.
    origShader = std::exchange(skinnedMeshRenderer->OwnMaterial().shader, shader);
}

void Stick::SetOriginalShader() { skinnedMeshRenderer->SharedMaterial()->shader = origShader; }

// Depends on referee as doRefShowCard left it: 2 shows the yellow card and any other value the red
// one, so it must run before resetStats clears the field.
void Stick::RefShowCard() {
    (referee == 2 ? game->yellowCard : game->redCard)->SetActive(true);
    animatedCharacter->bonePelvis->SetActive(true);
}

// Hides both cards without asking which was shown. The pelvis stays active while the figure is a
// ragdoll.
void Stick::RefHideCard() {
    game->yellowCard->SetActive(false);
    game->redCard->SetActive(false);
    if (!animatedCharacter->isRagdoll) animatedCharacter->bonePelvis->SetActive(false);
}

Vec3 Stick::HeadPosition() const { return animatedCharacter->boneHead->Position(); }
Vec3 Stick::LeftHandPosition() const { return animatedCharacter->transformLeftHand->Position(); }
Vec3 Stick::RightHandPosition() const { return animatedCharacter->transformRightHand->Position(); }
Vec3 Stick::RightFootPosition() const { return animatedCharacter->transformRightFoot->Position(); }

}  // namespace dravelin
