// The figures: who takes part, in which formation, and how good each one is.

#include <fmt/core.h>

#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "framework/helpers/math.h"
#include "match/character/animated_character.h"
#include "match/character/referee_cards.h"
#include "match/control/joypad.h"
#include "match/rules/draws.h"
#include "match/rules/game.h"
#include "match/rules/ground.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

using GameEngineMath::ScaleValueWithSource;
using GameEngineMath::ScaleValueWithSourceClamped;

// A place as seen by a team attacking towards positive x; TakeFormationPlace turns it for the
// other direction.
struct FormationPlace {
    Role role;
    /// Negative towards the own goal.
    float advance;
    float z;
};

// The index is the slot within the team: 0 the keeper, 1 to 4 defenders, 5 to 7 midfielders, 8 to
// 10 forwards. DrawSpecialOpponents relies on the forwards starting at 8.
constexpr std::array<FormationPlace, Game::kTeamSize> kFormation{{
    {Role::Goal, -52.8f, 0},
    {Role::Def, -33, -19.2f},
    {Role::Def, -36, -6},
    {Role::Def, -36, 6},
    {Role::Def, -33, 19.2f},
    {Role::Mid, -21, -16.8f},
    {Role::Mid, -18, 0},
    {Role::Mid, -21, 16.8f},
    {Role::Off, -6, -15},
    {Role::Off, -6, 0},
    {Role::Off, -6, 15},
}};

// Creation

bool TakesPart(const Game& game, int who) {
    // These are indices over both teams, the second starting at 11. Five-a-side takes slots 0, 2,
    // 3, 8 and 9 of each; the tutorial sets five of the first team against the keeper and two
    // defenders of the second.
    constexpr std::array kFiveASide{0, 2, 3, 8, 9, 11, 13, 14, 19, 20};
    constexpr std::array kTutorial{5, 6, 8, 9, 10, 11, 13, 14};
    if (!game.isSpace && !game.isTutor) return true;
    return (game.isSpace && std::ranges::count(kFiveASide, who)) ||
           (game.isTutor && std::ranges::count(kTutorial, who));
}

Stick& CreateFigure(std::string name, int index) {
    Stick& figure = *Instantiate(BuildStick, std::move(name)).Get<Stick>();
    figure.KI = index;
    figure.doStand();
    return figure;
}

// Figures that sit out are created too, only inactive, so every entry of stick is filled and the
// loops over it need no null check.
Stick& CreatePlayer(const Game& game, int who) {
    const Team team = Game::TeamOf(who);
    Stick& figure = CreateFigure(fmt::format("Dravelin/Team{}/KI:{}", Index(team), who), who);
    figure.team = team;
    figure.active = TakesPart(game, who);
    figure.rot3d = team == Team::Team1 ? 0 : 180;
    // Spreads the computer players' thinking over the frames.
    figure.life = figure.timerEvalRun = 0.015f * who;
    return figure;
}

// Carries kNoPlayer as its index and is kept outside stick, so the loops over the players do not
// touch it.
Stick& CreateExtra(std::string name, Role role, float speed) {
    Stick& figure = CreateFigure(std::move(name), Stick::kNoPlayer);
    figure.speedAttribute = speed;
    figure.SetRole(role);
    return figure;
}

// The first is always a forward.
void DrawSpecialOpponents(Game& game) {
    if (game.isTutor || game.pp->selectedTeam2->isAlwaysUnlocked) return;
    // Without the cap at the team size the loop could never find enough different slots and would
    // not end.
    const int wanted = std::min(game.pp->GetRandomSpecialCharactersAmount(), Game::kTeamSize);
    for (int drawn = 0; drawn < wanted;) {
        const int slot = Random().Range(drawn == 0 ? 8 : 0, Game::kTeamSize);
        // A slot drawn twice returns true here and is not counted, so the loop goes on until the
        // wanted number of different slots is marked.
        if (!std::exchange(game.useRandomSpecialCharacter[slot], true)) ++drawn;
    }
}

struct KitShades {
    bool yellow, dark;
};

// For the home and away kits the team's own flags tell the shade; for the others the kit's
// position in the list does.
KitShades ShadesOf(const TeamDefinition& team, const MaterialRef& kit) {
    const auto& kits = team.materialDresses;
    const auto index = std::ranges::find(kits, kit) - kits.begin();
    if (index == kHomeKit) return {team.yellowUsedForHome, team.darkUsedForHome};
    if (index == kAwayKit) return {team.yellowUsedForAway, team.darkUsedForAway};
    return {index == kYellowKit, index == kDarkKit};
}

// Yellow unless a team wears it. Then gray, or pink if either team is dark: yellow against dark
// gives pink, yellow against a light kit gray.
MaterialRef ChooseRefereeKit(const GameProfile& profile) {
    const TeamDefinition &first = *profile.selectedTeam1, &second = *profile.selectedTeam2;
    const KitShades a = ShadesOf(first, first.selectedMaterialTeam1());
    const KitShades b = ShadesOf(second, second.selectedMaterialTeam2());
    if (!a.yellow && !b.yellow) return profile.refereeYellow;
    return a.dark || b.dark ? profile.refereePink : profile.refereeGray;
}

// Formation

Vec3 WaitingPlace(const Game& game, Team team, int slot) {
    // The teams wait in two rows on opposite sides of x = 0, 1.2 apart: slot 0 of Team1 stands at
    // z -33 and slot 10 at -45.
    const float flank = team == Team::Team1 ? 1 : -1;
    if (game.isSpace) return flank * OnGround(-2.16f - 0.54f * slot, 1.2f * slot);
    return OnGround(14.22f * flank, (team == Team::Team1 ? -33 : -36) - 1.2f * slot);
}

void TakeFormationPlace(const Game& game, Stick& figure, int slot) {
    const bool isKeeper = slot == 0;
    const float forward = game.AttackSign(figure.team);
    const float advance = isKeeper && game.isSpace ? -52.2f : kFormation[slot].advance;
    // Multiplying both axes by the sign turns the formation by half a circle, so each flank stays
    // on the team's own side. Slot 1 stands at x -33, z 19.2 when attacking towards positive x,
    // and at x 33, z -19.2 otherwise.
    figure.basePos = forward * OnGround(advance, -kFormation[slot].z);

    // Only the target is scattered, while basePos stays exact; the keeper gets no scatter.
    const float jitter = isKeeper ? 0 : 2.4f;
    figure.runTo = figure.basePos;
    figure.runTo.x += Jitter(jitter);
    figure.runTo.z += Jitter(jitter);
    // The other device shows the match mirrored along the pitch only.
    if (game.isOnline && figure.team == Team::Team2) figure.basePos.z = -figure.basePos.z;
}

// Attributes

// From 0 in the first round to 1 in the final.
float SeasonProgress(const DivisionDefinition& division) {
    const int stages = division.KoTeams == 16 ? 4 : division.KoTeams == 8 ? 3 : 0;
    // Each knockout stage counts as many rounds as wins are needed: a best of 3 gives 3 / 2 + 1 =
    // 2. With 30 league rounds and 16 knockout teams that makes 30 + 4 * 2 = 38, so round 19
    // yields 0.5.
    const int rounds = division.rounds + stages * (division.KoBestof / 2 + 1);
    const int round = SeasonManager::Instance()->storage.Division(division).Round;
    return rounds > 0 ? Clamp01(static_cast<float>(round) / rounds) : 0;
}

// This value ends up in calculatedDifficultyLevel; BaseSkill goes by the plain setting instead.
float CalculateDifficulty(const Game& game) {
    const GameProfile& profile = *game.pp;
    float difficulty = static_cast<float>(profile.gameSettingDifficultyLevel);
    if (profile.players == 1) difficulty += profile.playerLevel / 100;
    if (game.isSeason) {
        difficulty += profile.GetSeasonIncreaseDifficultyScale() * 0.5f *
                      SeasonProgress(*profile.selectedDivisionDefinition);
    }
    return difficulty;
}

// A lone player's level strengthens the opponent only.
float BaseSkill(const GameProfile& profile, Team team) {
    constexpr std::array kByDifficulty{0.2f, 0.25f, 0.38f, 0.5f};
    // The setting is clamped because it indexes the four values above.
    const float base = kByDifficulty[std::clamp(profile.gameSettingDifficultyLevel, 0, 3)];
    if (team == Team::Team1 || profile.players != 1) return base;
    // The shift runs from -0.1 to 0.2, so a level below about 33 makes the opponent weaker. At
    // setting 2 and level 50 the skill is 0.38 + 0.05 = 0.43.
    return base + ScaleValueWithSourceClamped(profile.playerLevel, 0, 100, -0.1f, 0.2f);
}

void RateByClub(const Game& game, Stick& figure) {
    const TeamDefinition& club = *game.DefinitionOf(figure.team);
    // Midfielders are rated by the club's defense as well.
    const int rating = IsKeeper(figure)             ? club.goal
                       : figure.role() == Role::Off ? club.offense
                                                    : club.defense;
    // A base of 0.38 and a rating of 80 give 0.38 + 0.48 = 0.86, and a speed of 0.4 * 0.86 + 0.6 =
    // 0.944 before the game speed shift.
    const float skill = BaseSkill(*game.pp, figure.team) + rating / 100.0f * 0.6f;
    figure.speedAttribute = 0.4f * skill + 0.6f + game.pp->GetGameSpeedShift();
    figure.defendingAttribute = figure.passingAttribute = figure.shootingAttribute = skill;
    if (IsKeeper(figure)) figure.goaltendingAttribute = skill;
    figure.staminaAttribute = figure.fallrueckAttribute = 0.5f;
}

// Adds to what RateByClub has assigned, so it must run after it. An attribute of 50 is worth 0.1,
// and 100 or more 0.2.
void AddCharacterBonuses(Stick& figure, const CharacterDefinition& character) {
    const auto bonus = [](const GameEngineItemAttribute& attribute) {
        return ScaleValueWithSourceClamped(attribute.value, 0, 100, 0, 0.2f);
    };
    const float speed = bonus(character.attributeSpeed), skill = bonus(character.attributeSkill);
    figure.staminaAttribute += speed;
    figure.speedAttribute += speed;
    figure.passingAttribute += skill;
    figure.defendingAttribute += skill;
    figure.goaltendingAttribute += skill;
    figure.shootingAttribute += bonus(character.attributeShoot);
    // Replaces the flat 0.5 from RateByClub, and comes after the shooting bonus so as to include
    // it.
    figure.fallrueckAttribute = figure.shootingAttribute;
}

std::string ShownName(const PlayerDefinition& slot, const CharacterDefinition* character) {
    // A name entered for the slot wins over the character's, and only a purchasable character
    // lends its name.
    const bool goesByCharacter =
        slot.playerName_.empty() && character && character->itemType == ItemType::Purchasable;
    return fmt::format("{} {}", goesByCharacter ? character->itemName : slot.playerName(),
                       slot.no());
}

}  // namespace

void Game::CreateDravelen() {
    for (int who = 0; who < sticks; ++who) stick[who] = &CreatePlayer(*this, who);
    DrawSpecialOpponents(*this);

    referee = &CreateExtra("Referee", Role::Referee, 0.8f);
    referee->SetMaterial(ChooseRefereeKit(*pp));
    // The cards hang on the referee's character, so the referee is created first, and the cards
    // exist before they are hidden.
    yellowCard = &AddRefereeCard(*referee->animatedCharacter, CardColor::Yellow);
    redCard = &AddRefereeCard(*referee->animatedCharacter, CardColor::Red);
    referee->RefHideCard();

    flitzer = &CreateExtra("Flitzer", Role::Flitzer, 1);
    flitzer->GetNode().SetActive(false);
}

void Game::PreparePeriod() {
    if (period != 0) intro = 0;
    // Here period is still the zero-based index of the period about to begin; after the increment
    // it counts from 1. Past the end of timeTable the clock keeps its value.
    if (period < std::ssize(timeTable)) time = timeTable[period] * kUnitsPerMinute;
    ++period;
    // -1 in odd periods and 1 in even ones.
    side = period % 2 == 1 ? -1 : 1;
    timeAdd = 0;
    joypad->Reset();

    for (Stick* figure : stick) {
        const int slot = figure->KI % kTeamSize;
        // In space mode the figures are placed only for the first period and later walk to their
        // places from where they stand.
        if (!isSpace || period == 1) figure->pos3d = WaitingPlace(*this, figure->team, slot);
        if (period == 1) figure->SetRole(kFormation[slot].role);
        TakeFormationPlace(*this, *figure, slot);
    }
}

// Rating, bonuses and stamina correction build on one another in this order. The correction uses
// the final speed: 0.85 lies halfway between 0.5 and 1.2 and gives 0.2.
void Game::CalcDravelenAttributes() {
    calculatedDifficultyLevel = CalculateDifficulty(*this);
    for (Stick* figure : stick) {
        // May be null, in which case the figure keeps its club rating without bonuses.
        const auto* character = pp->matchResults.playerResult[figure->KI].characterDefinition;
        const auto& slot = DefinitionOf(figure->team)->players[figure->KI % kTeamSize];
        figure->playerName = ShownName(slot, character);
        RateByClub(*this, *figure);
        if (character) AddCharacterBonuses(*figure, *character);
        // The fast tire sooner.
        figure->staminaSpeedCorrection =
            ScaleValueWithSource(figure->speedAttribute, 0.5f, 1.2f, 0, 0.4f);
    }
}

void Game::RunToBase(int who, bool forceSet) {
    Stick& figure = *stick[who];
    const float jitter = IsKeeper(figure) || isOnline ? 0 : 3;
    const float x = figure.basePos.x + Jitter(jitter);
    const float z = figure.basePos.z + Jitter(jitter);
    // The scatter is drawn anew on each call, so a target already within a block of the new one is
    // kept; otherwise the figure would change direction at every call. With forceSet it is
    // replaced regardless.
    if (forceSet || std::abs(figure.runTo.x - x) > BLOCKX ||
        std::abs(figure.runTo.z - z) > BLOCKZ) {
        figure.runTo = OnGround(x, z);
    }
}

}  // namespace dravelin
