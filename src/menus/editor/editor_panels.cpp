/*
 * Moves data between the definitions and the editor's controls in both directions. A panel's
 * setter keeps a plain pointer to its definition and fills the controls from it, so the definition
 * must outlive that use. When a field's editing ends, the handler writes the text into the
 * definition and then tells the owner through a callback. Team cards pass their callbacks up to
 * the list that holds them, so the owner subscribes in one place. The character list works on the
 * cards of the shop panel and looks them up afresh each time instead of keeping them.
 */
#include "menus/editor/editor_panels.h"

#include <charconv>

#include "data/definitions/character_definition.h"
#include "data/definitions/player_definition.h"
#include "economy/shop/shop_nodes.h"
#include "economy/shop/shop_panel.h"
#include "framework/audio/audio.h"
#include "menus/editor/ball_preview.h"
#include "menus/pickers/preview_stand.h"
#include "menus/pickers/team_card.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/graphics/graphic.h"
#include "platform/render/drawables/skinned_drawable.h"
#include "platform/scene/scene.h"
#include "ui/focus/focusable.h"

namespace dravelin {
namespace {

// The opacity of a card that is not selected while fading is on.
constexpr float kFaded = 0.6f;

// Calling an empty std::function throws, and an owner may leave any callback unset.
void Raise(const std::function<void()>& callback) {
    if (callback) callback();
}

/// The field shows the text without telling anyone, and leaves edit mode.
void ShowInField(InputField& field, const std::string& text) {
    if (field.GetText() != text) field.SetText(text, Notify::No);
    field.EndEditing();
}

// A missing control, or one without a focusable, is passed over. Unlike LinkSideways, this leaves
// the automatic flags alone.
void LinkUpDown(Selectable* control, Selectable* above, Selectable* below) {
    if (!control) return;
    if (auto* links = control->GetNode().Get<GameEngineFocusable>()) {
        links->SetNavigationUp(above);
        links->SetNavigationDown(below);
    }
}

/// Only to the given controls; none for null.
void LinkSideways(Selectable* control, Selectable* left, Selectable* right) {
    if (!control) return;
    if (auto* links = control->GetNode().Get<GameEngineFocusable>()) {
        links->SetNavigationLeft(left);
        links->SetNavigationRight(right);
        links->leftAuto = links->rightAuto = false;
    }
}

// Null unless the player is purchased, since only then is the purchased definition read. Callers
// hide the background image on null.
TextureRef BackgroundOf(const PlayerDefinition& player) {
    return player.IsPurchased() ? player.purchasedCharacterDefinition->itemSpriteBackground
                                : nullptr;
}

}  // namespace

// League tab

void PanelEditLeagues::OnCreate() {
    // The handler reads the field itself, so the text that comes with the event is not needed.
    inputLeagueName->onEndEdit.Subscribe(*this,
                                         [this](const std::string&) { OnLeagueNameEdited(); });
}

void PanelEditLeagues::SetDivision(DivisionDefinition& division) {
    divisionDefinition = &division;
    UpdateDivision();
}

void PanelEditLeagues::UpdateDivision() {
    if (!divisionDefinition) return;
    imageLeagueLogo->SetTexture(divisionDefinition->logo());
    // The texture changes on the material that the ball wears, so the preview follows without a
    // call to its stand.
    if (materialLeagueBall) materialLeagueBall->texture = divisionDefinition->ballTexture();
    ShowInField(*inputLeagueName, divisionDefinition->seasonName());
}

void PanelEditLeagues::ShowBall(bool show) {
    if (ballPreview) ballPreview->GetNode().SetActive(show);
}

// There is no comparison with the old name here: each end of editing writes the name and reports
// an edit, even when the text is the same.
void PanelEditLeagues::OnLeagueNameEdited() {
    if (!divisionDefinition) return;
    divisionDefinition->SetSeasonName(inputLeagueName->GetText());
    inputLeagueName->EndEditing();
    Raise(onLeagueEdited);
}

// Team tab

void PanelEditTeamNode::OnCreate() {
    inputTeamName->onEndEdit.Subscribe(*this, [this](const std::string&) { OnTeamNameEdited(); });
    inputTeamAbbreviation->onEndEdit.Subscribe(
        *this, [this](const std::string&) { OnTeamNameShortEdited(); });
}

// The links mirror the card's layout: the logo stands at the left beside both rows, with the name
// above the home kit and the short name above the away kit. Thus down from the name reaches the
// home button, and down from there leaves the card.
void PanelEditTeamNode::SetTeam(TeamDefinition& team, Selectable* above, Selectable* below) {
    teamDefinition = &team;
    UpdateTeam();
    Selectable* logo = buttonLogo.Get();
    Selectable* name = inputTeamName.Get();
    Selectable* shortName = inputTeamAbbreviation.Get();
    Selectable* home = buttonTeamHome.Get();
    Selectable* away = buttonTeamAway.Get();
    LinkUpDown(logo, above, below);
    LinkUpDown(name, above, home);
    LinkUpDown(shortName, above, away);
    LinkUpDown(home, name, below);
    LinkUpDown(away, shortName, below);
    // Sideways the focus stays on the card: the cards of the other pages are out of sight.
    LinkSideways(logo, nullptr, name);
    LinkSideways(name, logo, shortName);
    LinkSideways(shortName, name, nullptr);
    LinkSideways(home, logo, away);
    LinkSideways(away, home, nullptr);
}

void PanelEditTeamNode::UpdateTeam() {
    if (!teamDefinition) return;
    ShowTeamLogo(*imageTeamLogo, *teamDefinition);
    ShowInField(*inputTeamName, teamDefinition->nameTeam());
    ShowInField(*inputTeamAbbreviation, teamDefinition->nameShort());
    panelTeamStats->SetTeamDefinition(*teamDefinition);
}

void PanelEditTeamNode::OnTeamNameEdited() {
    // Leaving the field without a change must not count as an edit, so the owner is told only
    // about a new name.
    if (!teamDefinition || inputTeamName->GetText() == teamDefinition->nameTeam()) return;
    teamDefinition->SetNameTeam(inputTeamName->GetText());
    inputTeamName->EndEditing();
    Raise(onTeamEdited);
}

void PanelEditTeamNode::OnTeamNameShortEdited() {
    if (!teamDefinition || inputTeamAbbreviation->GetText() == teamDefinition->nameShort()) return;
    teamDefinition->SetNameShort(inputTeamAbbreviation->GetText());
    inputTeamAbbreviation->EndEditing();
    Raise(onTeamEdited);
}

void PanelEditTeam::OnCreate() {
    // The counter is brought up to date before the owner hears of the new page. A page whose node
    // is missing or has no card is reported as null.
    scrollView->onPageChange.Subscribe(*this, [this](int /*page*/, Node* node) {
        ShowPage();
        if (onTeamSelected) onTeamSelected(node ? node->Get<PanelEditTeamNode>() : nullptr);
    });
}

// Replaces all cards. Null teams get no card, so a page number is not an index into the list of
// teams; use GetTeamNode to find a team's card.
void PanelEditTeam::SetTeams(const TeamList& teams, Selectable* above, Selectable* below) {
    nodes->DestroyChildren();
    for (TeamDefinition* team : teams) {
        if (!team) continue;
        PanelEditTeamNode* node = nullptr;
        Build([&] { node = &*AddPanelEditTeamNode(*nodes); });
        node->SetTeam(*team, above, below);
        // The lambdas look up the list's own callback when they run, so the owner may set or
        // replace it after the cards are made.
        node->onTeamEdited = [this] { Raise(onTeamEdited); };
        node->onTeamLogoEdit = [this] { Raise(onTeamLogoEdit); };
        node->onDownloadKitHome = [this] { Raise(onDownloadKitHome); };
        node->onDownloadKitAway = [this] { Raise(onDownloadKitAway); };
    }
    // Once, after the last card, so that the pages are counted from the full set.
    scrollView->RebuildContent();
}

PanelEditTeamNode* PanelEditTeam::GetFirstTeamNode() const {
    const auto all = Nodes();
    return all.empty() ? nullptr : all.front();
}

// Compares addresses, not names: a copy of a team finds no card.
PanelEditTeamNode* PanelEditTeam::GetTeamNode(const TeamDefinition* team) const {
    if (!team) return nullptr;
    for (PanelEditTeamNode* node : Nodes()) {
        if (node->teamDefinition == team) return node;
    }
    return nullptr;
}

// Null is ignored, so the result of GetTeamNode can be passed on directly.
void PanelEditTeam::SelectTeam(const PanelEditTeamNode* node) {
    if (node) scrollView->ScrollToNode(&node->GetNode(), false);
}

void PanelEditTeam::TurnPage(int step) {
    const int pages = scrollView->pages();
    if (pages == 0) return;
    GameEngineAudio::Instance()->Click(false);
    // Wraps around at both ends. Adding the page count keeps the remainder from going negative:
    // one step back from page 0 of 5 gives (0 - 1 + 5) % 5 = 4. The early return above also
    // prevents a division by zero.
    scrollView->ScrollTo((scrollView->selectedPage + step + pages) % pages, false);
}

// Pages count from 0 inside and from 1 on the label, so page 2 of 16 reads "3 / 16". Without pages
// the label is empty.
void PanelEditTeam::ShowPage() {
    const int pages = scrollView->pages();
    labelPage->SetText(pages == 0 ? std::string()
                                  : std::to_string(scrollView->selectedPage + 1) + " / " +
                                        std::to_string(pages));
}

// Inactive cards are included, so that a team is found even while its card is switched off.
std::vector<PanelEditTeamNode*> PanelEditTeam::Nodes() const {
    return nodes->GetAllInChildren<PanelEditTeamNode>(Search::IncludeInactive);
}

void PanelEditTeams::ShowKits(const TeamDefinition& team) {
    const Handle<PreviewStand> stands[] = {kitPreviewLeft, kitPreviewRight};
    // The kit constants index both the stands and the team's materials, so the home kit must be 0
    // and the away kit 1. A missing stand or material skips that side and leaves the other
    // unaffected.
    for (const int kit : {kHomeKit, kAwayKit}) {
        PreviewStand* stand = stands[kit].Get();
        if (!stand || kit >= std::ssize(team.materialDresses)) continue;
        stand->GetNode().SetActive(true);
        stand->ShowPlayerOf(team).meshRenderer->SetMaterial(team.materialDresses[kit]);
    }
}

void PanelEditTeams::HideKits() {
    for (const Handle<PreviewStand>& stand : {kitPreviewLeft, kitPreviewRight}) {
        if (stand) stand->GetNode().SetActive(false);
    }
}

// Player cards

int ShowAttributes(Node& rows, const PlayerDefinition& player) {
    // Cleared before the character is checked, so that a slot without one does not keep the rows
    // of the player shown before.
    rows.DestroyChildren();
    const CharacterDefinition* character = player.characterDefinition();
    if (!character) return 0;
    int shown = 0;
    for (const GameEngineItemAttribute* attribute : character->attributes) {
        if (!attribute || !attribute->display) continue;
        constexpr float kFullBonus = 100;
        // A bonus of 25 fills a quarter of the bar; 100 and more fill it, and negative values
        // leave it empty.
        const float value = std::clamp(attribute->value / kFullBonus, 0.0f, 1.0f);
        Build([&] { theme::Box(rows).AttributeBar(attribute->name, value).Height(20); });
        ++shown;
    }
    return shown;
}

void PlayerNodeSmall::SetSelected(bool selected) {
    selected_ = selected;
    UpdateAlpha();
}

void PlayerNodeSmall::SetFadeIfNotSelected(bool fade) {
    fadeIfNotSelected_ = fade;
    UpdateAlpha();
}

// Both setters end here, so the order in which they are called does not matter. A card is dimmed
// only when fading is on and it is not selected.
void PlayerNodeSmall::UpdateAlpha() {
    canvasGroup->alpha = !fadeIfNotSelected_ || selected_ ? 1 : kFaded;
    // The cast gives null for a missing button or one of another type, and then only the opacity
    // shows the selection.
    if (auto* chosen = dynamic_cast<theme::ChoiceButton*>(button.Get())) {
        chosen->SetChosen(selected_);
    }
}

void PlayerNodeSmall::SetPlayer(PlayerDefinition& player) {
    playerDefinition = &player;
    labelPlayerName->SetText(player.playerName());
    labelPlayerNo->SetText(std::to_string(player.no()));
    const CharacterDefinition* character = player.characterDefinition();
    // Without a character the picture is set to null, so that the previous player's does not stay.
    imagePreview->SetTexture(character ? character->itemSprite : nullptr);
    ShowAttributes(*panelAttributes, player);
    const TextureRef background = BackgroundOf(player);
    imageBackground->GetNode().SetActive(static_cast<bool>(background));
    if (background) imageBackground->SetTexture(background);
}

void PlayerNodeSmall::OnClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (onPlayerNodeClicked) onPlayerNodeClicked(*this);
}

// Animation and sound are independent: either may be missing without stopping the other.
void PlayerNodeSmall::Deployed() {
    if (animator) animator->Play(kDeployAnimation);
    if (!audioClipDeploy.empty()) {
        GameEngineAudio::Instance()->PlayOneShot(LoadAudioClip(audioClipDeploy), true, 1);
    }
}

// Player tab

void PanelEditPlayer::OnCreate() {
    // Both fields share one handler, which therefore checks name and number whichever of them was
    // left.
    for (InputField* field : {inputPlayerName.Get(), inputPlayerNo.Get()}) {
        field->onEndEdit.Subscribe(*this, [this](const std::string&) { OnEdited(); });
    }
}

void PanelEditPlayer::SetPlayer(PlayerDefinition& player) {
    playerDefinition = &player;
    // For a player without a team, the logo and name already shown stay as they are.
    if (player.teamDefinition) {
        ShowTeamLogo(*imageTeamLogo, *player.teamDefinition);
        labelTeamName->SetText(player.teamDefinition->nameTeam());
    }
    ShowInField(*inputPlayerName, player.playerName());
    ShowInField(*inputPlayerNo, std::to_string(player.no()));
    const CharacterDefinition* character = player.characterDefinition();
    imagePreview->SetTexture(character ? character->itemSprite : nullptr);
    // The note appears exactly when no bonus row was added, whether the character is missing or
    // just has nothing to display.
    panelNoAttributes->SetActive(ShowAttributes(*panelAttributes, player) == 0);
    labelCharacterName->GetNode().SetActive(player.IsPurchased());
    if (player.IsPurchased()) {
        labelCharacterName->SetText(player.purchasedCharacterDefinition->itemName);
    }
    const TextureRef background = BackgroundOf(player);
    imageBackground->GetNode().SetActive(static_cast<bool>(background));
    if (background) imageBackground->SetTexture(background);
}

/// The name is taken over first; the number only when it reads as a whole number in range.
void PanelEditPlayer::OnEdited() {
    if (!playerDefinition) return;
    PlayerDefinition& player = *playerDefinition;
    const std::string name = inputPlayerName->GetText();
    const std::string number = inputPlayerNo->GetText();
    int no = 0;
    // Parsing stops at the first character that does not fit, so the end must be compared too:
    // "12a" yields 12 but is refused. Empty text and a leading space or plus sign fail as well,
    // while "-1" parses and falls to the range check.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), no);
    const bool validNumber = error == std::errc() && end == number.data() + number.size() &&
                             no >= 0 && no <= TeamDefinition::kMaxNumber;
    // Both comparisons are made before anything is written, as they need the old values.
    const bool nameChanged = name != player.playerName();
    const bool numberChanged = validNumber && no != player.no();
    if (nameChanged) player.SetPlayerName(name);
    if (numberChanged) player.SetNo(no);
    // A refused number gives way to the player's current one, while a new name typed along with it
    // is kept.
    if (!validNumber) ShowInField(*inputPlayerNo, std::to_string(player.no()));
    // One call covers both fields, so changing name and number together is reported once.
    if ((nameChanged || numberChanged) && onPlayerEdited) onPlayerEdited(player);
}

// Get-players tab

void PanelChangePlayers::RebuildShop(TeamDefinition& team, int slot) {
    teamDefinition = &team;
    shopPanel->SelectStore("Characters");
    // The slot must lie within the team; at() throws for any other index.
    shopPanel->Rebuild(characterFilterPerPosition.at(slot), true);
    panelNoCharacters->SetActive(Cards().empty());
    for (ShopItemCharacter* card : Cards()) {
        // A card that already has a button is left alone, so that one tap is never subscribed
        // twice.
        if (card->GetNode().Get<Button>()) continue;
        // The card itself is for fingers; a controller has its buttons.
        if (auto* face = card->GetNode().Get<Graphic>()) face->catchesPointer = true;
        auto& tap = card->GetNode().Add<Button>();
        tap.navigation.mode = NavigationMode::None;
        tap.onClick.Subscribe(*card, [this, card] {
            if (onCardTapped) onCardTapped(*card);
        });
    }
}

void PanelChangePlayers::ShowTeam(TeamDefinition& team) {
    if (imageTeamLogo) ShowTeamLogo(*imageTeamLogo, team);
    if (labelTeamName) labelTeamName->SetText(team.nameTeam());
}

// Brings the most useful card into view. For a purchased player that is the card of his character;
// otherwise it is the last one that can still be deployed. With deployable counts of 2, 0, 1 and
// 0, the search from the back stops at the third card.
void PanelChangePlayers::SetPlayer(PlayerDefinition& player) {
    if (player.teamDefinition) ShowTeam(*player.teamDefinition);
    UpdateAllCharacters(player);
    const std::vector<ShopItemCharacter*> cards = Cards();
    const auto jumpTo = [this](const ShopItemCharacter& card) {
        shopPanel->snapScrollView->ScrollToNode(&card.GetNode(), true);
    };
    if (player.IsPurchased()) {
        for (const ShopItemCharacter* card : cards) {
            if (card->Definition() == player.purchasedCharacterDefinition) return jumpTo(*card);
        }
        // When the purchased character is not among the cards, the view stays where it is instead
        // of moving to another character.
        return;
    }
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        const auto* character = dynamic_cast<const CharacterDefinition*>((*it)->Definition());
        if (character && character->deployableCount() > 0) return jumpTo(**it);
    }
}

// Sets the mark on every card, not only on the match, so the mark of an earlier player is cleared
// too.
void PanelChangePlayers::UpdateAllCharacters(const PlayerDefinition& player) {
    for (ShopItemCharacter* card : Cards()) {
        card->SetDeployed(player.IsPurchased() &&
                          card->Definition() == player.purchasedCharacterDefinition);
    }
}

void PanelChangePlayers::TurnPage(int step) {
    GameEngineSnapScrollView& view = *shopPanel->snapScrollView;
    // Stops at the ends, where the team pages wrap around. The inner max keeps the upper bound at
    // 0 when there are no pages, since std::clamp needs bounds in order.
    const int page = std::clamp(view.selectedPage + step, 0, std::max(view.pages() - 1, 0));
    // A step beyond either end makes neither a sound nor a movement.
    if (page == view.selectedPage) return;
    GameEngineAudio::Instance()->Click(false);
    view.ScrollTo(page, false);
}

ShopItemCharacter* PanelChangePlayers::SelectedCard() const {
    const GameEngineSnapScrollView& view = *shopPanel->snapScrollView;
    // Checked first, because without active children the selected page refers to nothing.
    if (view.GetActiveChildren() == 0) return nullptr;
    const Node* page = view.GetActiveChild(view.selectedPage);
    return page ? page->Get<ShopItemCharacter>() : nullptr;
}

// Items that are not character cards are dropped and the shop's order is kept, on which the
// backward search in SetPlayer depends.
std::vector<ShopItemCharacter*> PanelChangePlayers::Cards() const {
    std::vector<ShopItemCharacter*> cards;
    for (GameEngineShopItem* node : shopPanel->Nodes()) {
        if (auto* card = dynamic_cast<ShopItemCharacter*>(node)) cards.push_back(card);
    }
    return cards;
}

}  // namespace dravelin
