#pragma once

#include <array>
#include <functional>

#include "data/definitions/division_definition.h"
#include "menus/pickers/league_select.h"
#include "menus/pickers/panel_team_stats.h"
#include "platform/render/material.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/box.h"

namespace dravelin {

class Animator;
class BallPreviewStand;
class CanvasGroup;
class InputField;
class PlayerDefinition;

/// The league tab: its name, logo and ball, and the way to a whole league kit.
class PanelEditLeagues : public Component {
public:
    Handle<PanelTeamLeagueSelectLeague> panelLeagueSelect;
    Handle<Image> imageLeagueLogo;
    /// The ball turning on its stand, and the material that it wears.
    Handle<BallPreviewStand> ballPreview;
    MaterialRef materialLeagueBall;
    Handle<InputField> inputLeagueName;
    Handle<Button> buttonLogo, buttonBall, buttonConfiguration;
    std::function<void()> onLeagueEdited, onLeagueLogoEdit, onLeagueBallEdit,
        onLeagueDownloadConfiguration;
    DivisionDefinition* divisionDefinition = nullptr;

    void SetDivision(DivisionDefinition& division);
    void UpdateDivision();
    void ShowBall(bool show);
    void OnLeagueNameEdited();
    void OnLeagueLogoEditClicked() const { Raise(onLeagueLogoEdit); }
    void OnLeagueBallEditClicked() const { Raise(onLeagueBallEdit); }
    void OnDownloadLeagueConfigurationClicked() const { Raise(onLeagueDownloadConfiguration); }

    void OnCreate() override;

private:
    static void Raise(const std::function<void()>& callback) {
        if (callback) callback();
    }
};

/// One team on the team tab, with its names, logo and kits to edit.
class PanelEditTeamNode : public Component {
public:
    Handle<Image> imageTeamLogo;
    Handle<InputField> inputTeamName, inputTeamAbbreviation;
    Handle<Button> buttonLogo, buttonTeamHome, buttonTeamAway;
    Handle<PanelTeamStats> panelTeamStats;
    TeamDefinition* teamDefinition = nullptr;
    std::function<void()> onTeamEdited, onTeamLogoEdit, onDownloadKitHome, onDownloadKitAway;

    /// `above` and `below` are where up and down lead out of the card.
    void SetTeam(TeamDefinition& team, Selectable* above, Selectable* below);
    void UpdateTeam();
    void OnTeamNameEdited();
    void OnTeamNameShortEdited();

    void OnCreate() override;
};

/// The teams of one league, a card to a page.
class PanelEditTeam : public Component {
public:
    Handle<Node> nodes;
    Handle<GameEngineSnapScrollView> scrollView;
    /// Holds the focus to turn the pages.
    Handle<Selectable> selectable;
    Handle<Text> labelPage;
    /// Null for a page without a card.
    std::function<void(PanelEditTeamNode*)> onTeamSelected;
    std::function<void()> onTeamEdited, onTeamLogoEdit, onDownloadKitHome, onDownloadKitAway;

    void SetTeams(const TeamList& teams, Selectable* above, Selectable* below);
    /// Null when there is none.
    PanelEditTeamNode* GetFirstTeamNode() const;
    PanelEditTeamNode* GetTeamNode(const TeamDefinition* team) const;
    void SelectTeam(const PanelEditTeamNode* node);
    void TurnPage(int step);
    void ShowPage();

    void OnCreate() override;

private:
    std::vector<PanelEditTeamNode*> Nodes() const;
};

class PreviewStand;

class PanelEditTeams : public Component {
public:
    Handle<PanelTeamLeagueSelectLeague> panelLeagueSelect;
    Handle<PanelEditTeam> panelTeamSelect;
    /// The home kit at the left, the away kit at the right.
    Handle<PreviewStand> kitPreviewLeft, kitPreviewRight;

    /// Puts the team's two kits on the figures.
    void ShowKits(const TeamDefinition& team);
    void HideKits();
};

/// The rows of a character's bonuses that the shop shows too; answers how many there are.
int ShowAttributes(Node& rows, const PlayerDefinition& player);

/// A small card of one player slot.
class PlayerNodeSmall : public Component {
public:
    Handle<Text> labelPlayerName, labelPlayerNo;
    Handle<Image> imagePreview, imageBackground;
    Handle<CanvasGroup> canvasGroup;
    Handle<Node> panelAttributes;
    Handle<Button> button;
    /// Plays `kDeployAnimation`.
    Handle<Animator> animator;
    std::string audioClipDeploy;
    PlayerDefinition* playerDefinition = nullptr;
    std::function<void(PlayerNodeSmall&)> onPlayerNodeClicked;

    static constexpr std::string_view kDeployAnimation = "PlayerDeploy";

    bool selected() const { return selected_; }
    void SetSelected(bool selected);
    void SetFadeIfNotSelected(bool fade);
    void SetPlayer(PlayerDefinition& player);
    void OnClicked();
    /// The little show of a character that has just come into the slot, with its sound.
    void Deployed();

private:
    void UpdateAlpha();
    bool selected_ = false;
    bool fadeIfNotSelected_ = false;
};

/// The name and number of one player slot.
class PanelEditPlayer : public Component {
public:
    Handle<InputField> inputPlayerName, inputPlayerNo;
    Handle<Image> imagePreview, imageBackground, imageTeamLogo;
    Handle<Text> labelTeamName, labelCharacterName;
    Handle<Node> panelAttributes;
    /// Says why there are no bonuses.
    Handle<Node> panelNoAttributes;
    PlayerDefinition* playerDefinition = nullptr;
    std::function<void(PlayerDefinition&)> onPlayerEdited;

    void SetPlayer(PlayerDefinition& player);
    void OnEdited();

    void OnCreate() override;
};

class GameEngineShopPanel;
class PanelTeachSwipe;
class ShopItemCharacter;

/// The characters that can be deployed into the chosen slot, as the shop sells them.
class PanelChangePlayers : public Component {
public:
    Handle<GameEngineShopPanel> shopPanel;
    /// Holds the focus to turn the pages of characters.
    Handle<Selectable> selectable;
    /// Above the team's cards, beside the panel.
    Handle<Image> imageTeamLogo;
    Handle<Text> labelTeamName;
    /// Says why no characters are listed.
    Handle<Node> panelNoCharacters;
    /// Shows how to turn to other characters, once nothing here can be deployed.
    Handle<PanelTeachSwipe> panelTeachSwipe;
    /// The shop's categories that each slot takes, keeper first.
    std::array<std::string, kPlayersPerTeam> characterFilterPerPosition;
    TeamDefinition* teamDefinition = nullptr;
    /// A tap on a character's card, outside its buttons.
    std::function<void(ShopItemCharacter&)> onCardTapped;

    void RebuildShop(TeamDefinition& team, int slot);
    void SetPlayer(PlayerDefinition& player);
    void ShowTeam(TeamDefinition& team);
    void UpdateAllCharacters(const PlayerDefinition& player);
    void TurnPage(int step);
    /// The card in view; null without one.
    ShopItemCharacter* SelectedCard() const;
    std::vector<ShopItemCharacter*> Cards() const;
};

// The views

theme::Element<PanelEditLeagues> AddPanelEditLeagues(theme::Box parent);
theme::Element<PanelEditTeams> AddPanelEditTeams(theme::Box parent);
theme::Element<PanelEditTeamNode> AddPanelEditTeamNode(theme::Box parent);
theme::Element<PanelEditPlayer> AddPanelEditPlayer(theme::Box parent);
theme::Element<PanelChangePlayers> AddPanelChangePlayers(theme::Box parent);
theme::Element<PlayerNodeSmall> AddPlayerNodeSmall(theme::Box parent);
/// How the grid of the eleven cards is as high as it is.
enum class CardHeight {
    /// Each card as high as a small card, or as the given cell height.
    Fixed,
    /// The grid takes the height that its column leaves, at least that of small cards, and shares
    /// it out among its rows, so that a higher screen has larger cards rather than an empty band.
    Filling,
};

/// The eleven cards, keeper first, in a grid of that many columns. A cell height of 0 keeps the
/// height of a small card.
std::array<Handle<PlayerNodeSmall>, kPlayersPerTeam> AddPlayerNodes(
    theme::Box parent, int columns, float cellHeight = 0, CardHeight fit = CardHeight::Fixed);

}  // namespace dravelin
