#include "menus/header/menu_header.h"
#include "menus/widgets/rank_status.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/canvas/layout/size_fitter.h"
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
/// Between two buttons whose captions stand side by side, so that they read as two words.
constexpr float kCaptionedGap = 14;
/// Further room on either side of the friends' button for its longer word, which keeps clear of
/// the coins' picture, where the coins of a prize fly in.
constexpr Insets kFriendsRoom{10, 0, 8, 0};
/// Room for a caption under a button of the bar until it has measured its word.
constexpr float kToolCaptionWidth = 96;
/// How far a caption hangs below its button, and its height.
constexpr float kToolCaptionDrop = -18;
constexpr float kToolCaptionHeight = 20;
/// Inside a balance's pill: close set, so that "120,500" keeps its least size on a 4:3 screen.
constexpr float kPillPadding = 2;
constexpr float kPillGap = 2;
constexpr float kBalanceIconSize = 30;
/// Room for the note under the shop button, which hangs out over the balance beside it.
constexpr float kShopNoteWidth = 180;
/// How far the shop's caption and note stand to the left of its right edge, so that they read
/// apart from the settings' caption.
constexpr float kShopCaptionShift = 14;
/// Between the offer's word and its countdown, as between two words.
constexpr float kOfferWordGap = 6;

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

/// Which way a caption under a button of the bar may reach past it: to the left over a neighbour
/// that has none, so that a long word keeps its size without running into the next button's.
enum class Reach { Both, Left };

/// A picture alone does not say where it leads: its word hangs below the bar, as the offer's
/// countdown does, and goes with the button when that is hidden. The word is as wide as it is
/// written, and a finger on it presses the button.
Element<Text> AddCaption(Box button, std::string_view caption, Reach reach = Reach::Both) {
    const bool left = reach == Reach::Left;
    const auto word = button.Label(std::string(caption), Type::Caption)
                          .BarSized()
                          .Tinted(kQuiet)
                          .Pin(left ? Align::BottomRight : Align::Bottom,
                               {kToolCaptionWidth, kToolCaptionHeight}, {0, kToolCaptionDrop})
                          .Aligned(left ? Align::Right : Align::Center);
    word.node().Add<SizeFitter>(kHorizontal);
    word->catchesPointer = true;
    return word;
}

Element<PushButton> AddTool(Box row, std::string_view art, Action action, std::string name,
                            std::string_view caption, Reach reach = Reach::Both) {
    const auto tool = row.IconButton(art, std::move(action)).Named(std::move(name));
    AddCaption(tool, caption, reach);
    return tool;
}

/// The player's picture, which opens the profile, name, experience and rank.
void AddPlayer(MenuHeader& header, Box row) {
    const auto picture = AddTool(
        row, picture::kPlayer, [&header] { header.OnPlayerProfileClicked(); }, "ButtonProfile",
        "PROFILE");
    // The picture fills the button, as it did before it led anywhere.
    UiRect::Of(picture->icon->GetNode()).Span(Vec2(0.04f), Vec2(0.96f));
    header.buttonProfile = picture;
    header.imageProfilePicture = picture->icon;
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
    // The countdown is as wide as its digits, wherever the offer places it, and its word stands
    // just before it; a finger on either presses the gift.
    const Box gift(header.buttonOffer->GetNode());
    header.labelOfferTimeLeft = gift.Label({}, Type::Caption)
                                    .BarSized()
                                    .Pin(Align::Bottom, {96, kToolCaptionHeight}, {0, -18})
                                    .Centered();
    header.labelOfferTimeLeft->GetNode().Add<SizeFitter>(kHorizontal);
    header.labelOfferTimeLeft->catchesPointer = true;
    header.labelOfferBeforeTime = Box(header.labelOfferTimeLeft->GetNode())
                                      .Label("OFFER", Type::Caption)
                                      .BarSized()
                                      .Tinted(kQuiet)
                                      .Pin(Align::Left, {kToolCaptionWidth, kToolCaptionHeight})
                                      .Aligned(Align::Right);
    UiRect::Of(header.labelOfferBeforeTime->GetNode())
        .SetPivot({1, 0.5f})
        .SetAnchoredPosition({-kOfferWordGap, 0});
    header.labelOfferBeforeTime->GetNode().Add<SizeFitter>(kHorizontal);
    header.labelOfferBeforeTime->catchesPointer = true;
    // Under the gift while its countdown is not.
    header.labelOffer = AddCaption(gift, "OFFER");
    // They take turns in one place.
    header.buttonLeaderboards = AddTool(
        offers, icon::kRanking, [&header] { header.OnGameCenterClicked(); }, "ButtonRanking",
        "RANKINGS");
}

void AddTournament(MenuHeader& header, Box top) {
    const auto tournament = top.Column(0).Grow().Centered().Named("Tournament");
    tournament.node().GetOrAdd<LayoutElement>().SetMin(kHorizontal, kNarrowTournament);
    header.panelTournaments = tournament.node();
    header.labelTournamentName = tournament.Label({}, Type::Caption).BarSized().Centered();
    header.labelResetTime = tournament.Label({}, Type::Number).BarSized().Centered();
}

/// Messages, the wheel, the video and friends, with the badges that say something waits there.
/// The messages' caption reaches over the tournament, which has none.
void AddAccountTools(MenuHeader& header, Box top) {
    const auto tools = top.Row(kCaptionedGap).Named("Tools");
    const auto messages = AddTool(
        tools, icon::kMail, [&header] { header.OnMessageClicked(); }, "ButtonMessages", "MESSAGES",
        Reach::Left);
    header.buttonMessages = messages;
    header.imageMessages = messages->icon;
    header.clipMessage = LoadAudioClip("ui/Notice");
    header.panelMessageAvailable =
        Box(header.buttonMessages->GetNode()).Badge("!").BarSized().node();
    const auto wheel = AddTool(
        tools, icon::kStar, [&header] { header.OnWheelClicked(); }, "ButtonWheel", "WHEEL");
    header.buttonWheel = wheel;
    header.spinImage = wheel->icon;
    const auto spins = Box(header.buttonWheel->GetNode()).Badge().BarSized();
    header.panelSpinAvailable = spins.node();
    header.labelSpinAvailable = spins;
    header.buttonVideo = AddTool(
        tools, icon::kVideo, [&header] { header.OnWatchVideo(); }, "ButtonVideo", "VIDEO");
    header.buttonFriends = AddTool(
        tools.Stack()
            .Size(kFriendsRoom.left + kTouchSize + kFriendsRoom.right, kTouchSize)
            .Padded(kFriendsRoom)
            .Named("Friends"),
        icon::kFriends, [&header] { header.OnFriendsClicked(); }, "ButtonFriends", "FRIENDS");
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
    // Its word stands off to the left, clear of the settings' beside it.
    header.buttonShop =
        shop.IconButton(icon::kShop, [&header] { header.OnShopClicked(); }).Named("ButtonShop");
    header.labelShop = AddCaption(Box(header.buttonShop->GetNode()), "SHOP", Reach::Left)
                           .Pin(Align::BottomRight, {kToolCaptionWidth, kToolCaptionHeight},
                                {-kShopCaptionShift, kToolCaptionDrop});
    header.panelShopItemAvailable = Box(header.buttonShop->GetNode()).Badge("!").BarSized().node();
    header.labelShopLocked = shop.Label(std::string(MenuHeader::kShopLockedNote), Type::Caption)
                                 .BarSized()
                                 .Tinted(kQuiet)
                                 .Pin(Align::BottomRight, {kShopNoteWidth, kToolCaptionHeight},
                                      {-kShopCaptionShift, kToolCaptionDrop})
                                 .Aligned(Align::Right)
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

    // One more of the row's gaps, so that the settings' caption reads apart from the shop's.
    row.Stack().Width(kSmallGap).Named("Gap");
    header.buttonOptions = AddTool(
        row, icon::kSettings, [&header] { header.OnMenuOptions(); }, "ButtonOptions", "SETTINGS");

    header.buttonsHeaderDisabledOfflineMode = {header.buttonShop,  header.buttonMessages,
                                               header.buttonWheel, header.buttonFriends,
                                               header.buttonVideo, header.buttonProfile};
    return header;
}

}  // namespace dravelin
