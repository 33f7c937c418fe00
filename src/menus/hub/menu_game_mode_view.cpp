#include "data/definitions/division_definition.h"
#include "data/profile/game_profile.h"
#include "economy/coins/coin_mover.h"
#include "economy/coins/panel_price_info.h"
#include "menus/header/menu_header.h"
#include "menus/hub/game_mode_badge.h"
#include "menus/hub/menu_button_carousels.h"
#include "menus/hub/menu_game_mode.h"
#include "menus/title/activity_ticker.h"
#include "menus/widgets/running_figure.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphics/image.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/theme.h"

namespace dravelin {

using namespace theme;

namespace {

constexpr const char* kLockedText = "GO ONLINE TO PLAY";

/// The quick game's card shows a striker on a stage of its own.
constexpr int kStageLayer = 29;

/// The daily games' strip of other players' results, with room above and below its small letters.
constexpr float kTickerHeight = 26;

/// The row of small tiles under the mode cards, and the back button at its start: wide enough for
/// its word, with room under the arrow for it.
constexpr float kTileRowHeight = 104;
constexpr float kBackWidth = kTouchSize + kGap;
constexpr float kBackCaptionRoom = 34;

/// Lets a caption take more lines, evened out, and shrink a little where a word is too long.
void Wrap(Text& label) {
    TextStyle style = label.Style();
    style.wrap = true;
    style.balance = true;
    style.minSize = kSmallestText;
    label.SetStyle(style);
}

/// Makes the widget one of the hub's buttons.
template <class T, class W>
T& Equip(MenuGameMode& menu, const Element<W>& element) {
    T& button = element.node().template Add<T>();
    button.button = Handle<Button>(&*element);
    element->onClick.Subscribe(button, [&button] { button.OnClicked(); });
    button.canvasGroup = element.node().template GetOrAdd<CanvasGroup>();
    button.menuGameMode = menu;
    menu.menuButtons.emplace_back(&button);
    return button;
}

/// A card that needs an account: offline it shows a lock and says so.
template <class T>
T& AddModeCard(MenuGameMode& menu, Box row, const Box::CardContent& content,
               std::string badge = {}) {
    const std::string subtitle = content.subtitle;
    const auto card = row.Card(content, nullptr).Grow();
    T& button = Equip<T>(menu, card);
    button.lockIfOffline = button.disableIfLocked = true;
    button.labelSlidingText = card->subtitle;
    button.slidingTextOnline = subtitle;
    button.slidingTextOffline = kLockedText;
    button.panelOffline =
        card.Icon(icon::kLock, 40).Pin(Align::TopLeft, {40, 40}, {12, -12}).Hidden();
    if (!badge.empty()) {
        const auto tag = card.Tag({}).Pin(Align::TopRight, {0, 28}, {6, 8});
        GameModeBadge& promotion = tag.node().Add<GameModeBadge>();
        promotion.id = std::move(badge);
        promotion.labelText = tag;
        tag.node().SetActive(false);
        button.promotionBadge = promotion;
    }
    return button;
}

template <class T>
T& AddTile(MenuGameMode& menu, Box row, std::string caption, std::string_view art,
           bool lockIfOffline) {
    const auto tile = row.Tile(std::move(caption), art, nullptr).Grow();
    T& button = Equip<T>(menu, tile);
    button.lockIfOffline = button.disableIfLocked = lockIfOffline;
    if (lockIfOffline) {
        button.panelOffline =
            tile.Icon(icon::kLock, 24).Pin(Align::TopLeft, {24, 24}, {8, -8}).Hidden();
    }
    return button;
}

void AddQuickGame(MenuGameMode& menu, Box row) {
    const auto card =
        row.Card({"QUICK GAME", "PICK TWO TEAMS AND PLAY", {}, Tone::Green, Type::Title}, nullptr)
            .Grow(5);
    auto& button = Equip<MenuButtonQuickGame>(menu, card);
    button.slidingTextOnline = button.slidingTextOffline = "PICK TWO TEAMS AND PLAY";
    button.labelSlidingText = card->subtitle;
    const Box stage = *card->stage;
    stage.View(AddRunningFigure("HubStage", kStageLayer, {0, 1.1f, -6.5f}));
    stage.Art(picture::kBall).Span({0.72f, 0.06f}, {0.9f, 0.26f});
}

void AddLeagues(MenuGameMode& menu, Box row) {
    auto& button = AddModeCard<MenuButtonLeagues>(
        menu, row, {"LEAGUES", "WIN THE TITLE", {}, Tone::Sky}, "GameModeLeague");
    button.menu = menu;
    button.gameMode = GameMode::League;
    const Box stage = *Handle<CardButton>(button.GetNode().Get<CardButton>())->stage;
    const auto carousel =
        stage.Carousel(3, Box::Arrows::No, kSmallGap).Padded({kGap, kSmallGap, kGap, 0});
    carousel.node().Add<CanvasGroup>().blocksPointer = false;
    button.scrollView = carousel;
    const Box content = carousel.Content();
    for (DivisionDefinition* division : GameProfile::Instance()->GetLeagueDefinitions()) {
        const auto emblem = content.Art().Named(division->itemName);
        GameModeLeagueNode& node = emblem.node().Add<GameModeLeagueNode>();
        node.image = emblem;
        node.divisionDefinition = division;
        node.OnUpdate();
    }
}

void AddDailyGames(MenuGameMode& menu, Box row) {
    auto& button = AddModeCard<MenuButtonDailyGame>(
        menu, row, {"DAILY GAMES", "THREE TO WIN", {}, Tone::Teal}, "GameModeDaily");
    button.menu = menu;
    const Box stage = *button.GetNode().Get<CardButton>()->stage;
    const auto carousel = stage.Carousel(1, Box::Arrows::No, kSmallGap);
    carousel.node().Add<CanvasGroup>().blocksPointer = false;
    button.scrollView = carousel;
    button.cardTemplate = [](Node& content) {
        AddPanelDailyGame(Box(content)).Padded({kSmallGap, 4, kSmallGap, 0});
    };
    // Made-up results of other players run along the foot of the games, once there are any.
    carousel.Padded({0, 0, 0, kTickerHeight + 4});
    const auto ticker = AddActivityTicker(stage)
                            .Dock(Align::Bottom, kTickerHeight, Insets::Symmetric(kSmallGap, 2))
                            .Hidden();
    button.panelTicker = ticker.node();
    button.activityLabel = ticker;
    const auto waiting = stage.Label("NEW GAMES COMING SOON", Type::Subheading)
                             .Centered()
                             .Stretch(Insets::Symmetric(kGap, 0));
    Wrap(*waiting);
    button.labelWaiting = waiting.node();
}

void AddFreeCoins(MenuGameMode& menu, Box row) {
    const auto card =
        row.Card({"FREE COINS", "WATCH A SHORT VIDEO FOR FREE COINS", picture::kCoins, Tone::Gold},
                 nullptr)
            .Grow();
    auto& button = Equip<MenuButtonFreeCoins>(menu, card);
    button.lockIfOffline = button.disableIfLocked = true;
    button.labelTitleSub = card->subtitle;
    Wrap(*card->subtitle);
    button.panelOffline =
        card.Icon(icon::kLock, 40).Pin(Align::TopLeft, {40, 40}, {12, -12}).Hidden();
    // The coins fly from the card to the header's balance.
    CoinMover& mover = AddCoinMover(card.node());
    mover.from = card->stage;
    if (const MenuHeader* header = FindMenu<MenuHeader>(); header && header->imageCoins) {
        mover.to = &header->imageCoins->GetNode();
    }
    button.coinMover = mover;
}

/// What is new to buy, on a ribbon over the top edge of the shop's tile while there is any. It runs
/// from a little beyond the tile's left end to short of the badge on its upper right corner, and
/// its words shrink to that room on a narrow tile. The room holds them at their least size, which
/// takes more units on a 4:3 screen.
void AddNewStuffRibbon(MenuButtonShop& shop) {
    constexpr float kHeight = 26;
    // The badge stands out over the corner by 6 units, so that the ribbon ends just short of it.
    constexpr float kBadgeRoom = 24;
    // Short of the gap to the tile beside it.
    constexpr float kOverhang = 12;
    const auto ribbon = Box(shop.GetNode())
                            .SlantedBar(Tone::Lime)
                            .Named("Tag")
                            .Dock(Align::Top, kHeight,
                                  {.left = -kOverhang, .top = -kHeight / 2, .right = kBadgeRoom})
                            .Padded(Insets::Symmetric(3, 0));
    const auto news = ribbon.Label({}, Type::Subheading).Centered().Grow();
    news.Tinted(ColorsOf(Tone::Lime).ink)->SetFontSize(18);
    shop.labelSlidingText = news;
    shop.panelSlidingText = ribbon.node();
    ribbon.node().SetActive(false);
}

/// The way back to the title screen: an arrow with the word for where it leads under it, as the
/// header's buttons have theirs.
void AddWayToTitle(MenuGameMode& menu, Box row) {
    const auto back = row.IconButton(icon::kBack, [&menu] { menu.OnBackClicked(); })
                          .Named("ButtonBack")
                          .Size(kBackWidth, kTileRowHeight);
    UiRect::Of(back->icon->GetNode()).Stretch({kSmallGap, kSmallGap, kSmallGap, kBackCaptionRoom});
    back->label = back.Label(std::string(MenuGameMode::kBackCaption), Type::Caption)
                      .BarSized()
                      .Tinted(ColorsOf(Tone::Steel).ink)
                      .Centered()
                      .Dock(Align::Bottom, kBackCaptionRoom, Insets::Symmetric(4, 8));
    BindKey(*back, "UICancel");
}

}  // namespace

void BuildMenuGameMode(MenuGameMode& menu) {
    menu.dialogTemplate = BuildDialog;
    menu.audioClipStandard = LoadAudioClip("music/Menu");

    const Page page(menu, "");
    const auto modes = page.Row().Grow();
    AddQuickGame(menu, modes);

    const auto others = modes.Column().Grow(9);
    const auto upper = others.Row().Grow();
    AddModeCard<MenuButtonSeasons>(menu, upper, {"SEASONS", "LEAGUE AND PLAY-OFFS", "modes/Season"},
                                   "GameModeSeason");
    AddModeCard<MenuButtonWorldCup>(menu, upper,
                                    {"WORLD CUP", "32 NATIONS", "modes/Worldcup", Tone::Violet},
                                    "GameModeWorldcup");
    AddModeCard<MenuButtonOnline>(
        menu, upper, {"ONLINE BATTLE", "PLAY FOR THE POT", "modes/Online", Tone::Coral},
        "GameModeOnline");
    const auto lower = others.Row().Grow();
    AddDailyGames(menu, lower);
    AddLeagues(menu, lower);
    AddFreeCoins(menu, lower);

    const auto tiles = page.Row().Height(kTileRowHeight);
    AddWayToTitle(menu, tiles);
    AddTile<MenuButtonTeamEditor>(menu, tiles, "TEAM EDITOR", picture::kShirt, true);
    auto& shop = AddTile<MenuButtonShop>(menu, tiles, "SHOP", picture::kShop, true);
    shop.imageAvailable = Box(shop.GetNode()).Badge("!").Hidden().node();
    AddNewStuffRibbon(shop);
    AddTile<MenuButtonHallOfFame>(menu, tiles, "HALL OF FAME", picture::kTrophy, true);
    AddTile<MenuButtonRanking>(menu, tiles, "RANKING", picture::kRanking, true);
    AddTile<MenuButtonTutorial>(menu, tiles, "TRAINING", picture::kBall, false);
    // The first of them that is there takes the focus.
    for (const Handle<MenuButton>& button : menu.menuButtons) {
        menu.initialSelectables.emplace_back(button->button.Get());
    }
}

}  // namespace dravelin
