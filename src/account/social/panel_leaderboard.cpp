/*
 * Fills a leaderboard panel from the account's answers. UpdateLeaderboard empties the panel, sets
 * the own row to its placeholder and asks for the entries; the answer goes through
 * UpdateLeaderboardFromEntries, which fills the own row and adds one row per entry. Both kinds of
 * row take the same steps: Fill copies the texts, the panel supplies a picture it already holds,
 * and UpdateProfile loads one only if there is none. The map avatars_ carries pictures from one
 * refresh to the next, and host_ remembers the screen that a later press needs.
 */
#include "account/social/panel_leaderboard.h"

#include <utility>

#include "account/login/panel_profile.h"
#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/helpers/numbers.h"
#include "menus/widgets/rank_status.h"
#include "platform/canvas/controls/selectable.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "ui/menu/game_engine_menu.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/scroll_view.h"
#include "ui/widgets/currency_label.h"
#include "ui/widgets/optional_parts.h"

namespace dravelin {
namespace {

/// Boards count coins.
constexpr std::string_view kCoins = "CN";
constexpr const char* kNoPlace = "---";
constexpr const char* kNobodyYet = "NOBODY IS ON THIS BOARD YET";
constexpr const char* kNotLoaded = "THIS BOARD COULD NOT BE LOADED";

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

using parts::SetText;

void ShowImage(Image* image, bool shown) {
    if (image) image->GetNode().SetActive(shown);
}

// Hides only; nothing here shows the image again. SetAvatarSprite, UpdateProfile and ShowOwnRow do
// that once there is something to show.
void HideWithoutSprite(Image* image) {
    if (image && !image->GetTexture()) ShowImage(image, false);
}

// The currency label wins when the row has one, so a row that counts something other than coins
// must leave labelCurrency unset.
void ShowAmount(LeaderboardEntry& row, int value) {
    if (row.labelCurrency) {
        row.labelCurrency->SetVirtualCurrency(kCoins, value);
    } else {
        SetText(row.labelScore, GroupedByThousands(value));
    }
}

// Must run before UpdateProfile, which reads the address and the country from the row and not from
// the entry.
void Fill(LeaderboardEntry& row, const GameEnginePlayerAccountLeaderboardEntry& entry) {
    SetText(row.labelRank, std::to_string(entry.position));
    SetText(row.labelName, entry.userDisplayName);
    ShowAmount(row, entry.value);
    row.avatarURL = entry.avatarURL;
    row.country = entry.countryCode;
}

}  // namespace

// A row

void LeaderboardEntry::UpdateProfile(GameEnginePlayerAccountLeaderboardEntry& entry) {
    // Without an address the picture stays as it is, even if the entry carries a sprite.
    if (!avatarURL.empty()) {
        if (entry.avatarSprite) {
            SetAvatarSprite(entry.avatarSprite);
        } else {
            // The address is copied into the callback because the own row can be refilled while
            // the load is under way; the picture is then still filed under the address it was
            // loaded from.
            GameEnginePlayerAccount::GetAvatarFromURL(
                avatarURL, Guarded([this, url = avatarURL](const TextureRef& picture) {
                    // An avatar that does not load leaves the row's own picture.
                    if (!picture) return;
                    SetAvatarSprite(picture);
                    if (onAvatarLoaded) onAvatarLoaded(url, picture);
                }));
        }
    }
    if (imageCountry) {
        const TextureRef flag =
            GameProfile::Instance()->countryFlags.GetFlagForCountryCode(country);
        // A row without a known country shows no empty frame.
        imageCountry->GetNode().SetActive(static_cast<bool>(flag));
        if (flag) imageCountry->SetTexture(flag);
    }
}

void LeaderboardEntry::SetAvatarSprite(const TextureRef& sprite) {
    if (!imageProfile) return;
    imageProfile->SetTexture(sprite);
    // A picture shows in its own colours, not in the tint of the icon that it replaces.
    imageProfile->SetColor(kWhite);
    // ShowOwnPlaceholder may have hidden the image while it had no texture.
    imageProfile->GetNode().SetActive(true);
}

Selectable* LeaderboardEntry::Control() const { return GetNode().GetInChildren<Selectable>(); }

void LeaderboardEntry::OnClicked() {
    // The click sounds even when the row has no onClicked, as on the own row before its board
    // arrives.
    GameEngineAudio::Instance()->Click(false);
    if (onClicked) onClicked();
}

// The panel

void PanelLeaderboard::OnCreate() {
    Component::OnCreate();
    if (!playerEntry) return;
    // Clearing the textures lets ShowOwnPlaceholder hide these images, because HideWithoutSprite
    // goes by a missing texture.
    if (playerEntry->imageCountry) playerEntry->imageCountry->SetTexture(nullptr);
    if (playerEntry->imageProfile) playerEntry->imageProfile->SetTexture(nullptr);
    if (playerEntry->rankStatus && playerEntry->rankStatus->imageRank) {
        playerEntry->rankStatus->imageRank->SetTexture(nullptr);
    }
    SetText(playerEntry->labelName, "");
}

std::vector<LeaderboardEntry*> PanelLeaderboard::Rows() const {
    std::vector<LeaderboardEntry*> rows;
    if (!content) return rows;
    for (Node* child : content->Children()) {
        if (auto* row = child->Get<LeaderboardEntry>()) rows.push_back(row);
    }
    return rows;
}

void PanelLeaderboard::RemoveRows() {
    if (content) content->DestroyChildren();
}

void PanelLeaderboard::ShowEmpty(const std::string& reason) {
    SetText(labelEmpty, reason);
    if (labelEmpty) labelEmpty->GetNode().SetActive(!reason.empty());
}

// Name and pictures from an earlier board stay in view during a refresh: only the place and the
// amount are reset, and only images without a texture are hidden.
void PanelLeaderboard::ShowOwnPlaceholder() {
    if (!playerEntry) return;
    LeaderboardEntry& own = *playerEntry;
    SetText(own.labelRank, kNoPlace);
    if (own.labelCurrency) {
        own.labelCurrency->SetVirtualCurrency(kCoins, 0);
    } else {
        SetText(own.labelScore, "");
    }
    HideWithoutSprite(own.imageCountry.Get());
    HideWithoutSprite(own.imageProfile.Get());
    if (own.rankStatus) HideWithoutSprite(own.rankStatus->imageRank);
    // The press of an earlier board would open that board's player.
    own.onClicked = nullptr;
}

void PanelLeaderboard::UpdateLeaderboard(GameEngineMenu& menu, const std::string& statistic,
                                         const LeaderboardRowTemplate& rowTemplate,
                                         bool useCachedVersion, bool scrollToTop,
                                         const std::function<void()>& onDone) {
    // Settled now and held by copy, since the answer may come after the caller's template is gone.
    // The parameter hides the member of the same name, hence this->.
    LeaderboardRowTemplate chosen = rowTemplate ? rowTemplate : this->rowTemplate;
    host_ = &menu;
    nextReset.reset();
    topPlayerName.reset();
    // The clearing comes before the request, so that an answer given within the call itself would
    // not be wiped.
    RemoveRows();
    ShowEmpty("");
    ShowOwnPlaceholder();
    Account().GetLeaderboardEntries(
        statistic, useCachedVersion,
        Guarded([this, chosen, scrollToTop,
                 onDone](const GameEnginePlayerAccountLeaderboardResults& results) {
            // Refreshes may overlap: each answer stands for the whole board.
            RemoveRows();
            UpdateLeaderboardFromEntries(results, chosen, scrollToTop);
            if (onDone) onDone();
        }),
        Guarded([this, onDone](const GameEnginePlayerAccountError&) {
            ShowEmpty(kNotLoaded);
            if (onDone) onDone();
        }));
}

// Takes the results by value because ApplyKeptAvatar writes sprites into the entries. It neither
// removes old rows nor resets topPlayerName; UpdateLeaderboard sees to both beforehand.
void PanelLeaderboard::UpdateLeaderboardFromEntries(
    GameEnginePlayerAccountLeaderboardResults results, const LeaderboardRowTemplate& rowTemplate,
    bool scrollToTop) {
    const LeaderboardRowTemplate& makeRow = rowTemplate ? rowTemplate : this->rowTemplate;
    nextReset = results.nextReset;
    // A board without an entry for the player leaves the own row at its placeholder.
    if (results.playerEntry && playerEntry) ShowOwnRow(*results.playerEntry);
    if (content && makeRow) {
        for (GameEnginePlayerAccountLeaderboardEntry& entry : results.entries) {
            AddRow(makeRow, entry);
        }
    }
    ShowEmpty(results.entries.empty() ? kNobodyYet : "");
    if (scrollToTop && scrollView) scrollView->Scroll(ScrollEnd::Beginning, true);
}

// The caller has checked that playerEntry is set. The rank comes from the local profile's xp, not
// from entry.rank as in AddRow.
void PanelLeaderboard::ShowOwnRow(GameEnginePlayerAccountLeaderboardEntry& entry) {
    LeaderboardEntry& own = *playerEntry;
    Fill(own, entry);
    if (own.rankStatus) {
        const int xp = Account().userProfile.xp();
        own.rankStatus->SetRank(GameProfile::Instance()->rankDefinition.GetRankInfo(xp));
        // Undoes the hiding by ShowOwnPlaceholder.
        ShowImage(own.rankStatus->imageRank, true);
    }
    // These three steps keep their order: the row must know where to report a picture, and a kept
    // one must be in the entry, before UpdateProfile decides whether to load. A player met on an
    // earlier board thus shows at once from avatars_.
    LetKeepAvatar(own);
    ApplyKeptAvatar(entry);
    own.UpdateProfile(entry);
    // Assigned, not added: however often the board refreshes, a press opens one popup.
    own.onClicked = [this, id = entry.playerID] { OpenProfile(id); };
}

// Needs content to be set, which the caller checks. A rank of 0 hides the badge.
void PanelLeaderboard::AddRow(const LeaderboardRowTemplate& makeRow,
                              GameEnginePlayerAccountLeaderboardEntry& entry) {
    LeaderboardEntry& row = makeRow(*content);
    Fill(row, entry);
    if (row.rankStatus) {
        row.rankStatus->GetNode().SetActive(entry.rank != 0);
        if (entry.rank != 0) row.rankStatus->SetRank(entry.rank);
    }
    LetKeepAvatar(row);
    ApplyKeptAvatar(entry);
    row.UpdateProfile(entry);
    if (entry.position == 1) topPlayerName = entry.userDisplayName;
    // The id is copied, as the entry lives only until UpdateLeaderboardFromEntries returns.
    row.onClicked = [this, id = entry.playerID] { OpenProfile(id); };
}

// Pictures are filed by address and nothing here drops them, so they last as long as the panel.
void PanelLeaderboard::LetKeepAvatar(LeaderboardEntry& row) {
    row.onAvatarLoaded = [this](const std::string& url, const TextureRef& picture) {
        avatars_[url] = picture;
    };
}

void PanelLeaderboard::ApplyKeptAvatar(GameEnginePlayerAccountLeaderboardEntry& entry) const {
    // A sprite that the entry already has takes precedence over the kept one.
    if (entry.avatarSprite || entry.avatarURL.empty()) return;
    if (const auto kept = avatars_.find(entry.avatarURL); kept != avatars_.end()) {
        entry.avatarSprite = kept->second;
    }
}

// Does nothing without a popup, a host or the host's menu manager. The id is set before the push,
// so that it is in place when the popup opens.
void PanelLeaderboard::OpenProfile(const std::string& playerID) {
    if (!menuProfilePopup) return;
    MenuManager* manager = host_ && host_->menuManager ? host_->menuManager.Get() : nullptr;
    if (!manager) return;
    menuProfilePopup->playerID = playerID;
    manager->PushMenu(menuProfilePopup.Get());
}

}  // namespace dravelin
