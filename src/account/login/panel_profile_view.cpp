/*
 * Builds the widgets of the profile page and the profile popup and hands them to the menu classes,
 * which fill and switch them later. BuildPanelProfile lays out the panel that both screens share,
 * and the ProfileLayout given to it is all that differs between the two. Value labels start empty
 * and are kept as handles in PanelProfile, so a new field needs a handle there and a widget here.
 * The two public builders add their own frame and buttons around the panel, and clicks go back to
 * methods of the menu or the panel.
 */
#include "account/login/panel_profile.h"
#include "menus/widgets/rank_status.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kPictureSize = 112;
constexpr float kStrangerSize = 176;
constexpr float kReasonWidth = 420;

/// The own profile has the page to itself, and spaces its statistics out; another player's card
/// sits in a popup. Both are as high as their statistics, so that no card ends in an empty band.
struct ProfileLayout {
    float statisticHeight;
    float height;
};
// The heights are set by hand, not summed from the rows, so a further statistic means raising
// both. On the page five rows of 44 and the heading of 36 make 256, which leaves 80 of the 336 for
// gaps and padding. In the popup five rows of 30 and the heading make 186, which leaves 78 of the
// 264.
constexpr ProfileLayout kOnAPage{44, 336};
constexpr ProfileLayout kInAPopup{30, 264};

/// A caption at the left and its value at the right.
Handle<Text> AddStatistic(Box column, std::string caption, float height) {
    // Caption and value both grow, so they share the width of the row, and the right alignment
    // brings the values of all rows to one edge. The value label comes back empty for the caller
    // to keep.
    const auto row = column.Row(kSmallGap).Height(height);
    row.Label(std::move(caption), Type::Body).Grow();
    return row.Label({}, Type::Strong).Aligned(Align::Right).Tinted(kGold).Grow();
}

PanelProfile& BuildPanelProfile(Box parent, ProfileLayout layout) {
    // The stack lays three children over one another: the content, the loading notice and the
    // not-found plate. The last two start hidden, so a freshly built panel shows its content with
    // empty values until one of the panel's Show methods is called.
    const auto stack = parent.Stack().Named("PanelProfile").Height(layout.height);
    // The component sits on the stack's own node, above the three children, so hiding any of them
    // leaves the component's node active.
    auto& panel = stack.node().Add<PanelProfile>();

    const auto content = stack.Row(kGap).Named("Content");
    panel.panelProfile = content.node();

    const auto card = content.Panel().Width(360);
    const auto identity = card.Row(kGap).Height(kPictureSize);
    const auto frame = identity.Shape(SunkenStyle(kCardRadius)).Width(kPictureSize);
    // The inset of 6 on each side leaves 100 of the 112 for the picture, and the rest shows as the
    // sunken frame. The flag below is added after it and pinned to the same frame, so it lies over
    // the picture's corner.
    panel.imageProfilePicture = frame.Art(picture::kFriends).Stretch(Insets::All(6));
    panel.imageCountry = frame.Art().Pin(Align::BottomRight, {36, 24}, {-4, 4});
    const auto names = identity.Column(2).Grow();
    panel.labelUserName = names.Label({}, Type::Heading).Verbatim().Height(36);
    panel.labelPlayerAccountID = names.Label({}, Type::Note).Verbatim().Height(22);
    panel.labelCoins = names.Label({}, Type::Number).Tinted(kGold).Height(30);
    panel.labelTouchToShare = names.Label("Touch to share your ID", Type::Note).Height(20);

    // The rank stands at the foot of the card, level with the last statistic.
    card.Spacer();
    const auto rank = card.Row(kGap).Height(56);
    const auto badge = rank.Stack().Width(56);
    panel.rankStatus = BuildRankStatus(badge.node());
    const auto progress = rank.Column(2).Grow();
    panel.labelLeague = progress.Label({}, Type::Subheading).Height(24);
    panel.xpBar = progress.ProgressBar(0, Tone::Lime).Height(12);
    panel.labelXP = progress.Label({}, Type::Note).Height(20);

    const auto statistics = content.Panel().Grow();
    statistics.Label("STATISTICS", Type::Heading).Height(36);
    panel.labelWonGames = AddStatistic(statistics, "Games won", layout.statisticHeight);
    panel.labelGoals = AddStatistic(statistics, "Goals", layout.statisticHeight);
    panel.labelWonCoins = AddStatistic(statistics, "Coins won", layout.statisticHeight);
    panel.labelWonTournaments = AddStatistic(statistics, "Tournaments won", layout.statisticHeight);
    panel.labelWonEvents = AddStatistic(statistics, "Events won", layout.statisticHeight);

    const auto loading = stack.Column(kGap).Named("Loading").Centered().Hidden();
    panel.panelLoading = loading.node();
    // Kept as a handle because the panel turns the icon itself, while the caption below stays as
    // built.
    panel.imageSpinner = loading.Icon(picture::kBusy, 64);
    loading.Label("LOADING...", Type::Subheading).Centered().Height(30);

    // On a plate where the card would be, so that the window does not stand empty: the stranger's
    // empty portrait in its frame, marked, beside the reason.
    const auto notFound = stack.Panel().Named("NotFound").Hidden();
    panel.panelUserNotFound = notFound.node();
    const auto notice = notFound.Row(kGap * 2).Grow().Centered();
    const auto stranger = notice.Shape(SunkenStyle(kCardRadius)).Size(kStrangerSize, kStrangerSize);
    stranger.Art(picture::kPlayer).Stretch(Insets::All(6))->SetAlpha(0.5f);
    // Half of the portrait's 176 makes a sign of 88, which covers a quarter of the portrait. Both
    // sizes come from kStrangerSize, so they change together.
    stranger.Icon(icon::kWarning, kStrangerSize / 2)
        .Tinted(kCoral)
        .Pin(Align::BottomRight, Vec2(kStrangerSize / 2), {6, -6});
    panel.labelUserNotFound = notice.Label({}, Type::Lead).Width(kReasonWidth).Height(72);
    return panel;
}

}  // namespace

void BuildMenuPlayerProfile(MenuPlayerProfile& menu) {
    const Page page(menu, "PROFILE");
    page.Back([&menu] { menu.OnBackClicked(); });
    menu.labelSubTitle = page.Bar().Label({}, Type::Note).Tinted(kGold);
    page.Home([&menu] { menu.OnHomeClicked(); });

    PanelProfile& profile = BuildPanelProfile(page, kOnAPage);
    // The same panel is reached in two ways: the menu keeps a handle on it, and the share button
    // below captures it by reference. The panel therefore has to live as long as that button,
    // which holds as both belong to this page.
    menu.panelProfile = profile;

    const Area footer = page.Footer();
    // The three account buttons are kept as plain nodes, since the menu has to show or hide them
    // as a whole and their clicks are already bound here.
    menu.buttonLinkToFacebook =
        footer
            .Secondary(
                "LINK SOCIAL ACCOUNT", [&menu] { menu.OnLinkToFacebook(); }, icon::kFriends)
            .node();
    menu.buttonUnlinkBrenvoltixID =
        footer
            .Secondary(
                "LOG OUT", [&menu] { menu.OnUnlinkBrenvoltixID(); }, icon::kExit)
            .node();
    menu.buttonLinkBrenvoltixID =
        footer
            .Primary(
                "LOG IN OR REGISTER", [&menu] { menu.OnLinkBrenvoltixID(); }, icon::kProfile)
            .FocusFirst()
            .node();
    footer
        .Secondary(
            "SHARE ID", [&profile] { profile.OnShareClicked(); }, icon::kShare)
        .Named("ShareProfile")
        .Hidden();
}

void BuildMenuPlayerProfilePopup(MenuPlayerProfilePopup& menu) {
    // Of the 880 the identity card takes a fixed 360, and the statistics grow into what the gap
    // and the padding leave.
    const Popup window(menu, "PLAYER", {880, 0});
    window.Close([&menu] { menu.OnBackClicked(); });
    menu.panelProfile = BuildPanelProfile(window, kInAPopup);
    const auto add =
        window.Footer()
            .Primary(
                "ADD AS FRIEND", [&menu] { menu.OnAddAsFriendClicked(); }, icon::kAddFriend)
            .Width(300)
            .FocusFirst();
    menu.buttonAddAsFriend = add;
    // The label is kept besides the button so that the caption can change along with the state of
    // the request.
    menu.labelAddFriends = add->label;
}

}  // namespace dravelin
