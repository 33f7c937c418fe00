#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "economy/shop/shop_item.h"
#include "menus/editor/editor_panels.h"
#include "menus/editor/league_kit.h"
#include "menus/editor/panel_download.h"
#include "ui/menu/autoplay_steps.h"
#include "ui/menu/menu.h"

namespace dravelin {

class DivisionDefinition;
class GameEngineOutOfCoinsPopup;
class MenuPlayerEditor;
class MenuShop;
class PanelTeachTouch;
class TeamDefinition;

/// Where the user renames leagues, teams and players, fetches their pictures from the web, and
/// deploys bought characters into a team's slots. Every edit is stored at once.
///
/// Callers choose what it shows, open it, then pick a tab.
class MenuTeamEditor : public Menu,
                       public GameEngineShopItemInterface,
                       public IGameEngineSnapScrollViewSelection {
public:
    enum class Tab { EditLeague, EditTeam, EditPlayer, ChangePlayers };
    using LeagueNode = PanelTeamLeagueSelectLeagueNode;
    using DownloadType = PanelDownload::DownloadType;

    /// One picture of a league kit, or the one picture that the user asked for. It knows its
    /// target from the moment it is asked for.
    struct DivisionKitDownloadItem {
        DownloadType type = DownloadType::Logo;
        std::string URL;
        TeamDefinition* teamDefinition = nullptr;
        DivisionDefinition* divisionDefinition = nullptr;
    };

    // These two choose what it shows when it opens next.

    static void Select(const TeamDefinition& team);
    static void SelectDivisionAndTeam(const DivisionDefinition& division,
                                      const TeamDefinition& team);
    void ShowTab(Tab tab);

    // Scene

    Handle<Text> labelHeader;
    Handle<PanelEditLeagues> panelEditLeagues;
    Handle<PanelEditTeams> panelEditTeams;
    Handle<PanelEditPlayer> panelEditPlayer;
    Handle<PanelChangePlayers> panelChangePlayers;
    Handle<Node> panelPlayerNodes;
    Handle<PanelDownload> panelDownload;
    Handle<theme::ChoiceButton> buttonEditLeague, buttonEditTeam, buttonEditPlayer,
        buttonChangePlayer;
    Handle<Button> buttonResetTeam, buttonResetLeague, buttonDeployPlayer;
    /// Shown where there is a web browser.
    Handle<Button> buttonCustomizeInfo;
    /// The word on it, for the page on customising that it opens.
    static constexpr std::string_view kCustomizeInfoCaption = "HOW TO";
    /// Over the deploy button, once there is something to deploy.
    Handle<PanelTeachTouch> panelTeachTouch;
    /// The page dots of the league tab's leagues, of the teams and of the characters.
    Handle<Node> scrollIndicatorLeagues, scrollIndicatorTeams, scrollIndicatorCharacters;
    std::array<Handle<PlayerNodeSmall>, kPlayersPerTeam> playerNodes;
    Handle<MenuPlayerEditor> menuPlayerEditor;
    Handle<GameEngineOutOfCoinsPopup> menuOutOfCoinsPopup;
    Handle<MenuShop> menuItems;
    std::string audioClipPurchased;
    /// The maker's page on customising teams and leagues.
    std::string customizeInfoURL;

    // State

    Handle<LeagueNode> selectedLeagueEditTeam, selectedLeagueEditLeague;
    Handle<PanelEditTeamNode> selectedTeam;
    Tab lastTab = Tab::EditTeam;

    // The league kit in flight

    std::optional<DivisionKit> downloadKit;
    std::vector<DivisionKitDownloadItem> downloadQueue;
    std::optional<DivisionKitDownloadItem> currentDownloadItem;
    int downloadedItems = 0;
    TeamList updatedTeams;
    /// The league that the kit renames, fixed when it was asked for.
    DivisionDefinition* downloadDivision = nullptr;
    /// Also while the kit's saves run; a second download waits for its end.
    bool isDownloading = false;

    // Buttons

    void OnEditLeagueClicked() { ClickTab(Tab::EditLeague); }
    void OnEditTeamClicked() { ClickTab(Tab::EditTeam); }
    void OnEditPlayersClicked() { ClickTab(Tab::EditPlayer); }
    void OnChangePlayersClicked() { ClickTab(Tab::ChangePlayers); }
    void OnBackClicked();
    /// Automatic test mode: leaves now and then.
    void UpdateAutoplay() override {
        if (AutoplayLeavesNow()) OnBackClicked();
    }

    void OnNextClicked() { OnBackClicked(); }
    void OnHomeClicked();
    void OnPlayerEditorClicked();
    void OnCustomizeInfoClicked();
    /// The way of a controller into the team's card.
    void OnEnterEditModeClicked();
    void OnChangePlayerClicked();
    void OnResetTeamClicked();
    void OnResetLeagueClicked();
    void OnPlayerNodeSmallClicked(PlayerNodeSmall& card);
    void OnChangePlayerNodeClicked();
    /// The selected card starts its purchase; another is brought to the middle.
    void OnCharacterCardTapped(ShopItemCharacter& card);
    void OnCharacterPageChanged(ShopItemCharacter* card);
    /// Null stands for the card in view.
    void UpdateChangePlayerSelectedCharacterStat(ShopItemCharacter* card = nullptr);

    // The character list, as the shop's host

    Menu* ShopItemInterfaceGetShopHostingMenu() override { return this; }
    void ShopItemInterfaceOnItemPurchased(GameEngineShopItem& item) override;
    void ShopItemInterfaceOnInsufficientFunds(GameEngineShopItem& item, const std::string& currency,
                                              int amount) override;

    // Downloads

    void OnTeamLogoEdit();
    void OnLeagueLogoEdit();
    void OnLeagueBallEdit();
    void OnDownloadHomeDress();
    void OnDownloadAwayDress();
    void OnDownloadLeagueConfiguration();
    void OnDownloadImage();
    void OnDownloadClose();
    void DownloadFailed(const std::string& reason);

    // Reading the selection

    TeamDefinition* editedTeam() const;
    DivisionDefinition* editedLeague() const;
    int GetSelectedPlayer() const;
    int GetPlayerToSelect() const;
    /// Withdraws what the slot holds and deploys the character's first owned copy.
    void DeployCharacter(int slot, CharacterDefinition& character);

    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) override;
    void OnCreate() override;
    void OnMenuOpening() override;
    void OnMenuClosed() override;

private:
    void ClickTab(Tab tab);
    void BuildLeagueNodes();
    void SelectLeagueEditTeam(LeagueNode& node);
    void SelectLeagueEditLeague(LeagueNode& node);
    void OnLeagueSelectedEditTeam(LeagueNode& node);
    void OnLeagueSelectedEditDivision(LeagueNode& node);
    void OnTeamSelected(PanelEditTeamNode* node);
    void SelectTeam(PanelEditTeamNode& node);
    void UpdateSelectedTeam();
    void UpdateSelectedLeague();
    void UpdateLeagueNodes();
    void ShowPlayers();
    void SelecteEditPlayer(PlayerNodeSmall& card);
    void SelectChangePlayer(PlayerNodeSmall& card);
    void OnTeamEdited();
    void OnLeagueEdited();
    void OnPlayerEdited(PlayerDefinition& player);
    void LinkCharacterList(ShopItemCharacter* card, bool deployable);
    /// The count of what the player owns swells four times.
    void PulseOwnCount(ShopItemCharacter& card);
    Ticket ownCountPulse_;

    void OpenDownload(DownloadType type, const std::string& header, const std::string& prompt);
    Selectable* OpenerOf(DownloadType type) const;
    void CloseDownloadPanel();
    DivisionKitDownloadItem RequestedItem() const;
    void OnDownloadImageDone(const DivisionKitDownloadItem& item, const TextureRef& image);
    void OnDownloadDone(const std::string& kitAddress, const std::optional<std::string>& text);
    void QueueKit(const DivisionKit& kit, const std::string& kitAddress);
    void ProcessDownloadQueue();
    void OnDownloadConfigurationImageDone(const TextureRef& image);
    void ApplyImage(const DivisionKitDownloadItem& item, const TextureRef& image);
};

/// The editor's folders: the team editor, the player cards and the download popup.
void BuildMenuTeamEditor(MenuTeamEditor& menu);

// Custom pictures, always stored as PNG in the data folder. False when nothing was stored.

bool ApplyDownloadedTeamLogo(TeamDefinition& team, const TextureRef& image);
bool ApplyDownloadedDivisionLogo(DivisionDefinition& division, const TextureRef& image);
bool ApplyDownloadedDivisionBall(DivisionDefinition& division, const TextureRef& image);
/// `kit` is `kHomeKit` or `kAwayKit`.
bool ApplyDownloadedDress(TeamDefinition& team, int kit, const TextureRef& image);

}  // namespace dravelin
