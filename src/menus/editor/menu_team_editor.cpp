/*
 * Drives the team editor: four tabs over leagues, teams, players and characters for sale. The
 * league tab and the team tab each keep their own league, while both player tabs work on the team
 * chosen in the team tab. Opening the menu fills the lists, restores the stored choices and shows
 * the last tab. Callbacks set here bring edits back, and each edit refreshes the panels and saves
 * the team or league. The chosen player card marks the slot that a character is deployed to.
 */
#include "menus/editor/menu_team_editor.h"

#include "account/player_account.h"
#include "data/definitions/character_definition.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "data/teams/team_manager.h"
#include "economy/shop/menu_out_of_coins_popup.h"
#include "economy/shop/menu_shop.h"
#include "economy/shop/shop_nodes.h"
#include "economy/shop/shop_panel.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "menus/editor/menu_player_editor.h"
#include "menus/options/teach_hints.h"
#include "platform/animation/tween.h"
#include "platform/audio/audio_clip.h"
#include "platform/canvas/controls/input_field.h"
#include "ui/dialog/dialog.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

namespace dravelin {
namespace {

// Each tab remembers its league under its own key, so browsing leagues in one tab does not move
// the other.
constexpr std::string_view kTeamTabLeagueKey = "TeamEditorTeam_Division";
constexpr std::string_view kLeagueTabLeagueKey = "TeamEditorLeague_Division";

GameEnginePropertyList& Save() { return GameEngineStorage::Instance()->plist; }

// The team is remembered per league, so returning to a league finds the team last chosen there. A
// league with the itemName "A" gets the key "TeamEditorTeam_DivisionA_Team".
std::string TeamKey(const DivisionDefinition& division) {
    return std::string(kTeamTabLeagueKey) + division.itemName + "_Team";
}

// Writes the league for both tabs as well as the team, so that the editor opens on the same league
// whichever tab is shown.
void StoreSelection(const DivisionDefinition& division, const TeamDefinition& team) {
    Save().setString(std::string(kTeamTabLeagueKey), division.itemName);
    Save().setString(std::string(kLeagueTabLeagueKey), division.itemName);
    Save().setString(TeamKey(division), team.uniqueID);
}

// Gives null when there is no control, so callers can pass an empty handle's pointer and test only
// the result.
GameEngineFocusable* LinksOf(const Selectable* control) {
    return control ? control->GetNode().Get<GameEngineFocusable>() : nullptr;
}

// Skips an empty handle, which lets ShowTab run through its parts without asking which of them the
// view has built.
void SetActive(const Handle<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

template <class T>
void SetActive(const Handle<T>& part, bool active) {
    if (part) part->GetNode().SetActive(active);
}

// What one tab shows. The fields are filled by position in kTabs, so a new flag has to be added at
// the same place in each row.
struct TabLook {
    const char* header;
    bool leagues, teams, player, changePlayers, cards;
    bool dotsLeagues, dotsTeams, dotsCharacters;
};

// ShowTab takes the row by the number of the Tab value, so the rows must keep the order of that
// enum. The last row, for instance, shows the shop panel, the player cards and the dots of the
// characters, and nothing else.
constexpr TabLook kTabs[] = {
    {"EDIT LEAGUES", true, false, false, false, false, true, true, false},
    {"EDIT TEAM", false, true, false, false, false, true, true, false},
    {"EDIT PLAYERS", false, false, true, false, true, false, false, false},
    {"GET PLAYERS", false, false, false, true, true, false, false, true},
};

/// How soon a hint of the get-players tab offers itself, and the delay that keeps it away.
constexpr float kHintDelay = 0.5f;
constexpr float kHintNever = 999999;

void SetHintDelay(TeachHint* hint, float delay) {
    if (hint) hint->delay = delay;
}

/// The count of a bought character swells to this, and back, four times over.
constexpr float kPulseScale = 2;
constexpr float kPulseSeconds = 0.25f;
constexpr int kPulses = 4;

/// The slots that a character of each kind may take, the likeliest first.
constexpr int kMidfielderSlots[] = {6, 5, 7, 2, 3, 1, 4};
// With the midfielders' list this covers slots 1 to 10. Slot 0, the goal, is in neither, so
// GetPlayerToSelect gives it only when it is already selected or when nothing else fits.
constexpr int kStrikerSlots[] = {9, 8, 10};

}  // namespace

// Entry points

void MenuTeamEditor::Select(const TeamDefinition& team) {
    // The loop does not stop at the first match. A team that plays in several leagues is stored as
    // the choice of each, and the last of them becomes the league of both tabs.
    for (const DivisionDefinition* division : GameProfile::Instance()->GetQuickGameDefinitions()) {
        if (division && division->HasTeam(team)) StoreSelection(*division, team);
    }
}

void MenuTeamEditor::SelectDivisionAndTeam(const DivisionDefinition& division,
                                           const TeamDefinition& team) {
    StoreSelection(division, team);
}

// Hooks

void MenuTeamEditor::OnCreate() {
    // The cards, the team panel and the shop panel are used below without a test, so the view must
    // be built by now. Only the download panel may be absent.
    Menu::OnCreate();
    location = "TeamEditor";
    if (panelDownload) {
        panelDownload->onAction = Guarded([this] { OnDownloadImage(); });
        panelDownload->onClose = Guarded([this] { OnDownloadClose(); });
    }
    for (const Handle<PlayerNodeSmall>& card : playerNodes) {
        card->onPlayerNodeClicked = [this](PlayerNodeSmall& clicked) {
            OnPlayerNodeSmallClicked(clicked);
        };
    }
    // Confirming on the list of teams enters the card in view.
    if (auto* teams = dynamic_cast<Button*>(panelEditTeams->panelTeamSelect->selectable.Get())) {
        teams->onClick.Subscribe(*this, [this] { OnEnterEditModeClicked(); });
    }
    // A page without a card passes null on, and the update then asks the panel for its selected
    // card instead.
    panelChangePlayers->shopPanel->snapScrollView->onPageChange.Subscribe(
        *this, [this](int /*page*/, Node* node) {
            OnCharacterPageChanged(node ? node->Get<ShopItemCharacter>() : nullptr);
        });
}

void MenuTeamEditor::OnMenuOpening() {
    Menu::OnMenuOpening();
    if (buttonCustomizeInfo) {
        const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
        buttonCustomizeInfo->GetNode().SetActive(build && build->isWebBrowserSupported());
    }
    panelEditLeagues->GetNode().SetActive(true);
    panelEditTeams->GetNode().SetActive(true);
    // Both league lists ask this menu which entry is chosen;
    // GameEngineSnapScrollViewGetSelectedIndex tells them apart by their address.
    panelEditLeagues->panelLeagueSelect->scrollView->selectionInterface = this;
    panelEditTeams->panelLeagueSelect->scrollView->selectionInterface = this;
    panelEditPlayer->onPlayerEdited = [this](PlayerDefinition& player) { OnPlayerEdited(player); };
    panelChangePlayers->onCardTapped = [this](ShopItemCharacter& card) {
        OnCharacterCardTapped(card);
    };
    GameEngineShopPanel& shop = *panelChangePlayers->shopPanel;
    shop.menuShopInterface = this;
    shop.menuManager = menuManager;
    // A menu that is already set is kept; the manager's is only the fallback.
    if (!menuItems) menuItems = menuManager->menuItems;
    if (!menuOutOfCoinsPopup) menuOutOfCoinsPopup = FindMenu<MenuOutOfCoinsPopup>();
    // ShowTab has to come after this, because it shows the league and team that are selected here.
    // It also switches off whichever of the two panels activated above the tab does not use.
    BuildLeagueNodes();
    ShowTab(lastTab);
}

void MenuTeamEditor::OnMenuClosed() {
    // The kits and the ball are filmed on stands that do not belong to the panels, so they are put
    // away explicitly when the menu closes.
    panelEditTeams->HideKits();
    panelEditLeagues->ShowBall(false);
    Menu::OnMenuClosed();
}

int MenuTeamEditor::GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) {
    // Counts among the active children only, since that is how the view numbers them: if the first
    // child is inactive and the third is chosen, the answer is 1. No choice, or a chosen node that
    // is not active, gives -1.
    const auto indexIn = [&view](const Handle<LeagueNode>& chosen) {
        if (!chosen) return -1;
        for (int i = 0; i < view.GetActiveChildren(); ++i) {
            if (view.GetActiveChild(i) == &chosen->GetNode()) return i;
        }
        return -1;
    };
    if (&view == panelEditTeams->panelLeagueSelect->scrollView.Get()) {
        return indexIn(selectedLeagueEditTeam);
    }
    if (&view == panelEditLeagues->panelLeagueSelect->scrollView.Get()) {
        return indexIn(selectedLeagueEditLeague);
    }
    return -1;
}

// Leagues and teams

void MenuTeamEditor::BuildLeagueNodes() {
    const GameProfile& profile = *GameProfile::Instance();
    const DivisionList leagues = profile.GetQuickGameDefinitions();
    PanelTeamLeagueSelectLeague& teamLeagues = *panelEditTeams->panelLeagueSelect;
    PanelTeamLeagueSelectLeague& leagueLeagues = *panelEditLeagues->panelLeagueSelect;
    teamLeagues.SetLeagues(leagues);
    leagueLeagues.SetLeagues(leagues);
    teamLeagues.onLeagueSelected = [this](LeagueNode& node) { OnLeagueSelectedEditTeam(node); };
    leagueLeagues.onLeagueSelected = [this](LeagueNode& node) {
        OnLeagueSelectedEditDivision(node);
    };
    panelEditTeams->panelTeamSelect->onTeamSelected = [this](PanelEditTeamNode* node) {
        OnTeamSelected(node);
    };
    // The restoring below falls back on the first node of a list, which exists only if there is a
    // league. The callbacks are set by now in either case.
    if (leagues.empty()) return;

    // Finds the node of the stored league. If nothing is stored, or the stored league is no longer
    // in the list, the first node is taken, so the result is never null.
    const auto restored = [&](PanelTeamLeagueSelectLeague& list, std::string_view key) {
        const DivisionDefinition* stored =
            profile.GetDivisionByID(Save().getString(std::string(key), ""));
        LeagueNode* node = list.GetLeagueNode(stored);
        return node ? node : &list.GetFirstLeagueNode();
    };
    LeagueNode* leagueTab = restored(leagueLeagues, kLeagueTabLeagueKey);
    LeagueNode* teamTab = restored(teamLeagues, kTeamTabLeagueKey);
    SelectLeagueEditTeam(*teamTab);
    SelectLeagueEditLeague(*leagueTab);
    teamLeagues.scrollView->EnsureFirstVisible(&teamTab->GetNode(), false);
    leagueLeagues.scrollView->EnsureFirstVisible(&leagueTab->GetNode(), false);
}

void MenuTeamEditor::SelectLeagueEditTeam(LeagueNode& node) {
    selectedLeagueEditTeam = node;
    PanelTeamLeagueSelectLeague& leagues = *panelEditTeams->panelLeagueSelect;
    leagues.SelectLeague(&node);
    // An empty id means that no team was ever stored for this league; the lookup is skipped and
    // the first team of the list is used below.
    const std::string id = Save().getString(TeamKey(*node.divisionDefinition), "");
    const TeamDefinition* stored =
        id.empty() ? nullptr : TeamManager::Instance()->GetTeamByUniqueId(id);

    PanelEditTeam& teams = *panelEditTeams->panelTeamSelect;
    // Cleared before the list is refilled. Otherwise editedTeam() would go on giving a team of the
    // league just left, and would keep doing so if the new league has no teams.
    selectedTeam = nullptr;
    teams.SetTeams(node.divisionDefinition->TeamsSortedName(), leagues.selectable.Get(),
                   teams.selectable.Get());
    teams.onTeamEdited = [this] { OnTeamEdited(); };
    teams.onTeamLogoEdit = [this] { OnTeamLogoEdit(); };
    teams.onDownloadKitHome = [this] { OnDownloadHomeDress(); };
    teams.onDownloadKitAway = [this] { OnDownloadAwayDress(); };

    PanelEditTeamNode* team = teams.GetTeamNode(stored);
    if (!team) team = teams.GetFirstTeamNode();
    // Without a team this call still hides the reset button and refreshes the page label's state,
    // then stops.
    if (!team) return UpdateSelectedTeam();
    // The menu takes the team before the list does. Should the list report the same node back,
    // OnTeamSelected sees that it is already chosen and returns without saving again.
    SelectTeam(*team);
    teams.SelectTeam(team);
}

void MenuTeamEditor::SelectLeagueEditLeague(LeagueNode& node) {
    selectedLeagueEditLeague = node;
    PanelEditLeagues& panel = *panelEditLeagues;
    panel.panelLeagueSelect->SelectLeague(&node);
    // The panel's division is also what editedLeague() returns, so it must be set before
    // UpdateSelectedLeague.
    panel.SetDivision(*node.divisionDefinition);
    panel.onLeagueEdited = [this] { OnLeagueEdited(); };
    panel.onLeagueLogoEdit = [this] { OnLeagueLogoEdit(); };
    panel.onLeagueBallEdit = [this] { OnLeagueBallEdit(); };
    panel.onLeagueDownloadConfiguration = [this] { OnDownloadLeagueConfiguration(); };
    UpdateSelectedLeague();
}

void MenuTeamEditor::OnLeagueSelectedEditTeam(LeagueNode& node) {
    GameEngineAudio::Instance()->Click(false);
    Save().setString(std::string(kTeamTabLeagueKey), node.divisionDefinition->itemName);
    GameEngineStorage::Instance()->Save();
    SelectLeagueEditTeam(node);
}

void MenuTeamEditor::OnLeagueSelectedEditDivision(LeagueNode& node) {
    GameEngineAudio::Instance()->Click(false);
    Save().setString(std::string(kLeagueTabLeagueKey), node.divisionDefinition->itemName);
    GameEngineStorage::Instance()->Save();
    SelectLeagueEditLeague(node);
}

void MenuTeamEditor::OnTeamSelected(PanelEditTeamNode* node) {
    // Scrolling may report no card or the one already chosen, and neither is worth a save. The
    // league is needed as well, because it is part of the key.
    if (!node || node == selectedTeam.Get() || !selectedLeagueEditTeam) return;
    Save().setString(TeamKey(*selectedLeagueEditTeam->divisionDefinition),
                     node->teamDefinition->uniqueID);
    GameEngineStorage::Instance()->Save();
    SelectTeam(*node);
}

void MenuTeamEditor::SelectTeam(PanelEditTeamNode& node) {
    selectedTeam = node;
    UpdateSelectedTeam();
    // The links lead to the logo button of one particular card, so they are set anew with each
    // selection; otherwise the focus would go to the card chosen before.
    if (auto* links = LinksOf(panelEditTeams->panelLeagueSelect->selectable.Get())) {
        links->SetNavigationDown(node.buttonLogo.Get());
    }
    if (auto* links = LinksOf(panelEditTeams->panelTeamSelect->selectable.Get())) {
        links->SetNavigationUp(node.buttonLogo.Get());
    }
}

void MenuTeamEditor::UpdateSelectedTeam() {
    // Hidden first, so that the early return for a missing team leaves no reset button behind. It
    // comes back only on the team tab, and only for a team that has been customised.
    buttonResetTeam->GetNode().SetActive(false);
    panelEditTeams->panelTeamSelect->ShowPage();
    TeamDefinition* team = editedTeam();
    if (!team) return;
    team->LoadDressTextures();
    buttonResetTeam->GetNode().SetActive(lastTab == Tab::EditTeam && team->isCustomized());
    selectedTeam->UpdateTeam();
    // The team can change while another tab is in front, as when the menu opens, and the kits must
    // stay hidden then.
    if (lastTab == Tab::EditTeam) panelEditTeams->ShowKits(*team);
    ShowPlayers();
}

void MenuTeamEditor::ShowPlayers() {
    TeamDefinition* team = editedTeam();
    if (!team) return;
    panelChangePlayers->ShowTeam(*team);
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        PlayerNodeSmall& card = *playerNodes[slot];
        card.SetPlayer(team->players[slot]);
        // Drops the choice and the fade of each card. A caller that wants to keep a chosen slot
        // has to set both again afterwards, as OnPlayerEdited does.
        card.SetSelected(false);
        card.SetFadeIfNotSelected(false);
    }
}

void MenuTeamEditor::UpdateSelectedLeague() {
    // Follows the same pattern as the team's button: hidden until a customised league is found on
    // the league tab.
    buttonResetLeague->GetNode().SetActive(false);
    DivisionDefinition* league = editedLeague();
    if (!league) return;
    buttonResetLeague->GetNode().SetActive(lastTab == Tab::EditLeague && league->isCustomized());
    panelEditLeagues->UpdateDivision();
}

void MenuTeamEditor::UpdateLeagueNodes() {
    panelEditLeagues->panelLeagueSelect->UpdateNodes();
    panelEditTeams->panelLeagueSelect->UpdateNodes();
}

TeamDefinition* MenuTeamEditor::editedTeam() const {
    return selectedTeam ? selectedTeam->teamDefinition : nullptr;
}

DivisionDefinition* MenuTeamEditor::editedLeague() const {
    return panelEditLeagues ? panelEditLeagues->divisionDefinition : nullptr;
}

// Tabs

void MenuTeamEditor::ClickTab(Tab tab) {
    GameEngineAudio::Instance()->Click(false);
    ShowTab(tab);
}

void MenuTeamEditor::ShowTab(Tab tab) {
    lastTab = tab;
    const TabLook& look = kTabs[static_cast<int>(tab)];
    const Handle<theme::ChoiceButton> buttons[] = {buttonEditLeague, buttonEditTeam,
                                                   buttonEditPlayer, buttonChangePlayer};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]) buttons[i]->SetChosen(i == static_cast<int>(tab));
    }
    if (labelHeader) labelHeader->SetText(look.header);
    SetActive(panelEditLeagues, look.leagues);
    SetActive(panelEditTeams, look.teams);
    // The kits are only put away here. Showing them is left to UpdateSelectedTeam, which knows the
    // team.
    if (!look.teams) panelEditTeams->HideKits();
    panelEditLeagues->ShowBall(look.leagues);
    SetActive(panelEditPlayer, look.player);
    SetActive(panelChangePlayers, look.changePlayers);
    SetActive(panelPlayerNodes, look.cards);
    SetActive(buttonDeployPlayer, look.changePlayers);
    SetActive(scrollIndicatorLeagues, look.dotsLeagues);
    SetActive(scrollIndicatorTeams, look.dotsTeams);
    SetActive(scrollIndicatorCharacters, look.dotsCharacters);
    // A reset button is only ever hidden here; whether it shows on its own tab is decided by the
    // update called in the switch below.
    if (tab != Tab::EditLeague) SetActive(buttonResetLeague, false);
    if (tab != Tab::EditTeam) SetActive(buttonResetTeam, false);

    switch (tab) {
        case Tab::EditLeague: UpdateSelectedLeague(); break;
        case Tab::EditTeam: UpdateSelectedTeam(); break;
        case Tab::EditPlayer:
            if (editedTeam()) SelecteEditPlayer(*playerNodes[GetPlayerToSelect()]);
            break;
        case Tab::ChangePlayers:
            if (TeamDefinition* team = editedTeam()) {
                const int slot = GetPlayerToSelect();
                // The shop is rebuilt for the slot first, because SelectChangePlayer goes on to
                // read the selected card to set the deploy button.
                panelChangePlayers->RebuildShop(*team, slot);
                SelectChangePlayer(*playerNodes[slot]);
            }
            break;
    }
}

// Player slots

int MenuTeamEditor::GetSelectedPlayer() const {
    // The choice is not stored in the menu: the cards themselves know it, and the first selected
    // one counts. The result is -1 when none is.
    for (int slot = 0; slot < kPlayersPerTeam; ++slot) {
        if (playerNodes[slot] && playerNodes[slot]->selected()) return slot;
    }
    return -1;
}

int MenuTeamEditor::GetPlayerToSelect() const {
    // A slot that is already chosen is kept, so switching between the two player tabs stays on the
    // same player. Otherwise the search proposes a slot for a character that can still be
    // deployed, beginning at the end of the character list.
    if (const int selected = GetSelectedPlayer(); selected >= 0) return selected;
    const TeamDefinition* team = editedTeam();
    if (!team) return 0;
    const CharacterList& characters = GameProfile::Instance()->characterDefinitions;
    for (auto it = characters.rbegin(); it != characters.rend(); ++it) {
        const CharacterDefinition* character = *it;
        if (!character || character->deployableCount() <= 0) continue;
        // Stays empty for a character of another kind, and the search then moves on to the next
        // character.
        std::span<const int> slots;
        if (character->playerType == CharacterType::Midfielder) slots = kMidfielderSlots;
        if (character->playerType == CharacterType::Striker) slots = kStrikerSlots;
        for (const int slot : slots) {
            // Takes the first slot without a bought player. For a midfielder with slot 6 taken and
            // slot 5 free, the answer is 5. If all the slots of that kind are taken, the next
            // character is tried.
            if (!team->players[slot].IsPurchased()) return slot;
        }
    }
    return 0;
}

void MenuTeamEditor::SelecteEditPlayer(PlayerNodeSmall& card) {
    // Clears the choice on each card before setting the new one, since GetSelectedPlayer would
    // report the first of two. The fade is set on all of them, and applies to those not selected.
    for (const Handle<PlayerNodeSmall>& other : playerNodes) {
        other->SetSelected(false);
        other->SetFadeIfNotSelected(true);
    }
    card.SetSelected(true);
    panelEditPlayer->SetPlayer(*card.playerDefinition);
}

void MenuTeamEditor::SelectChangePlayer(PlayerNodeSmall& card) {
    for (const Handle<PlayerNodeSmall>& other : playerNodes) {
        other->SetSelected(false);
        other->SetFadeIfNotSelected(true);
    }
    card.SetSelected(true);
    // The panel learns of the player before the update, and the card is already selected, because
    // the update compares the character with the one in the selected slot.
    panelChangePlayers->SetPlayer(*card.playerDefinition);
    UpdateChangePlayerSelectedCharacterStat();
}

void MenuTeamEditor::OnPlayerNodeSmallClicked(PlayerNodeSmall& card) {
    if (panelEditPlayer->GetNode().IsActiveSelf()) return SelecteEditPlayer(card);
    // On the other tabs a click on a card opens the shop. ShowTab rebuilds it for a slot of its
    // own choosing, so it is rebuilt below for the slot that was clicked.
    if (!panelChangePlayers->GetNode().IsActiveSelf()) ShowTab(Tab::ChangePlayers);
    // A card that is not in the array gives kPlayersPerTeam, which the test below turns away
    // before it can be used as an index.
    const int slot = static_cast<int>(std::ranges::find(playerNodes, &card) - playerNodes.begin());
    if (TeamDefinition* team = editedTeam(); team && slot < kPlayersPerTeam) {
        panelChangePlayers->RebuildShop(*team, slot);
    }
    SelectChangePlayer(card);
}

void MenuTeamEditor::OnCharacterPageChanged(ShopItemCharacter* card) {
    UpdateChangePlayerSelectedCharacterStat(card);
}

void MenuTeamEditor::OnChangePlayerNodeClicked() {
    if (ShopItemCharacter* card = panelChangePlayers->SelectedCard()) card->OnPurchaseClicked();
}

void MenuTeamEditor::OnCharacterCardTapped(ShopItemCharacter& card) {
    // A card beside the chosen one is brought to the middle first, so that a tap buys only what
    // the player looks at.
    if (&card == panelChangePlayers->SelectedCard()) return OnChangePlayerNodeClicked();
    GameEngineAudio::Instance()->Click(false);
    panelChangePlayers->shopPanel->snapScrollView->ScrollToNode(&card.GetNode(), false);
}

void MenuTeamEditor::UpdateChangePlayerSelectedCharacterStat(ShopItemCharacter* card) {
    // Callers without a card at hand pass null. If the shop has no card at all, the deploy button
    // is switched off and the links stay as they were.
    if (!card) card = panelChangePlayers->SelectedCard();
    if (!card) {
        buttonDeployPlayer->SetInteractable(false);
        return;
    }
    const auto* character = dynamic_cast<const CharacterDefinition*>(card->Definition());
    TeachHint* swipe = panelChangePlayers->panelTeachSwipe.Get();
    // Having a spare copy is not enough: the slot must also hold someone else. With one copy left
    // and the same character already in the slot, this becomes false again further down.
    bool deployable = character && character->deployableCount() > 0;
    if (deployable) {
        SetHintDelay(panelTeachTouch.Get(), kHintDelay);
        // Held back for now; if the slot turns out to hold this character already, the delay is
        // shortened again below.
        SetHintDelay(swipe, kHintNever);
        const int slot = GetSelectedPlayer();
        if (slot >= 0 && editedTeam()) {
            deployable = editedTeam()->players[slot].purchasedCharacterDefinition != character;
        }
    }
    // Nothing to deploy here: the player is shown how to look at the other characters.
    if (!deployable) SetHintDelay(swipe, kHintDelay);
    buttonDeployPlayer->SetInteractable(deployable);
    LinkCharacterList(card, deployable);
}

/// Down from the list of characters to the price of the one in view, and on to the deploy button.
void MenuTeamEditor::LinkCharacterList(ShopItemCharacter* card, bool deployable) {
    Selectable* list = panelChangePlayers->selectable.Get();
    Button* price = card ? card->buttonAction.Get() : nullptr;
    // A price button that exists may still be hidden, so the purchase part has to be showing as
    // well before the focus is led there.
    const bool priced = price && card->buttonPurchase && card->buttonPurchase->IsShown();
    // A card bought and not yet deployed shows no price: down leads straight to the deploy button.
    Selectable* below = priced       ? static_cast<Selectable*>(price)
                        : deployable ? static_cast<Selectable*>(buttonDeployPlayer.Get())
                                     : nullptr;
    if (GameEngineFocusable* links = LinksOf(list)) {
        links->SetNavigationDown(below);
        links->SetNavigationConfirm(priced ? price : nullptr);
    }
    GameEngineFocusable* links = LinksOf(price);
    if (!links) return;
    // The links up and right are cleared when no price shows, so that none is left over from the
    // time before the purchase.
    links->SetNavigationUp(priced ? list : nullptr);
    // To the right lies the deploy button if it can be used, and otherwise the first player card,
    // so that the focus never lands on a button that is switched off.
    links->SetNavigationRight(!priced      ? nullptr
                              : deployable ? static_cast<Selectable*>(buttonDeployPlayer.Get())
                                           : playerNodes[0]->button.Get());
    // The prices of the other cards are reached by turning the list.
    links->SetNavigationLeft(nullptr);
    links->leftAuto = false;
}

void MenuTeamEditor::PulseOwnCount(ShopItemCharacter& card) {
    if (!card.labelOwnCount) return;
    Node& label = card.labelOwnCount->GetNode();
    // A second purchase may come while the count is still swelling. Stopping the old tween and
    // going back to 1 keeps the new one from taking an enlarged label as its resting size.
    ownCountPulse_.Cancel();
    label.SetLocalScale({1, 1, 1});
    // Each swell takes two passes, there and back, so 2 * 4 = 8 passes of 0.25 s last 2 s. The
    // number must stay even, or the label would end at twice its size.
    ownCountPulse_ = TweenLocalScale(label, {kPulseScale, kPulseScale, 1},
                                     {.seconds = kPulseSeconds,
                                      .ease = Ease::Linear,
                                      .passes = 2 * kPulses,
                                      .yoyo = true,
                                      .timeBase = TimeBase::Unscaled});
    if (card.particleOwn) {
        // Switching it off and on again starts the effect from the beginning, even if it is still
        // active from the last purchase.
        card.particleOwn->SetActive(false);
        card.particleOwn->SetActive(true);
    }
}

void MenuTeamEditor::DeployCharacter(int slot, CharacterDefinition& character) {
    TeamDefinition* team = editedTeam();
    // The test for an empty list guards front() below, and the range of the slot covers the -1
    // that GetSelectedPlayer gives for no choice.
    if (!team || slot < 0 || slot >= kPlayersPerTeam || character.instances.empty()) return;
    PlayerDefinition& player = team->players[slot];
    // The former character is given up before the new one is assigned, while the slot still knows
    // whom it held.
    if (player.IsPurchased()) player.Revoke();
    player.Assign(character.instances.front().instanceId);
    // The cards show their players again, and the slot stays chosen.
    for (int other = 0; other < kPlayersPerTeam; ++other) {
        playerNodes[other]->SetPlayer(team->players[other]);
    }
    playerNodes[slot]->Deployed();
    TeamManager::Instance()->SaveTeam(*team);
    TeamManager::Instance()->OnPlayerDeployed();
}

void MenuTeamEditor::OnChangePlayerClicked() {
    const int slot = GetSelectedPlayer();
    if (slot < 0) return;
    GameEngineAudio::Instance()->Click(false);
    ShopItemCharacter* card = panelChangePlayers->SelectedCard();
    auto* character = card ? dynamic_cast<CharacterDefinition*>(card->Definition()) : nullptr;
    // The count is tested again here and not left to the state of the button.
    if (!character || character->deployableCount() <= 0) return;
    DeployCharacter(slot, *character);
    // Sets the card's own item once more, so that it shows the count as it is after the
    // deployment.
    card->SetStoreItem(card->storeItem);
    panelChangePlayers->UpdateAllCharacters(editedTeam()->players[slot]);
    UpdateChangePlayerSelectedCharacterStat();
    // The update above switches the deploy button off once the slot holds this character, so the
    // focus moves on to the card of the slot.
    GameEngineInput::Instance()->Select(&playerNodes[slot]->GetNode(), true);
}

// The character list

void MenuTeamEditor::ShopItemInterfaceOnItemPurchased(GameEngineShopItem& item) {
    // Must come first: it decides whether the deploy button can be used, which the test for the
    // focus reads below.
    UpdateChangePlayerSelectedCharacterStat();
    // The price that had the focus is gone until the character is deployed, which comes next.
    Node* focus = GameEngineInput::Instance()->selectedObject();
    // The focus moves only if it was on the price of this very item; a player who has gone
    // elsewhere is not pulled away.
    if (item.buttonAction && focus == &item.buttonAction->GetNode() &&
        buttonDeployPlayer->IsInteractable()) {
        GameEngineInput::Instance()->Select(&buttonDeployPlayer->GetNode(), true);
    }
    if (const GameEngineItemDefinition* bought = item.Definition()) {
        GameEngineAnalytics::Instance()->DesignEvent("Player:Purchased:" + bought->itemName);
    }
    if (!audioClipPurchased.empty()) {
        GameEngineAudio::Instance()->PlayOneShot(LoadAudioClip(audioClipPurchased), true, 1);
    }
    if (ShopItemCharacter* card = panelChangePlayers->SelectedCard()) PulseOwnCount(*card);
}

void MenuTeamEditor::ShopItemInterfaceOnInsufficientFunds(GameEngineShopItem& /*item*/,
                                                          const std::string& currency, int amount) {
    if (!menuOutOfCoinsPopup) return;
    // The popup gets the shortfall and not the price: with 320 in the account and a price of 500
    // it is 180.
    const int missing = amount - PlayerAccount::Instance()->GetVirtualCurrencyBalance(currency);
    menuManager->PushMenu(menuOutOfCoinsPopup.Get());
    // The currency is captured by copy, because the callback runs later, when the reference passed
    // in here may be gone.
    menuOutOfCoinsPopup->Show(currency, missing, Guarded([this, currency] {
                                  if (!menuItems) return;
                                  menuManager->ShowMenu(menuItems.Get());
                                  // Characters cost coins or cash; other pages stay shut.
                                  if (currency == "CN" || currency == "CA") {
                                      menuItems->ShowCurrency(
                                          currency, MenuShop::InsufficientHeader(currency));
                                  }
                              }));
}

// Editing

void MenuTeamEditor::OnTeamEdited() {
    // An edit can turn an untouched team into a customised one, so the reset button has to be
    // judged again along with the card and the kits.
    UpdateSelectedTeam();
    if (TeamDefinition* team = editedTeam()) TeamManager::Instance()->SaveTeam(*team);
}

void MenuTeamEditor::OnLeagueEdited() {
    UpdateSelectedLeague();
    if (DivisionDefinition* league = editedLeague()) {
        SeasonManager::Instance()->SaveDivisionConfiguration(*league);
    }
}

void MenuTeamEditor::OnPlayerEdited(PlayerDefinition& /*player*/) {
    // This takes the choice and the fade from each card, so the loop after it sets both again and
    // finds the edited card by its player.
    ShowPlayers();
    // The card being edited stays chosen.
    for (const Handle<PlayerNodeSmall>& card : playerNodes) {
        card->SetFadeIfNotSelected(true);
        card->SetSelected(card->playerDefinition == panelEditPlayer->playerDefinition);
    }
    if (TeamDefinition* team = editedTeam()) TeamManager::Instance()->SaveTeam(*team);
}

void MenuTeamEditor::OnResetTeamClicked() {
    GameEngineAudio::Instance()->Click(false);
    TeamDefinition* team = editedTeam();
    if (!team) return;
    team->ResetCustomize();
    TeamManager::Instance()->SaveTeam(*team);
    // The kit textures are loaded again before UpdateSelectedTeam, so that the previews show the
    // team without its custom kits. A team may have fewer materials than kits, hence the test of
    // the index.
    for (const int kit : {kHomeKit, kAwayKit}) {
        if (kit < std::ssize(team->materialDresses)) {
            TeamDefinition::LoadDressTexture(*team->materialDresses[kit]);
        }
    }
    UpdateSelectedTeam();
    // The reset button that was just pressed disappears when the team is no longer customised, so
    // the focus goes to the list of teams.
    GameEngineInput::Instance()->Select(&panelEditTeams->panelTeamSelect->selectable->GetNode(),
                                        true);
}

void MenuTeamEditor::OnResetLeagueClicked() {
    GameEngineAudio::Instance()->Click(false);
    DivisionDefinition* league = editedLeague();
    if (!league) return;
    league->ResetCustomize();
    SeasonManager::Instance()->SaveDivisionConfiguration(*league);
    UpdateSelectedLeague();
    // The league appears in the lists of both tabs, and both have to show its restored name and
    // logo.
    UpdateLeagueNodes();
    GameEngineInput::Instance()->Select(&panelEditLeagues->panelLeagueSelect->selectable->GetNode(),
                                        true);
}

// Leaving

void MenuTeamEditor::OnBackClicked() {
    GameEngineAudio::Instance()->Click(false);
    menuManager->BackMenu();
}

void MenuTeamEditor::OnHomeClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Goes straight to the game mode menu, whereas OnBackClicked returns to wherever the editor
    // was opened from.
    menuManager->ShowMenu(menuManager->menuGameMode.Get());
}

void MenuTeamEditor::OnCustomizeInfoClicked() {
    GameEngineAudio::Instance()->Click(false);
    OpenPageOrShowAddress(*menuManager, "CUSTOMISING TEAMS", customizeInfoURL);
}

void MenuTeamEditor::OnEnterEditModeClicked() {
    GameEngineAudio::Instance()->Click(false);
    // Without a chosen team there is no card to enter, and the focus stays on the list.
    if (selectedTeam && selectedTeam->buttonLogo) {
        GameEngineInput::Instance()->Select(&selectedTeam->buttonLogo->GetNode(), false);
    }
}

void MenuTeamEditor::OnPlayerEditorClicked() {
    GameEngineAudio::Instance()->Click(false);
    if (!menuPlayerEditor) return;
    // Set before the menu is shown, because its OnMenuOpening fills the cards from this team.
    menuPlayerEditor->selectedTeam = editedTeam();
    menuManager->ShowMenu(menuPlayerEditor.Get());
}

}  // namespace dravelin
