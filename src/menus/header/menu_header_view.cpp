#include "menus/header/menu_header.h"
#include "menus/widgets/rank_status.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/line_layout.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr float kBalanceWidth = 160;
/// Long names shrink to fit.
constexpr float kNameWidth = 156;
/// What the balances and the tournament give up when every button of the bar is shown. A
/// balance keeps room for "120,500".
constexpr float kNarrowBalance = 146;
constexpr float kNarrowTournament = 88;
/// Between the buttons of the account's part.
constexpr float kTightGap = kSmallGap / 2;
/// Room for a caption under a button of the bar, which may reach over its neighbours.
constexpr float kToolCaptionWidth = 72;
/// Inside a balance's pill: close set, so that "120,500" keeps its least size on a 4:3 screen.
constexpr float kPillPadding = 2;
constexpr float kPillGap = 2;
constexpr float kBalanceIconSize = 30;
/// Room for the note under the shop button, which hangs out over the balance beside it.
constexpr float kShopNoteWidth = 180;

/// As long as the row allows, between the two, and never longer.
void Squeezable(Node& node, float least, float wanted) {
    node.GetOrAdd<LayoutElement>()
        .SetMin(kHorizontal, least)
        .SetPreferred(kHorizontal, wanted)
        .SetFlexible(kHorizontal, 0);
}

/// A balance in its pill, with the button that adds to it. Answers the pill.
Element<RoundedBox> AddBalance(Box row, std::string_view art, Handle<Image>& image,
                               Handle<Text>& label, Handle<Button>& addButton, Action add) {
    const auto pill = row.Pill().Height(kTouchSize).Padded({kPillPadding, 0, 0, 0});
    Squeezable(pill.node(), kNarrowBalance, kBalanceWidth);
    pill.node().Get<RowLayout>()->SetSpacing(kPillGap);
    image = pill.Icon(art, kBalanceIconSize);
    label = pill.Label({}, Type::Number).Aligned(Align::Right).Grow();
    addButton = pill.IconButton(icon::kPlus, std::move(add), Tone::Lime);
    return pill;
}

Element<PushButton> AddTool(Box row, std::string_view art, Action action, std::string name) {
    return row.IconButton(art, std::move(action)).Named(std::move(name));
}

/// The player's picture, name, experience and rank.
void AddPlayer(MenuHeader& header, Box row) {
    header.imageProfilePicture = row.Icon(picture::kPlayer, 48);
    const auto player = row.Column(2).Width(kNameWidth).Aligned(Align::Left);
    header.labelUserName = player.Label().Verbatim().BarSized();
    header.xpBar = player.ProgressBar();
    const auto rank = row.Stack().Size(kTouchSize, kTouchSize);
    header.rankStatus = BuildRankStatus(rank.node());
}

/// The offer of the moment, or the way to the rankings.
void AddOffers(MenuHeader& header, Box row) {
    const auto offers = row.Stack().Size(kTouchSize, kTouchSize).Named("Offers");
    header.canvasOffersPanel = offers.node().Add<CanvasGroup>();
    header.buttonOffer = offers
                             .IconButton(
                                 icon::kGift, [&header] { header.OnOfferClicked(); }, Tone::Coral)
                             .Named("ButtonOffer");
    header.labelOfferTimeLeft = offers.Label({}, Type::Caption)
                                    .BarSized()
                                    .Pin(Align::Bottom, {96, 20}, {0, -18})
                                    .Centered();
    // They take turns in one place.
    header.buttonLeaderboards = AddTool(
        offers, icon::kRanking, [&header] { header.OnGameCenterClicked(); }, "ButtonRanking");
}

void AddTournament(MenuHeader& header, Box top) {
    const auto tournament = top.Column(0).Grow().Centered().Named("Tournament");
    tournament.node().GetOrAdd<LayoutElement>().SetMin(kHorizontal, kNarrowTournament);
    header.panelTournaments = tournament.node();
    header.labelTournamentName = tournament.Label({}, Type::Caption).BarSized().Centered();
    header.labelResetTime = tournament.Label({}, Type::Number).BarSized().Centered();
}

/// Messages, the wheel, the video and friends, with the badges that say something waits there.
void AddAccountTools(MenuHeader& header, Box top) {
    const auto messages = AddTool(
        top, icon::kMail, [&header] { header.OnMessageClicked(); }, "ButtonMessages");
    header.buttonMessages = messages;
    header.imageMessages = messages->icon;
    header.clipMessage = LoadAudioClip("ui/Notice");
    header.panelMessageAvailable =
        Box(header.buttonMessages->GetNode()).Badge("!").BarSized().node();
    const auto wheel = AddTool(
        top, icon::kStar, [&header] { header.OnWheelClicked(); }, "ButtonWheel");
    header.buttonWheel = wheel;
    header.spinImage = wheel->icon;
    // A star alone does not say where it leads: its caption hangs below the bar, as the offer's
    // countdown does, and goes with the button when that is hidden.
    Box(header.buttonWheel->GetNode())
        .Label(std::string(MenuHeader::kWheelCaption), Type::Caption)
        .BarSized()
        .Tinted(kQuiet)
        .Pin(Align::Bottom, {kToolCaptionWidth, 20}, {0, -18})
        .Centered();
    const auto spins = Box(header.buttonWheel->GetNode()).Badge().BarSized();
    header.panelSpinAvailable = spins.node();
    header.labelSpinAvailable = spins;
    header.buttonVideo = AddTool(
        top, icon::kVideo, [&header] { header.OnWatchVideo(); }, "ButtonVideo");
    header.buttonFriends = AddTool(
        top, icon::kFriends, [&header] { header.OnFriendsClicked(); }, "ButtonFriends");
}

/// Coins and cash, and the shop.
void AddBalances(MenuHeader& header, Box top) {
    const auto coins = AddBalance(top, picture::kCoin, header.imageCoins, header.labelCoins,
                                  header.buttonAddCoins, [&header] { header.OnAddCoinsClicked(); });
    coins.Named("Coins");
    header.panelCoinOfferAvailable = coins.Badge("!").BarSized().node();
    header.flareImage =
        coins.Art(picture::kStar).Pin(Align::Left, {28, 28}, {10, 0}).Tinted(kClear);
    AddBalance(top, picture::kCash, header.imageCash, header.labelCash, header.buttonAddCash,
               [&header] { header.OnAddCashClicked(); })
        .Named("Cash");
    // The shop button with the note that hangs below the bar, as the offer's countdown hangs
    // below the gift; the note stands beside the button so that the grey of the button leaves it
    // readable.
    const auto shop = top.Stack().Size(kTouchSize, kTouchSize).Named("Shop");
    header.panelShop = shop.node();
    header.buttonShop = AddTool(
        shop, icon::kShop, [&header] { header.OnShopClicked(); }, "ButtonShop");
    header.panelShopItemAvailable = Box(header.buttonShop->GetNode()).Badge("!").BarSized().node();
    header.labelShopLocked = shop.Label(std::string(MenuHeader::kShopLockedNote), Type::Caption)
                                 .BarSized()
                                 .Tinted(kQuiet)
                                 .Pin(Align::Bottom, {kShopNoteWidth, 20}, {0, -18})
                                 .Centered()
                                 .Hidden();
}

}  // namespace

MenuHeader& AddMenuHeader(Node& canvas) {
    const auto bar = Box(canvas).Shape({.fill = kNight.WithAlpha(0.85f)}).Named("MenuHeader");
    MenuHeader& header = bar.node().Add<MenuHeader>();
    header.canvasHeaderPanel = bar.node().Add<CanvasGroup>();
    const auto row =
        bar.Dock(Align::Top, kHeaderHeight).Row(kSmallGap).Padded(Insets::Symmetric(kMargin, 0));
    AddPlayer(header, row);
    AddOffers(header, row);

    // What needs an account
    const auto top = row.Row(kTightGap).Grow().Aligned(Align::Right).Named("Account");
    header.canvasHeaderPanelTop = top.node().Add<CanvasGroup>();
    AddTournament(header, top);
    AddAccountTools(header, top);
    AddBalances(header, top);

    header.buttonProfile = AddTool(
        row, icon::kProfile, [&header] { header.OnPlayerProfileClicked(); }, "ButtonProfile");
    header.buttonOptions = AddTool(
        row, icon::kSettings, [&header] { header.OnMenuOptions(); }, "ButtonOptions");

    header.buttonsHeaderDisabledOfflineMode = {header.buttonShop,  header.buttonMessages,
                                               header.buttonWheel, header.buttonFriends,
                                               header.buttonVideo, header.buttonProfile};
    return header;
}

}  // namespace dravelin
