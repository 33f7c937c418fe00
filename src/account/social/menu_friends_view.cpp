#include "account/social/menu_friends.h"
#include "platform//canvas/controls/input_field.h"
#include "platform/audio/audio_clip.h"
#include "ui/menu/menu_manager.h"
#include "ui/scroll/scroll_view.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kRowHeight = 64;
constexpr float kSideWidth = 380;
/// No larger than the picture is drawn, so that it stays sharp.
constexpr float kPictureSize = 96;
constexpr std::string_view kCameOnlineSound = "ui/Notice";

FriendEntry& AddFriendEntry(Node& content) {
    const Box list(content);
    const auto plate = list.Panel(Tone::Night).Named("FriendEntry").Height(kRowHeight);
    auto& row = plate.node().Add<FriendEntry>();
    const auto line = plate.Row(kSmallGap).Grow();
    row.imageProfile = line.Icon(icon::kProfile, 36).Tinted(kSky);
    row.labelName = line.Label({}, Type::Strong).Verbatim().Grow();
    // Red while offline, which a friend stays until the chat tells otherwise.
    row.imageOnlineStatus =
        line.Icon(icon::kRecord, 16).Tinted(FriendEntry::kOfflineColor).Named("OnlineStatus");
    row.audioClipCameOnline = LoadAudioClip(kCameOnlineSound);
    // For challenges, which the chat carries; without it there is nobody to challenge.
    const auto challenge = line.Secondary("INVITE", nullptr).Width(170).Hidden();
    row.buttonChallenge = &*challenge;
    row.labelChallenge = challenge->label;
    row.buttonViewProfile = line.Secondary("PROFILE", nullptr, icon::kProfile).Width(170);
    row.buttonRemove = line.IconButton(icon::kTrash, nullptr, Tone::Coral).Width(kTouchSize);
    return row;
}

}  // namespace

void BuildMenuFriends(MenuFriends& menu) {
    menu.addRow = AddFriendEntry;

    const Page page(menu, "FRIENDS");
    menu.buttonBack = page.Back([&menu] { menu.OnBackClicked(); });
    page.Home([&menu] {
        if (menu.menuManager && menu.menuManager->menuGameMode) {
            menu.menuManager->ShowMenu(menu.menuManager->menuGameMode.Get(), true);
        }
    });

    const auto body = page.Row(kGap).Grow();
    const auto shelf = body.Shape(SunkenStyle(kCardRadius)).Grow();
    const auto list = shelf.List(kVertical, kSmallGap).Stretch(Insets::All(kGap)).Named("Friends");
    menu.scrollView = list;
    menu.content = list.Content().node();
    menu.textNoFriends = shelf.EmptyLabel({}, picture::kFriends).Named("NoFriends");

    // As wide as what it shows: with the form closed and no social account to connect, the list
    // has the whole width.
    const auto side = body.Column(kGap);
    // Open, the form takes the column's height, its picture the room that the fields leave.
    const auto adding = side.Panel().Named("PanelAddFriend").Width(kSideWidth).Grow().Hidden();
    menu.panelAddFriend = adding.node();
    adding.Label("ADD A FRIEND", Type::Heading).Height(32);
    adding.Label("Their player ID, or the e-mail address of their account.", Type::Note);
    adding.Stack()
        .Named("Picture")
        .Grow()
        .Art(icon::kAddFriend)
        .Tinted(kSky)
        .Pin(Align::Center, Vec2(kPictureSize));
    menu.inputAddFriend = adding.Input("Player ID or e-mail").Height(kTouchSize);
    menu.labelMessage = adding.Label({}, Type::Strong).Tinted(kCoral).Height(26);
    const auto addButtons = adding.Row(kSmallGap).Height(kTouchSize);
    menu.buttonBackAddFriendPanel =
        addButtons.Secondary("CLOSE", [&menu] { menu.OnAddNewFriendClose(); }).Grow();
    addButtons
        .Primary(
            "ADD", [&menu] { menu.OnAddNewFriendSearch(); }, icon::kSearch)
        .Grow();

    // Room between the form and the social panels, rather than a line that would stand alone when
    // neither of them is shown.
    menu.panelSeperator = side.Stack().Named("Separator").Height(kSmallGap).node();
    const auto social = side.Column(kSmallGap).Named("PanelSocial").Width(kSideWidth);
    menu.panelFacebook = social.node();
    social.Label("Play with the friends you already have.", Type::Note);
    social
        .Secondary(
            "CONNECT SOCIAL ACCOUNT", [&menu] { menu.OnConnectFacebook(); }, icon::kFriends)
        .Height(kTouchSize);
    const auto invite = side.Column(kSmallGap).Named("PanelInvite").Width(kSideWidth).Hidden();
    menu.panelFacebookInvite = invite.node();
    invite
        .Secondary(
            "INVITE FRIENDS", [&menu] { menu.OnInviteFacebookFriends(); }, icon::kMail)
        .Height(kTouchSize);

    menu.buttonAdd = page.Footer()
                         .Primary(
                             "ADD FRIEND", [&menu] { menu.OnAddNewFriend(); }, icon::kAddFriend)
                         .FocusFirst();
}

}  // namespace dravelin
