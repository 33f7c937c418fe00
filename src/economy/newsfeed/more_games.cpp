/*
 * Sorts the list of other games, builds a paged grid of cells from it on the first opening, and
 * leads taps to web pages. BuildEntries copies names and links into the cells, in the order the
 * definitions stand, so OnSort or a change to the list has an effect only before that first
 * opening. Links go out through the local Open, which passes them through MakeAffiliateLink. The
 * screen listens for changed screen properties only between OnMenuOpen and OnMenuClosed.
 */
#include "economy/newsfeed/more_games.h"

#include <algorithm>
#include <cctype>

#include "framework/audio/audio.h"
#include "framework/config/device.h"
#include "framework/core/game_engine.h"
#include "framework/developer/analytics.h"
#include "platform/audio/audio_source.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/formats/log.h"
#include "platform/render/texture.h"
#include "platform/system/browser.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/game_engine_menu_manager.h"
#include "ui/menu/menu_builder.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {
namespace {

/// The maker's pages that the screen's own buttons open.
constexpr const char* kTrailersPage = "https://video.dravelin.invalid/dravelin-games";
constexpr const char* kSocialPage = "https://social-network.invalid/dravelingames";
/// Cells per page of the grid: two rows.
constexpr int kCellsPerPage = 2;

/// Where the system opens no browser, a dialog headed `header` gives the address, so that no link
/// seems to do nothing.
void Open(std::string header, const std::string& url) {
    if (GameEngineMenuManager* menus = GameEngineMenuManager::menuManager()) {
        OpenPageOrShowAddress(*menus, std::move(header), GameEngine::MakeAffiliateLink(url));
    } else {
        // Without a menu manager there is nothing to hold the dialog, so the link goes straight to
        // the browser.
        Engine::Get<Browser>().Open(GameEngine::MakeAffiliateLink(url));
    }
}

void ClickFrom(const Handle<AudioSource>& source) {
    if (source) {
        source->Play();
    } else {
        GameEngineAudio::Instance()->Click(false);
    }
}

std::string UpperCase(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char may hold outside ASCII. It works byte by byte, so it does not handle multi-byte
    // letters as a whole.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// The list

int GameEngineMoreGames::SortArray(const GameEngineMoreGamesDefinition& a,
                                   const GameEngineMoreGamesDefinition& b) {
    if (a.priority == b.priority) return 0;
    // A negative result puts `a` first, so priority 40 comes before 30.
    return a.priority > b.priority ? -1 : 1;
}

void GameEngineMoreGames::OnSort() {
    // The stable sort leaves games of equal priority in the order in which they were listed.
    std::ranges::stable_sort(definitions,
                             [](const auto& a, const auto& b) { return SortArray(a, b) < 0; });
}

// A cell

void GameEngineMoreGamesEntry::OnFirstFrame() {
    menuManager = GameEngineMenuManager::menuManager();
    const bool tablets =
        GameEngineDevice::Instance()->platform == GameEngineDevice::Platform::Amazon;
    if (imageGet) {
        imageGet->SetTexture(
            FindTexture(tablets ? "moregames/get_amazon" : "moregames/get_android"));
    }
}

void GameEngineMoreGamesEntry::OnClick() {
    GameEngineAudio::Instance()->Click(false);
    GameEngineAnalytics::Instance()->DesignEvent("Moregames:Click:" + gameName);
    LogInfo("open url: {}", link);
    Open(UpperCase(gameName), link);
}

void GameEngineMoreGamesEntry::OnPlayVideoClicked() {
    // A game without a trailer has its button hidden by BuildEntries; this check also covers a
    // call from elsewhere.
    if (trailerLink.empty()) return;
    GameEngineAudio::Instance()->Click(false);
    Open(UpperCase(gameName) + " TRAILER", trailerLink);
}

// The screen

void GameEngineMoreGamesMenu::OnCreate() {
    Menu::OnCreate();
    location = "MoreGames";
    // A list that was set beforehand is kept; the shared one only fills the gap.
    if (!moreGames) moreGames = GameEngineMoreGames::Instance();
}

void GameEngineMoreGamesMenu::BuildEntries() {
    // Set before the checks, so a screen that lacks a part is tried once and not again at each
    // opening.
    built_ = true;
    if (!moreGames || !entriesList || !sourcePage || !sourceEntry) return;
    Node* page = nullptr;
    int cells = 0;
    for (const GameEngineMoreGamesDefinition& definition : moreGames->definitions) {
        // A game without a store address for this platform is not offered.
        if (definition.storeLink.get().empty()) continue;
        // Only offered games are counted, so a skipped one leaves no hole. Counts 0, 2 and 4 start
        // a page, so six games make three pages and five leave the last page half full. The first
        // offered game always makes a page, so `page` is never null below.
        if (cells++ % kCellsPerPage == 0) {
            Node& added = Instantiate(sourcePage, "Page", entriesList.Get());
            // Cells go into the child "Cells" where the page has one, otherwise straight under the
            // page.
            page = added.FindChild("Cells");
            if (!page) page = &added;
        }
        Node& cell = Instantiate(sourceEntry, "Entry " + definition.gameName, page);
        auto* entry = cell.Get<GameEngineMoreGamesEntry>();
        if (!entry) continue;
        entry->gameName = definition.gameName;
        entry->link = definition.storeLink.get();
        if (entry->imagePreview)
            entry->imagePreview->SetTexture(FindTexture(definition.previewSprite));
        if (entry->labelDescription)
            entry->labelDescription->SetText(UpperCase(definition.gameName));
        entry->trailerLink = definition.trailerLink.get();
        // Hides the trailer button of a game that has no trailer address.
        if (entry->imagePlayVideo) entry->imagePlayVideo->SetActive(!entry->trailerLink.empty());
    }
    if (scrollRect) scrollRect->RebuildContent();
}

void GameEngineMoreGamesMenu::OnMenuOpen() {
    Menu::OnMenuOpen();
    // The cells are made once, when the screen is first wanted.
    if (!built_) BuildEntries();
    GameEngine::screenPropertiesChanged().Subscribe(*this, [this] { OnScreenPropertiesChanged(); });
    OnScreenPropertiesChanged();
    if (scrollRect) scrollRect->ScrollTo(0, true);
    GameEngineAnalytics::Instance()->DesignEvent("Moregames:Show");
    // Repeats the rebuild and the jump to the first page a moment after opening. Unscaled time
    // keeps a paused or slowed game clock from holding it back.
    After(
        0.1f, [this] { FixupScroll(); }, TimeBase::Unscaled);
}

void GameEngineMoreGamesMenu::OnMenuClosed() {
    Menu::OnMenuClosed();
    // Pairs with the subscription in OnMenuOpen, so a closed screen does not rebuild its grid.
    GameEngine::screenPropertiesChanged().Unsubscribe(*this);
}

void GameEngineMoreGamesMenu::OnScreenPropertiesChanged() {
    // Every shape of the screen is landscape here: two rows of cells that turn sideways by pages.
    if (scrollRect) scrollRect->RebuildContent();
}

void GameEngineMoreGamesMenu::FixupScroll() {
    OnScreenPropertiesChanged();
    if (scrollRect) scrollRect->ScrollTo(0, true);
}

void GameEngineMoreGamesMenu::EnsureVisible(const GameEngineMoreGamesEntry& entry) {
    LogInfo("EnsureVisible {}", entry.gameName);
    if (scrollRect) scrollRect->EnsureVisible(&entry.GetNode(), false, false);
}

void GameEngineMoreGamesMenu::OnGetItClicked(const std::string& url) {
    ClickFrom(audioSource);
    Open("MORE GAMES", url);
}

void GameEngineMoreGamesMenu::OnTrailersClicked() {
    GameEngineAudio::Instance()->Click(false);
    Open("TRAILERS", kTrailersPage);
}

void GameEngineMoreGamesMenu::OnFacebookClicked() {
    GameEngineAudio::Instance()->Click(false);
    Open("FOLLOW US", kSocialPage);
}

void GameEngineMoreGamesMenu::OnCloseClicked() {
    GameEngineAudio::Instance()->Click(false);
    Close();
}

void GameEngineMoreGamesMenu::Close() { menuManager->PopMenu(); }

}  // namespace dravelin
