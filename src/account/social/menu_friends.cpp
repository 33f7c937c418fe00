/*
 * Runs the friends menu: it loads the list, builds a row for each friend and handles adding,
 * removing, inviting and opening profiles. Rebuild is the centre: it empties the menu and asks the
 * account for the list, and ShowFriends fills it when the answer comes. Changes to the list lead
 * back to Rebuild, so the rows show what the backend says and are not patched by hand. Online
 * states take a shorter path, from the network manager's listener straight to the rows.
 */
#include "account/social/menu_friends.h"

#include <algorithm>

#include "account/login/menu_login_brenvoltix.h"
#include "account/login/panel_profile.h"
#include "account/player_account.h"
#include "framework/audio/audio.h"
#include "framework/core/game_engine.h"
#include "online/network_manager.h"
#include "platform//canvas/controls/button.h"
#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "ui/focus/focusable.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/scroll_view.h"
#include "ui/widgets/optional_parts.h"

namespace dravelin {
namespace {

constexpr const char* kNoFriends =
    "ADD OR INVITE FRIENDS FIRST TO CHALLENGE THEM DIRECTLY IN ANY EVENT";

PlayerAccount& Account() { return *PlayerAccount::Instance(); }

void Click() { GameEngineAudio::Instance()->Click(false); }

using parts::SetText;
using parts::Show;

/// Moves the focus that way from one control to the other.
void Link(const Handle<Button>& from, MoveDirection direction, const Handle<Button>& to) {
    // Links one way only, so a pair of controls needs two calls.
    if (!from) return;
    if (auto* focusable = from->GetNode().Get<GameEngineFocusable>()) {
        focusable->SetNavigation(direction, to.Get());
    }
}

}  // namespace

void FriendEntry::UpdateProfile() {
    // Only a friend with a Facebook ID has a picture to fetch. The online status below does not
    // wait for it.
    if (!facebookID.empty()) {
        GameEnginePlayerAccount::GetUserFacebookAvatar(facebookID,
                                                       Guarded([this](const TextureRef& picture) {
                                                           // A picture that does not load leaves
                                                           // the row's own.
                                                           if (picture && imageProfile) {
                                                               imageProfile->SetTexture(picture);
                                                               // In its own colours, not the
                                                               // icon's tint.
                                                               imageProfile->SetColor(kWhite);
                                                           }
                                                       }));
    }
    UpdateOnlineStatus();
}

// Sets the colour and the label from the chat friend's state, and plays a sound when the friend
// becomes free to be challenged. It relies on what earlier calls left in wasPlaying and invited,
// so it can run as often as needed without repeating the sound.
void FriendEntry::UpdateOnlineStatus() {
    if (!imageOnlineStatus || !chatFriend) return;
    // Offline is the starting point, and the online branches below paint over it.
    imageOnlineStatus->SetColor(kOfflineColor);
    if (IsOnline()) {
        bool stoppedPlaying = false;
        if (IsPlaying()) {
            wasPlaying = true;
            imageOnlineStatus->SetColor(kPlayingColor);
        } else {
            imageOnlineStatus->SetColor(kOnlineColor);
            // True for one update only. A call that finds the friend playing sets wasPlaying, and
            // the next one that finds them online but not playing takes it over and clears it.
            stoppedPlaying = wasPlaying;
            wasPlaying = false;
        }
        SetText(labelChallenge, "CHALLENGE");
        // An invitation is used up when the friend comes online, so its sound plays once. The else
        // keeps a friend who was invited and has also stopped playing from sounding twice.
        if (invited) {
            invited = false;
            PlayCameOnline();
        } else if (stoppedPlaying) {
            PlayCameOnline();
        }
        return;
    }
    wasOffline = true;
    SetText(labelChallenge, invited ? "WAITING..." : "INVITE");
}

void FriendEntry::PlayCameOnline() const {
    if (audioClipCameOnline) GameEngineAudio::Instance()->PlayOneShot(audioClipCameOnline, true, 1);
}

void MenuFriends::OnCreate() {
    Menu::OnCreate();
    location = "Friends";
}

void MenuFriends::OnMenuOpen() {
    Menu::OnMenuOpen();
    // Taken back in OnMenuClose, so the rows follow status changes only while the menu is open.
    NetworkManager::Instance()->AddListener(this);
    SetText(labelMessage, "");
    Show(panelAddFriend, false);
    Rebuild();
}

void MenuFriends::OnMenuClose() {
    Menu::OnMenuClose();
    NetworkManager::Instance()->RemoveListener(this);
}

// Refreshes every row and not just the one of the friend who changed, which spares a search for
// it.
void MenuFriends::OnChatOnlineStatusChanged(const GameEngineChatFriend& /*chatFriend*/) {
    if (!content) return;
    for (Node* child : content->Children()) {
        if (auto* row = child->Get<FriendEntry>()) row->UpdateOnlineStatus();
    }
}

void MenuFriends::OnApplicationPause(bool paused) {
    Menu::OnApplicationPause(paused);
    // The list may have changed while the game was in the background, so it is loaded again on
    // return.
    if (!paused && IsOpen()) Rebuild();
}

int MenuFriends::RowCount() const {
    if (!content) return 0;
    // Counts active children that are friend rows, so hidden ones and other nodes under the
    // content are left out.
    return static_cast<int>(std::ranges::count_if(content->Children(), [](const Node* row) {
        return row->IsActiveSelf() && row->Get<FriendEntry>();
    }));
}

// Puts the menu into its loading state before it asks for the list, so that an answer finds it
// already cleared. The spinner is taken down by whichever of the two callbacks runs.
void MenuFriends::Rebuild() {
    // Dropped at once, so that a search during loading is not checked against the old list.
    friendsListResult.reset();
    Show(textNoFriends, true);
    SetText(textNoFriends, "LOOKING FOR FRIENDS...");
    if (content) content->DestroyChildren();
    // The rows are gone, so the two buttons lead to each other until LinkRows puts the new rows
    // between them.
    Link(buttonBack, MoveDirection::Down, buttonAdd);
    Link(buttonAdd, MoveDirection::Up, buttonBack);
    ShowSpinner("LOADING...");
    const bool social = Account().userProfile.IsFacebookAccount();
    const GameEngineBuildConfiguration* build = GameEngine::buildConfiguration();
    // Without the social network's kit in the build its login could only fail.
    Show(panelFacebook, !social && build && build->isFacebookSDKSupported());
    Show(panelFacebookInvite, social);
    Show(panelSeperator, true);
    Account().GetFriendsList(Guarded([this](const GameEnginePlayerAccountFriendsListResults& list) {
                                 ShowFriends(list);
                             }),
                             Guarded([this](const GameEnginePlayerAccountError&) {
                                 // A failed request shows the same text as an empty list. As
                                 // friendsListResult stays unset, a later search goes to the
                                 // backend without the check for existing friends.
                                 SetText(textNoFriends, kNoFriends);
                                 HideSpinner();
                             }));
}

void MenuFriends::ShowFriends(const GameEnginePlayerAccountFriendsListResults& list) {
    HideSpinner();
    // Refreshes may overlap; each answer stands for the whole list.
    if (content) content->DestroyChildren();
    for (const GameEnginePlayerAccountFriendsListEntry& entry : list.entries) AddRow(entry);
    friendsListResult = list;
    // Has to follow the loop above, as it reads the rows from the content.
    LinkRows();
    if (scrollView) scrollView->Scroll(ScrollEnd::Beginning, true);
    Show(textNoFriends, list.entries.empty());
    if (list.entries.empty()) SetText(textNoFriends, kNoFriends);
}

// Places the rows between the back and add buttons for moving the focus. With rows A, B and C,
// down from back leads to A and up from add leads to C. With a single row, first and last are the
// same button, which then gets both links.
void MenuFriends::LinkRows() {
    std::vector<FriendEntry*> rows;
    if (content) {
        for (Node* child : content->Children()) {
            if (auto* row = child->Get<FriendEntry>(); row && row->buttonViewProfile) {
                rows.push_back(row);
            }
        }
    }
    // Only this direction needs setting, as Rebuild has already linked the back button down to the
    // add button.
    if (rows.empty()) return Link(buttonAdd, MoveDirection::Up, buttonBack);
    const Handle<Button>& first = rows.front()->buttonViewProfile;
    const Handle<Button>& last = rows.back()->buttonViewProfile;
    Link(buttonBack, MoveDirection::Down, first);
    Link(first, MoveDirection::Up, buttonBack);
    Link(buttonAdd, MoveDirection::Up, last);
    Link(last, MoveDirection::Down, buttonAdd);
}

void MenuFriends::AddRow(const GameEnginePlayerAccountFriendsListEntry& entry) {
    if (!content || !addRow) return;
    FriendEntry& row = addRow(*content);
    // The IDs and the chat friend have to be set before UpdateProfile, which reads the Facebook ID
    // for the picture and the chat friend for the status.
    row.facebookID = entry.facebookID;
    row.playerID = entry.playerID;
    SetText(row.labelName, entry.userDisplayName);
    row.chatFriend = NetworkManager::Instance()->AddChatFriend(entry.playerID);
    row.UpdateProfile();
    if (row.buttonViewProfile) {
        // The ID is copied into the handler, because the entry belongs to the answer and the click
        // comes later.
        row.buttonViewProfile->onClick.Subscribe(row, [this, id = entry.playerID] {
            Click();
            OpenProfile(id);
        });
    }
    if (row.buttonRemove) {
        // A friend from the social network stays as long as the friendship there does.
        Show(row.buttonRemove, entry.facebookID.empty());
        row.buttonRemove->onClick.Subscribe(row, [this, id = entry.playerID] {
            Click();
            RemoveFriend(id);
        });
    }
}

void MenuFriends::OpenProfile(const std::string& id) {
    if (!menuProfilePopup || !menuManager) return;
    // Set before the push, so the popup knows whose profile to show when it opens.
    menuProfilePopup->playerID = id;
    menuManager->PushMenu(menuProfilePopup.Get());
}

void MenuFriends::RemoveFriend(const std::string& id) {
    ShowSpinner("REMOVING...");
    // Success and failure end alike: the list is loaded again and shows whether the friend is
    // still on it.
    const auto done = [this] {
        HideSpinner();
        Rebuild();
    };
    Account().RemoveFriend(id, Guarded(done), Guarded([done](const BackendError&) { done(); }));
}

void MenuFriends::OnAddNewFriend() {
    Click();
    Show(panelAddFriend, true);
    // Moves the focus into the panel that has just opened.
    if (buttonBackAddFriendPanel) buttonBackAddFriendPanel->Select();
}

void MenuFriends::OnAddNewFriendSearch() {
    Click();
    const std::string wanted = inputAddFriend ? inputAddFriend->GetText() : "";
    // Only a list that has arrived can answer this, and only an exact match with a player ID
    // counts. Otherwise the search goes on to the backend.
    if (friendsListResult &&
        std::ranges::any_of(friendsListResult->entries,
                            [&](const auto& entry) { return entry.playerID == wanted; })) {
        SetText(labelMessage, "Already friends");
        return;
    }
    // Nobody has an empty name, and the account would not even answer.
    if (wanted.empty()) {
        SetText(labelMessage, "User not found");
        return;
    }
    ShowSpinner("SEARCHING...");
    // On success the panel closes and the list is loaded again. On failure it stays open with a
    // message, so the player can correct the text and search again.
    Account().AddFriend(wanted, Guarded([this] {
                            HideSpinner();
                            SetText(labelMessage, "");
                            Show(panelAddFriend, false);
                            // The focus may still be in the panel just hidden, so it goes back to
                            // the button that opened it.
                            if (buttonAdd) buttonAdd->Select();
                            Rebuild();
                        }),
                        Guarded([this](const BackendError&) {
                            HideSpinner();
                            SetText(labelMessage, "User not found");
                        }));
}

void MenuFriends::OnAddNewFriendClose() {
    Click();
    Show(panelAddFriend, false);
}

void MenuFriends::OnConnectFacebook() {
    Click();
    if (!menuManager || !menuManager->menuLoginBrenvoltix) return;
    MenuLoginBrenvoltix* login = menuManager->menuLoginBrenvoltix.Get();
    MenuCallbacks hooks;
    // The login starts only once its menu is open. The other hook runs when that menu closes,
    // whatever came of the login, and loads the list again.
    hooks.onMenuOpened = [login] { login->OnLoginFacebook(); };
    hooks.onMenuClosed = Guarded([this] {
        Show(panelAddFriend, false);
        Rebuild();
    });
    menuManager->PushMenu(login, hooks);
}

void MenuFriends::OnInviteFacebookFriends() {
    Click();
    Account().InviteFacebookFriends();
}

void MenuFriends::OnBackClicked() {
    Click();
    // Back closes the add panel first, and it takes a second press to leave the menu.
    if (panelAddFriend && panelAddFriend->IsActiveSelf()) {
        Show(panelAddFriend, false);
        return;
    }
    if (menuManager) menuManager->BackMenu();
}

}  // namespace dravelin
