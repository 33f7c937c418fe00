/*
 * Fetches pictures and whole league kits from addresses that the user types into a popup, stores
 * the pictures as PNG files and applies them to the selected team or league. A single picture goes
 * from OnDownloadImage through OnDownloadImageDone to ApplyImage, then the popup closes. A kit is
 * first fetched as text and parsed, then QueueKit fills downloadQueue and renames teams, and
 * ProcessDownloadQueue runs again after each picture and each batch of saved teams until both
 * lists are empty. isDownloading spans a request of either kind, so the shared state serves one at
 * a time.
 */
#include <fmt/format.h>

#include "account/player_account.h"
#include "data/seasons/season_manager.h"
#include "data/teams/team_manager.h"
#include "framework/audio/audio.h"
#include "framework/download/download.h"
#include "framework/helpers/misc.h"
#include "framework/input/input.h"
#include "framework/storage/storage.h"
#include "menus/editor/menu_team_editor.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/formats/log.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_manager.h"

// The download popup of the team editor: single pictures, and whole league kits.

namespace dravelin {
namespace {

constexpr std::string_view kImageFailed =
    "Failed to download image, please check the specified URL";
// Shown when the kit's text is missing or empty; kKitBroken is for text that arrived but did not
// parse.
constexpr std::string_view kKitFailed =
    "Failed to download league kit, please check the specified URL and correct format";
constexpr std::string_view kKitBroken = "Failed to parse league configuration kit";
constexpr std::string_view kStillRunning =
    "A download is still running, please try again once it has finished";

/// Writes the picture as PNG under `fileName` in the data folder, replacing an older one.
std::optional<std::filesystem::path> StoreImage(const std::string& fileName,
                                                const TextureRef& image) {
    std::optional<std::filesystem::path> path = CustomImagePath(fileName);
    if (!path || !image) {
        LogWarning("custom picture not stored: {}", fileName);
        return std::nullopt;
    }
    // An empty encoding is turned away before ReplaceFile is called, so a failed encode leaves an
    // earlier picture as it was.
    const Bytes png = GameEngineMisc::EncodePicture(image->Pixels(), false);
    if (png.empty() || !ReplaceFile(*path, png)) {
        LogWarning("custom picture not written: {}", path->string());
        return std::nullopt;
    }
    return path;
}

}  // namespace

// Pictures

bool ApplyDownloadedTeamLogo(TeamDefinition& team, const TextureRef& image) {
    // The number keys the file, so team 7 gets TeamLogoPath_7.png and a later logo takes the place
    // of the earlier one. The logo is loaded only after the file was written.
    const auto path = StoreImage("TeamLogoPath_" + std::to_string(team.no) + ".png", image);
    if (path) team.LoadCustomLogo(*path);
    return path.has_value();
}

bool ApplyDownloadedDivisionLogo(DivisionDefinition& division, const TextureRef& image) {
    const auto path = StoreImage("DivisionLogoPath_" + division.itemName + ".png", image);
    if (path) division.LoadCustomLogo(*path);
    return path.has_value();
}

bool ApplyDownloadedDivisionBall(DivisionDefinition& division, const TextureRef& image) {
    const auto path = StoreImage("DivisionBallPath_" + division.itemName + ".png", image);
    if (path) division.LoadCustomBall(*path);
    return path.has_value();
}

// The file is keyed by the material's name, not by the team. LoadDressTexture is handed only the
// material and no path, unlike the logo and ball loaders, so a change to this file name has to be
// matched there.
bool ApplyDownloadedDress(TeamDefinition& team, int kit, const TextureRef& image) {
    // `kit` indexes materialDresses: with two dresses, 0 and 1 pass while -1 and 2 return false
    // before anything is read or written.
    if (kit < 0 || kit >= std::ssize(team.materialDresses)) return false;
    Material& material = *team.materialDresses[kit];
    const auto path = StoreImage("TeamLogoDress_" + material.name + ".png", image);
    if (path) TeamDefinition::LoadDressTexture(material);
    return path.has_value();
}

// Both download paths end here. The target comes from the item and not from the current selection,
// so a picture reaches the team or league it was asked for even if the user has since selected
// another. An item without the target its type needs changes nothing.
void MenuTeamEditor::ApplyImage(const DivisionKitDownloadItem& item, const TextureRef& image) {
    switch (item.type) {
        case DownloadType::Logo:
            if (item.teamDefinition) ApplyDownloadedTeamLogo(*item.teamDefinition, image);
            break;
        case DownloadType::Home:
            if (item.teamDefinition) ApplyDownloadedDress(*item.teamDefinition, kHomeKit, image);
            break;
        case DownloadType::Away:
            if (item.teamDefinition) ApplyDownloadedDress(*item.teamDefinition, kAwayKit, image);
            break;
        case DownloadType::LogoDivision:
            if (item.divisionDefinition)
                ApplyDownloadedDivisionLogo(*item.divisionDefinition, image);
            break;
        case DownloadType::BallDivision:
            if (item.divisionDefinition)
                ApplyDownloadedDivisionBall(*item.divisionDefinition, image);
            break;
        // A configuration is text and takes the route through OnDownloadDone, so there is no
        // picture to apply.
        case DownloadType::DivisionConfiguration: break;
    }
    // The save holds the paths of the pictures.
    GameEngineStorage::Instance()->Save();
}

// Opening and closing the popup

void MenuTeamEditor::OpenDownload(DownloadType type, const std::string& header,
                                  const std::string& prompt) {
    GameEngineAudio::Instance()->Click(false);
    if (!panelDownload) return;
    PanelDownload& panel = *panelDownload;
    // Set first because the type outlives the opening: RequestedItem reads it to decide what to
    // fetch, and OpenerOf reads it to find the button that gets the focus back.
    panel.type = type;
    panel.labelHeader->SetText(header);
    panel.labelText->SetText(prompt);
    // If the popup is already open it only gets its new texts, so it is not pushed onto the menu
    // stack a second time.
    if (!panel.IsOpen()) menuManager->PushMenu(&panel);
    panel.ShowDownloading(false);
    GameEngineInput::Instance()->Select(&panel.buttonAction->GetNode(), true);
}

// Without a selected team nothing happens, not even the click sound, because OpenDownload plays
// it. The four picture openers below and the league kit opener follow the same pattern with their
// own team or league.
void MenuTeamEditor::OnTeamLogoEdit() {
    const TeamDefinition* team = editedTeam();
    if (!team) return;
    OpenDownload(DownloadType::Logo, "DOWNLOAD TEAM LOGO",
                 "Type or paste download URL for " + team->nameTeam() + " Team Logo");
}

void MenuTeamEditor::OnDownloadHomeDress() {
    const TeamDefinition* team = editedTeam();
    if (!team) return;
    OpenDownload(DownloadType::Home, "DOWNLOAD HOME KIT",
                 "Type or paste download URL for " + team->nameTeam() + " home kit");
}

void MenuTeamEditor::OnDownloadAwayDress() {
    const TeamDefinition* team = editedTeam();
    if (!team) return;
    OpenDownload(DownloadType::Away, "DOWNLOAD AWAY KIT",
                 "Type or paste download URL for " + team->nameTeam() + " away kit");
}

void MenuTeamEditor::OnLeagueLogoEdit() {
    const DivisionDefinition* league = editedLeague();
    if (!league) return;
    OpenDownload(DownloadType::LogoDivision, "DOWNLOAD LEAGUE LOGO",
                 "Type or paste download URL for " + league->seasonName() + " Logo");
}

void MenuTeamEditor::OnLeagueBallEdit() {
    const DivisionDefinition* league = editedLeague();
    if (!league) return;
    OpenDownload(DownloadType::BallDivision, "DOWNLOAD LEAGUE BALL",
                 "Type or paste download URL for " + league->seasonName() + " Ball");
}

void MenuTeamEditor::OnDownloadLeagueConfiguration() {
    const DivisionDefinition* league = editedLeague();
    if (!league) return;
    OpenDownload(DownloadType::DivisionConfiguration, "DOWNLOAD LEAGUE KIT",
                 "Type or paste download URL for " + league->seasonName() + " League Kit");
}

// The team buttons sit on the selected team's card, so they yield null when no card is selected.
// The league buttons belong to panelEditLeagues, which must exist whatever the type is.
Selectable* MenuTeamEditor::OpenerOf(DownloadType type) const {
    const PanelEditTeamNode* team = selectedTeam.Get();
    const PanelEditLeagues& leagues = *panelEditLeagues;
    switch (type) {
        case DownloadType::Logo: return team ? team->buttonLogo.Get() : nullptr;
        case DownloadType::Home: return team ? team->buttonTeamHome.Get() : nullptr;
        case DownloadType::Away: return team ? team->buttonTeamAway.Get() : nullptr;
        case DownloadType::LogoDivision: return leagues.buttonLogo.Get();
        case DownloadType::BallDivision: return leagues.buttonBall.Get();
        case DownloadType::DivisionConfiguration: return leagues.buttonConfiguration.Get();
    }
    return nullptr;
}

void MenuTeamEditor::CloseDownloadPanel() {
    if (!panelDownload) return;
    panelDownload->ShowDownloading(false);
    // PopMenu takes no argument, so the popup has to be the current menu; otherwise the call would
    // be aimed at whatever lies above it.
    if (panelDownload->IsOpen() && menuManager->CurrentMenu.Get() == panelDownload.Get()) {
        menuManager->PopMenu();
    }
    if (Selectable* opener = OpenerOf(panelDownload->type)) {
        GameEngineInput::Instance()->Select(&opener->GetNode(), true);
    }
}

// Closing leaves isDownloading and the queue alone. A running request goes on, and a new one is
// refused until it has ended.
void MenuTeamEditor::OnDownloadClose() {
    GameEngineAudio::Instance()->Click(false);
    CloseDownloadPanel();
}

void MenuTeamEditor::DownloadFailed(const std::string& reason) {
    Dialog& dialog = Dialog::Create();
    dialog.labelHeader->SetText("DOWNLOAD");
    dialog.labelTitle->SetText(reason);
    dialog.labelText->SetText("");
    dialog.labelButtonLeft->SetText("OK");
    dialog.labelButtonRight->SetText("");
    dialog.onCloseIsLeft = true;
    dialog.initialSelectedObject = dialog.panelButtonLeft;
    // The popup stays open behind the message, so the focus goes back to its action button and the
    // user can correct the address and try again.
    dialog.onLeftButton = Guarded([this](Dialog&) {
        if (panelDownload && panelDownload->IsOpen()) {
            GameEngineInput::Instance()->Select(&panelDownload->buttonAction->GetNode(), true);
        }
    });
    menuManager->PushMenu(&dialog);
}

// Fetching

MenuTeamEditor::DivisionKitDownloadItem MenuTeamEditor::RequestedItem() const {
    DivisionKitDownloadItem item;
    item.type = panelDownload->type;
    item.URL = panelDownload->inputURL->GetText();
    item.teamDefinition = editedTeam();
    item.divisionDefinition = editedLeague();
    return item;
}

void MenuTeamEditor::OnDownloadImage() {
    GameEngineAudio::Instance()->Click(false);
    if (!panelDownload) return;
    // This check comes before any state is touched, so a refused request leaves the running one's
    // texts, queue and target league unchanged.
    if (isDownloading) return DownloadFailed(std::string(kStillRunning));
    const DivisionKitDownloadItem item = RequestedItem();
    isDownloading = true;
    panelDownload->ShowDownloading(true);
    panelDownload->SetText("Downloading " + item.URL);
    GameEngineInput::Instance()->SelectObject(static_cast<Node*>(nullptr));
    GameEngineDownload& download = *GameEngineDownload::Instance();
    if (item.type == DownloadType::DivisionConfiguration) {
        // The kit's answer carries only text, so the league is kept in a member for QueueKit and
        // for the final save.
        downloadDivision = item.divisionDefinition;
        download.Download(item.URL,
                          Guarded([this, url = item.URL](const std::optional<Bytes>&,
                                                         const std::optional<std::string>& text) {
                              OnDownloadDone(url, text);
                          }));
        return;
    }
    // The item is captured by value, since the local one is gone by the time the picture arrives.
    download.DownloadImage(
        item.URL,
        Guarded([this, item](const TextureRef& image) { OnDownloadImageDone(item, image); }), true);
}

void MenuTeamEditor::OnDownloadImageDone(const DivisionKitDownloadItem& item,
                                         const TextureRef& image) {
    // Cleared before the result is looked at, so that a failed picture does not block the next
    // request.
    isDownloading = false;
    panelDownload->ShowDownloading(false);
    if (!image) return DownloadFailed(std::string(kImageFailed));
    ApplyImage(item, image);
    UpdateSelectedTeam();
    UpdateSelectedLeague();
    UpdateLeagueNodes();
    CloseDownloadPanel();
}

// League kits

void MenuTeamEditor::OnDownloadDone(const std::string& kitAddress,
                                    const std::optional<std::string>& text) {
    // Ends the request but keeps the popup open. Both early exits must go through it, or
    // isDownloading would stay set and every later request would be refused.
    const auto fail = [this](std::string_view reason) {
        isDownloading = false;
        panelDownload->ShowDownloading(false);
        DownloadFailed(std::string(reason));
    };
    if (!text || text->empty()) return fail(kKitFailed);
    downloadKit.reset();
    downloadKit = ParseDivisionKit(*text);
    if (!downloadKit) return fail(kKitBroken);
    QueueKit(*downloadKit, kitAddress);
    ProcessDownloadQueue();
}

// Turns a parsed kit into work: pictures go into downloadQueue, while names are set on the teams
// right away and the teams noted in updatedTeams for saving later. The lists and the counter are
// reset first, so nothing from an earlier kit is carried over.
void MenuTeamEditor::QueueKit(const DivisionKit& kit, const std::string& kitAddress) {
    downloadQueue.clear();
    updatedTeams.clear();
    downloadedItems = 0;
    const auto queue = [&](DownloadType type, const std::string& address, TeamDefinition* team,
                           DivisionDefinition* division) {
        // Addresses in the kit are resolved against the kit's own address. An empty entry means
        // that the kit offers no such picture and is passed over silently; a filled one that
        // resolves to nothing is logged.
        std::string url = ResolveKitAddress(kitAddress, address);
        if (url.empty()) {
            if (!address.empty()) LogWarning("league kit: no web address: {}", address);
            return;
        }
        downloadQueue.push_back({type, std::move(url), team, division});
    };
    queue(DownloadType::LogoDivision, kit.LeagueLogoURL, nullptr, downloadDivision);
    queue(DownloadType::BallDivision, kit.LeagueBallURL, nullptr, downloadDivision);

    for (const auto& [id, entry] : kit.Teams) {
        if (id.empty()) continue;
        TeamDefinition* team = TeamManager::Instance()->GetTeamByUniqueId(id);
        // A team that is not known here is skipped whole: neither its pictures nor its names are
        // used.
        if (!team) continue;
        queue(DownloadType::Logo, entry.TeamLogoURL, team, nullptr);
        queue(DownloadType::Home, entry.TeamHomeKitURL, team, nullptr);
        queue(DownloadType::Away, entry.TeamAwayKitURL, team, nullptr);
        if (!entry.TeamName.empty()) team->SetNameTeam(entry.TeamName);
        if (!entry.TeamShortName.empty()) team->SetNameShort(entry.TeamShortName);
        // Only teams with a new name or short name need SaveTeams. One that gets nothing but
        // pictures is covered by the storage save in ApplyImage.
        if (!entry.TeamName.empty() || !entry.TeamShortName.empty()) updatedTeams.push_back(team);
    }
    if (downloadDivision) downloadDivision->SetSeasonName(kit.LeagueName);
}

// Each call starts at most one piece of work and returns; the answer to that work calls it again.
// Pictures come first, then the renamed teams in batches, and only when both lists are empty does
// it finish the request and clear isDownloading.
void MenuTeamEditor::ProcessDownloadQueue() {
    if (!downloadQueue.empty()) {
        // The item is copied but stays at the front of the queue until its answer arrives, so the
        // total below still counts it. With three pictures the text runs 0/3, 1/3, 2/3: at the
        // second, two are queued and one is done.
        currentDownloadItem = downloadQueue.front();
        const DivisionKitDownloadItem& item = *currentDownloadItem;
        std::string progress = fmt::format("Downloading {}/{}\n{}", downloadedItems,
                                           std::ssize(downloadQueue) + downloadedItems, item.URL);
        if (item.teamDefinition) progress += " for team " + item.teamDefinition->uniqueID;
        panelDownload->SetText(progress);
        GameEngineDownload::Instance()->DownloadImage(
            item.URL,
            Guarded([this](const TextureRef& image) { OnDownloadConfigurationImageDone(image); }),
            true);
        return;
    }
    // Without a login nothing can be stored, and no answer would come to go on with.
    if (!PlayerAccount::Instance()->IsUserLoggedIn()) updatedTeams.clear();
    if (!updatedTeams.empty()) {
        const auto count =
            std::min<std::ptrdiff_t>(TeamManager::kTeamsPerUpdate, std::ssize(updatedTeams));
        const TeamList batch(updatedTeams.begin(), updatedTeams.begin() + count);
        // The batch leaves the list before SaveTeams is called, so the next round starts with the
        // remaining teams. The text adds the batch back in: with five teams and a limit of two it
        // would show 5, then 3, then 1 left.
        updatedTeams.erase(updatedTeams.begin(), updatedTeams.begin() + count);
        panelDownload->SetText(
            fmt::format("Saving configuration, {} left", count + std::ssize(updatedTeams)));
        TeamManager::Instance()->SaveTeams(batch, Guarded([this] { ProcessDownloadQueue(); }));
        return;
    }
    isDownloading = false;
    panelDownload->ShowDownloading(false);
    CloseDownloadPanel();
    UpdateSelectedLeague();
    UpdateSelectedTeam();
    UpdateLeagueNodes();
    // The league's new name is saved once, after all pictures and teams are through.
    if (downloadDivision) SeasonManager::Instance()->SaveDivisionConfiguration(*downloadDivision);
    GameEngineStorage::Instance()->Save();
    GameEngineInput::Instance()->Select(&panelEditLeagues->buttonConfiguration->GetNode(), true);
}

void MenuTeamEditor::OnDownloadConfigurationImageDone(const TextureRef& image) {
    // Counts answers, not successes. A picture that failed to arrive is skipped and the rest of
    // the kit goes on.
    ++downloadedItems;
    if (image && currentDownloadItem) ApplyImage(*currentDownloadItem, image);
    // The finished item must be gone before ProcessDownloadQueue runs, or the same picture would
    // be fetched again without end.
    if (!downloadQueue.empty()) downloadQueue.erase(downloadQueue.begin());
    currentDownloadItem.reset();
    ProcessDownloadQueue();
}

}  // namespace dravelin
