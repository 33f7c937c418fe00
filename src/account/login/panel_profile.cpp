/*
 * Shows player profiles: a reusable panel, the menu for the player's own profile and a popup for
 * anyone else's. The panel displays whichever profile it is given and has separate states for
 * loading and not found. The own-profile menu feeds it from the account and refreshes on login and
 * account events, while the popup fetches a profile by ID and then offers friendship. Answers may
 * arrive after the view has moved on, so the panel compares player IDs and the popup compares
 * opening numbers before using them.
 */
#include "account/login/panel_profile.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "account/login/menu_login_brenvoltix.h"
#include "account/services/sharing.h"
#include "account/social/social_records.h"
#include "data/profile/game_profile.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "framework/helpers/numbers.h"
#include "menus/widgets/rank_status.h"
#include "online/network_manager.h"
#include "platform//canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/scene/time.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"
#include "ui/widgets/optional_parts.h"

namespace dravelin {
namespace {

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

using parts::SetText;
using parts::Show;

void Click() { GameEngineAudio::Instance()->Click(false); }

bool HasTouch() {
    const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
    // Without a build configuration the device counts as having no touch, which also turns sharing
    // off.
    return build && build->touchSupported();
}

std::string AppName() {
    const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
    return build ? build->appName : "";
}

/// Also when it was fetched as any other player's.
bool IsOwn(const PlayerAccountProfile& profile) {
    return profile.isLocalUser ||
           profile.userPlayerAccountID == Account().userProfile.userPlayerAccountID;
}

}  // namespace

// One profile

std::string PanelProfile::WonGamesText(int wins, int losses) {
    const int played = wins + losses;
    std::string text = fmt::format("{} of {}", wins, played);
    // Guards the division: without any games the text is just 0 of 0.
    if (played > 0) {
        const float percent = static_cast<float>(wins) / static_cast<float>(played) * 100.0f;
        // The cast cuts the fraction off instead of rounding, so 2 wins and 1 loss, 66.67 percent,
        // read 2 of 3 (66%).
        text += fmt::format(" ({}%)", static_cast<int>(percent));
    }
    return text;
}

void PanelProfile::ShowProfile(const PlayerAccountProfile& profile) {
    // A copy is kept because sharing and the avatar answer need to know later which profile is
    // showing.
    currentProfile = profile;
    Show(panelLoading, false);
    Show(panelUserNotFound, false);
    Show(panelProfile, true);

    SetText(labelUserName, profile.userDisplayName);
    SetText(labelPlayerAccountID, "ID: " + profile.userPlayerAccountID);
    if (imageProfilePicture && profile.userProfilePicture) {
        imageProfilePicture->SetTexture(profile.userProfilePicture);
    }

    // The rank is worked out from the XP total each time, so the league, bar and numbers below
    // agree with each other.
    const RankInfo info = GameProfile::Instance()->rankDefinition.GetRankInfo(profile.xp());
    if (rankStatus) rankStatus->SetRank(info);
    SetText(labelLeague, "League: " + info.league.name);
    if (xpBar) xpBar->SetValue(static_cast<float>(info.xpRequiredForNextRankPercent));
    // Progress within the current rank, not the player's total XP.
    SetText(labelXP, fmt::format("{} / {}", info.xpRelativeToRank, info.xpRequiredForNextRank));

    // Only the player's own balance: nobody else's is anyone's business.
    const bool own = IsOwn(profile);
    Show(labelCoins, own);
    if (own) SetText(labelCoins, GroupedByThousands(profile.coins()));
    // The hint appears only if a tap could do something: own profile, touch input and a device
    // that can share text.
    Show(labelTouchToShare, own && HasTouch() && GameEngineSharing::Instance()->CanShareText());

    const TextureRef flag =
        GameProfile::Instance()->countryFlags.GetFlagForCountryCode(profile.userCountryCode);
    if (imageCountry) {
        // A country without a flag hides the image, so the flag of the previously shown player
        // does not remain.
        imageCountry->GetNode().SetActive(static_cast<bool>(flag));
        if (flag) imageCountry->SetTexture(flag);
    }

    SetText(labelWonGames, WonGamesText(profile.winsTotal(), profile.losesTotal()));
    SetText(labelWonCoins, GroupedByThousands(profile.wonCoinsTotal()));
    SetText(labelWonTournaments, std::to_string(profile.wonTournaments()));
    SetText(labelWonEvents, std::to_string(profile.wonEvents()));
    SetText(labelGoals, std::to_string(profile.goals()));

    const std::string& avatar = profile.userAccountInfo.TitleInfo.AvatarUrl;
    if (!avatar.empty()) {
        // The picture may arrive after another profile has been opened. The ID captured here is
        // compared with the one now showing, so a late picture for player A is dropped while
        // player B is on screen.
        GameEnginePlayerAccount::GetAvatarFromURL(
            avatar, Guarded([this, id = profile.userPlayerAccountID](const TextureRef& picture) {
                const bool stillShown = currentProfile && currentProfile->userPlayerAccountID == id;
                if (picture && stillShown && imageProfilePicture) {
                    imageProfilePicture->SetTexture(picture);
                }
            }));
    }
}

void PanelProfile::ShowLoading() {
    Show(panelLoading, true);
    Show(panelUserNotFound, false);
    Show(panelProfile, false);
}

void PanelProfile::ShowProfileNotFound() {
    std::string app = AppName();
    // The character is taken as unsigned because toupper is undefined for negative values, which
    // bytes beyond ASCII can have as plain char.
    std::ranges::transform(app, app.begin(), [](unsigned char c) { return std::toupper(c); });
    SetText(labelUserNotFound, "USER DIDN'T PLAY " + app + " YET.");
    Show(panelUserNotFound, true);
    Show(panelLoading, false);
    Show(panelProfile, false);
}

void PanelProfile::OnShareClicked() {
    // Checks again what the hint depends on, since a click can arrive while the hint is hidden or
    // before any profile has been shown.
    if (!HasTouch() || !currentProfile || !IsOwn(*currentProfile)) return;
    Click();
    GameEngineSharing::Instance()->ShareText("My " + AppName() + " Profile ID",
                                             currentProfile->userPlayerAccountID);
}

void PanelProfile::OnFrame() {
    Component::OnFrame();
    // The spinner turns only while the loading panel is showing; otherwise the angle stays as it
    // is.
    if (panelLoading && panelLoading->IsActiveSelf() && imageSpinner) {
        // The remainder keeps the angle within one turn, so it does not lose precision over time:
        // at -350, a time step of 0.05 subtracts 18 and gives -368, which becomes -8. Unscaled
        // time keeps it turning while the game is paused.
        turned_ = std::fmod(turned_ - 360.0f * Time::Delta(TimeBase::Unscaled), 360.0f);
        imageSpinner->GetNode().SetLocalRotation(FromEuler(0, 0, turned_));
    }
}

// The player's own profile

void MenuPlayerProfile::OnCreate() {
    Menu::OnCreate();
    location = "PlayerProfile";
}

void MenuPlayerProfile::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Remembered so that OnBackClicked can tell whether the account changed while the menu was
    // open.
    lastLoggedInUserID = Account().userProfile.userPlayerAccountID;
    // Subscribed before the update is requested, so the event it causes cannot be missed.
    PlayerAccount::onPlayerLogin().Subscribe(*this, [this] { OnPlayerLogin(); });
    PlayerAccount::onAccountInfoUpdated().Subscribe(*this, [this] { UpdateProfile(); });
    // Needs no callbacks, because the account event subscribed to above brings the refresh.
    if (Account().IsUserLoggedIn()) Account().UpdateAccountData({}, {});
    // Shows the data already at hand instead of waiting for the update.
    UpdateProfile();
}

void MenuPlayerProfile::OnMenuClose() {
    // Counterpart to the subscriptions in OnMenuOpen, so a closed menu no longer reacts to account
    // events.
    PlayerAccount::onPlayerLogin().Unsubscribe(*this);
    PlayerAccount::onAccountInfoUpdated().Unsubscribe(*this);
    Menu::OnMenuClose();
}

void MenuPlayerProfile::OnMenuPoped(GameEngineMenu* popedMenu) {
    Menu::OnMenuPoped(popedMenu);
    // The menu that was on top may have changed the account, as the login screen does, so the
    // profile is shown afresh.
    UpdateProfile();
}

void MenuPlayerProfile::UpdateProfile() {
    if (panelProfile) panelProfile->ShowProfile(Account().userProfile);
    const bool guest = Account().IsGuest();
    const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
    const bool socialNetwork = build && build->isFacebookSDKSupported();
    // A guest is offered linking and everyone else unlinking, never both.
    Show(buttonLinkBrenvoltixID, guest);
    Show(buttonUnlinkBrenvoltixID, !guest);
    // Offered only to a player who is no guest, in a build that supports the network, and while
    // the account is not linked to it.
    Show(buttonLinkToFacebook,
         !guest && socialNetwork && !Account().userProfile.IsFacebookAccount());
    SetText(labelSubTitle,
            guest ? "LOGIN TO SAVE/RESTORE YOUR PROGRESS AND USE A PLAYER NAME AND AVATAR" : "");
}

void MenuPlayerProfile::OnPlayerLogin() {
    HideSpinner();
    UpdateProfile();
}

void MenuPlayerProfile::OnLinkBrenvoltixID() {
    Click();
    if (menuManager && menuManager->menuLoginBrenvoltix) {
        menuManager->PushMenu(menuManager->menuLoginBrenvoltix.Get());
    }
}

void MenuPlayerProfile::OnUnlinkBrenvoltixID() {
    Click();
    ShowSpinner("LOGGING OUT...");
    // Only a failure hides the spinner here. After a success it stays until a login event reaches
    // OnPlayerLogin.
    Account().LogOut({}, Guarded([this](const GameEnginePlayerAccountError&) { HideSpinner(); }));
}

void MenuPlayerProfile::OnLinkToFacebook() {
    Click();
    if (!menuManager || !menuManager->menuLoginBrenvoltix) return;
    MenuLoginBrenvoltix* login = menuManager->menuLoginBrenvoltix.Get();
    MenuCallbacks hooks;
    // The login starts once the screen is open, because its result handler closes the screen only
    // if it is open by then.
    hooks.onMenuOpened = [login] { login->OnLoginFacebook(); };
    // Covers both outcomes: after linking the button disappears, and after a failure or cancel it
    // stays for another try.
    hooks.onMenuClosed =
        Guarded([this] { Show(buttonLinkToFacebook, !Account().userProfile.IsFacebookAccount()); });
    menuManager->PushMenu(login, hooks);
}

void MenuPlayerProfile::OnBackClicked() {
    Click();
    if (!menuManager) return;
    // If another account has logged in meanwhile, this goes to the mode selection instead of back
    // to a menu opened under the earlier account.
    if (Account().userProfile.userPlayerAccountID != lastLoggedInUserID && menuGameModeSelect) {
        menuManager->ShowMenu(menuGameModeSelect.Get(), true);
    } else {
        menuManager->BackMenu();
    }
}

void MenuPlayerProfile::OnHomeClicked() {
    Click();
    if (menuManager && menuManager->menuGameMode) {
        menuManager->ShowMenu(menuManager->menuGameMode.Get(), true);
    }
}

// Another player's profile

void MenuPlayerProfilePopup::OnMenuOpen() {
    Menu::OnMenuOpen();
    UpdateProfile();
}

void MenuPlayerProfilePopup::UpdateProfile() {
    // Each update takes a new number, and every answer compares its own with the latest. If the
    // popup moves on to update 4 while an answer for update 3 is still under way, that answer is
    // ignored.
    const int opening = ++opening_;
    // The button stays hidden and clicks are refused until the friendship is known, so nothing
    // left from the previous player can be used.
    adding_ = Adding::Not;
    Show(buttonAddAsFriend, false);
    if (panelProfile) panelProfile->ShowLoading();
    const auto current = [this, opening] { return opening == opening_; };
    Account().GetPlayerProfile(
        playerID, Guarded([this, current](const PlayerAccountProfile& profile) {
            if (!current()) return;
            if (panelProfile) panelProfile->ShowProfile(profile);
            // Nobody can befriend themselves, so the own profile is shown without the button.
            if (playerID == Account().userProfile.userPlayerAccountID) return;
            const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
            if (!build || !build->HasFriendSupport) return;
            // Whether they are friends already comes from the list of friends, and from the chat
            // when the list cannot be had.
            Account().GetFriendsList(
                Guarded([this, current](const GameEnginePlayerAccountFriendsListResults& list) {
                    if (!current()) return;
                    OfferFriendship(std::ranges::any_of(list.entries, [this](const auto& entry) {
                        return entry.playerID == playerID;
                    }));
                }),
                Guarded([this, current](const GameEnginePlayerAccountError&) {
                    if (current()) OfferFriendship(IsChatFriend());
                }));
        }),
        Guarded([this, current](const GameEnginePlayerAccountError&) {
            // Any failed request ends here, so a connection error shows the same panel as an
            // unknown player.
            if (current() && panelProfile) panelProfile->ShowProfileNotFound();
        }));
}

bool MenuPlayerProfilePopup::IsChatFriend() const {
    return NetworkManager::Instance()->GetChatFriend(playerID) != nullptr;
}

void MenuPlayerProfilePopup::OfferFriendship(bool alreadyFriends) {
    Show(buttonAddAsFriend, true);
    // For an existing friend the button stays visible but inactive and serves as a label.
    if (buttonAddAsFriend) buttonAddAsFriend->SetInteractable(!alreadyFriends);
    SetText(labelAddFriends, alreadyFriends ? "FRIENDS" : "ADD AS FRIEND");
    // Only the offered state lets OnAddAsFriendClicked go on, so this must agree with what the
    // button shows.
    adding_ = alreadyFriends ? Adding::Done : Adding::Offered;
}

void MenuPlayerProfilePopup::OnAddAsFriendClicked() {
    // A second click while the request is running finds the busy state and sends nothing.
    if (adding_ != Adding::Offered) return;
    adding_ = Adding::Busy;
    SetText(labelAddFriends, "ADDING...");
    // The popup may show another player by the time the answer arrives, and that player's button
    // must not change.
    const int opening = opening_;
    Account().AddFriend(playerID, Guarded([this, opening] {
                            if (opening != opening_) return;
                            adding_ = Adding::Done;
                            if (buttonAddAsFriend) buttonAddAsFriend->SetInteractable(false);
                            SetText(labelAddFriends, "NOW FRIENDS");
                            // So that the chat tells when the new friend comes online.
                            NetworkManager::Instance()->AddChatFriend(playerID);
                        }),
                        Guarded([this, opening](const BackendError&) {
                            if (opening != opening_) return;
                            // Back to the offered state, so the player can simply click again
                            // after a failure.
                            adding_ = Adding::Offered;
                            SetText(labelAddFriends, "FAILED");
                        }));
}

void MenuPlayerProfilePopup::OnBackClicked() {
    Click();
    // The open check keeps a late click from popping whichever menu is on top after this one has
    // closed.
    if (menuManager && IsOpen()) menuManager->PopMenu();
}

}  // namespace dravelin
