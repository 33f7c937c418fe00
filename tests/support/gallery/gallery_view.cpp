/*
 * Fills the gallery's pages, header and popup with fixed sample content, laid out in nested boxes
 * of the theme. Controls either open a page, dialog or popup, or leave a word in `heard`, by which
 * a test can tell that a press arrived. The club table feeds both the lists and the cards, while
 * the picture grids follow whatever files the content folders hold.
 */
#include <filesystem>

#include "platform/canvas/controls/input_field.h"
#include "platform/canvas/controls/slider.h"
#include "platform/canvas/controls/toggle.h"
#include "platform/canvas/graphics/camera_view.h"
#include "platform/system/files.h"
#include "support/gallery/gallery.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/snap_scroll_view.h"

namespace dravelin {

using namespace theme;

namespace {

// `crest` is the path of a picture without its extension, the same form that `ArtIn` answers.
struct Club {
    std::string name, crest;
};
// The order counts: it gives a club its place in "Lists" and its tone in "Shelves".
const Club kClubs[] = {{"SPAIN", "crests/ESP"},       {"BRAZIL", "crests/BRA"},
                       {"ITALY", "crests/ITA"},       {"ARGENTINA", "crests/ARG"},
                       {"FRANCE", "crests/FRA"},      {"GERMANY", "crests/GER"},
                       {"ENGLAND", "crests/ENG"},     {"PORTUGAL", "crests/POR"},
                       {"NETHERLANDS", "crests/NED"}, {"SWITZERLAND", "crests/SUI"}};

// The amount grows to fill the pill between the icon and the plus button. That button has no
// action, so a press on it reports nothing.
void AddBalance(Box header, std::string_view art, std::string amount) {
    const auto pill = header.Pill().Size(176, kTouchSize).Padded({6, 0, 0, 0});
    pill.Icon(art, 40);
    pill.Label(std::move(amount), Type::Number).Aligned(Align::Right).Grow();
    pill.IconButton(icon::kPlus, nullptr, Tone::Lime);
}

/// The names of the pictures in a folder of the content.
std::vector<std::string> ArtIn(const std::string& folder) {
    std::vector<std::string> names;
    // Looks at the folder itself and not at those below it, and throws when the folder does not
    // exist.
    for (const auto& file :
         std::filesystem::directory_iterator(ContentPath("textures/" + folder))) {
        // The extension is dropped and the folder kept: a file "a.png" in "icons" becomes
        // "icons/a". Two files that differ just in their extension would give the same name twice.
        names.push_back(folder + "/" + file.path().stem().string());
    }
    // A directory is listed in no set order, so without this the grids could differ from one
    // machine to the next.
    std::ranges::sort(names);
    return names;
}

}  // namespace

void Gallery::BuildHeader() {
    // The bar hangs on the canvas itself and not on a page, so it is no part of the menus that
    // `Show` switches between.
    const auto bar = Box(MenuCanvas(*manager_)).Shape({.fill = kNight.WithAlpha(0.85f)});
    const auto header =
        bar.Dock(Align::Top, kHeaderHeight).Row().Padded(Insets::Symmetric(kMargin, 0));
    header.Icon(picture::kPlayer, 48);
    const auto player = header.Column(2).Width(176).Aligned(Align::Left);
    player.Label("Guest_4F1A");
    player.ProgressBar(0.66f);
    header.Icon("ranks/Skilled", 52);
    const auto countdown = header.Column(0).Grow().Centered();
    countdown.Label("WEEKLY TOURNAMENT", Type::Caption).Centered();
    // A constant like the other header texts: it does not count down with the clock.
    countdown.Label("1d,02:03:04", Type::Number).Centered();
    AddBalance(header, picture::kCoin, "12,450");
    AddBalance(header, picture::kCash, "35");
}

void Gallery::BuildHub() {
    const Page page(AddPage("Hub", MenuMotion::Page), "");
    const auto modes = page.Row().Grow();
    const auto quick = modes.Card(
        {"QUICK GAME", "PICK TWO TEAMS AND PLAY", {}, Tone::Green, Type::Title}, Show("Controls"));
    // The card names no picture of its own; its stage is filled here with the view of the running
    // figure's camera and a ball laid over it. The "DAILY GAMES" and "LEAGUES" cards fill their
    // stages in the same way.
    const Box stage = *quick.Grow(5)->stage;
    stage.View(StageRunningFigure());
    stage.Art(picture::kBall).Span({0.72f, 0.06f}, {0.9f, 0.26f});

    const auto others = modes.Column().Grow(9);
    const auto upper = others.Row().Grow();
    upper.Card({"SEASONS", "LEAGUE AND PLAY-OFFS", "modes/Season"}, Show("Lists")).Grow();
    upper.Card({"WORLD CUP", "32 NATIONS", picture::kTrophy, Tone::Violet}, Show("Shelves")).Grow();
    upper.Card({"ONLINE BATTLE", "PLAY FOR THE POT", "modes/Online", Tone::Coral}, Show("Art"))
        .Grow()
        .Tag("2x XP")
        .Pin(Align::TopRight, {0, 28}, {6, 8});
    const auto lower = others.Row().Grow();
    const auto daily =
        lower.Card({"DAILY GAMES", "NEW GAMES IN 07:12:40", {}, Tone::Teal}, Say("daily"));
    const auto pairing = Box(*daily.Grow()->stage).Row().Centered();
    pairing.Icon("crests/BRA", 96);
    pairing.Label("VS", Type::Title);
    pairing.Icon("crests/ITA", 96);
    const auto leagues = lower.Card({"LEAGUES", "WIN THE TITLE"}, Say("leagues"));
    const auto emblems = Box(*leagues.Grow()->stage).Row(kSmallGap).Centered();
    emblems.Icon("divisions/LigaDelSol", 72);
    emblems.Icon("divisions/CrownLeague", 112);
    emblems.Icon("divisions/LegaAurora", 72);

    const auto tiles = page.Row().Height(104);
    tiles.Tile("TEAM EDITOR", picture::kShirt, [this] { ShowDialog(); }).Grow();
    // "SHOP" looks up its popup at the press, since `BuildPopup` runs after this method. It pushes
    // the popup instead of showing it as a page, so that `PopMenu` can lead back here.
    tiles.Tile("SHOP", picture::kShop, [this] { manager_->PushMenu(pages_.at("Popup")); })
        .Grow()
        .Badge("3");
    // The spinner goes to the menu that is current at the press, and nothing is added to `heard`.
    tiles
        .Tile("FREE COINS", picture::kCoins,
              [this] { CurrentMenu().ShowSpinner("CONNECTING...", 2); })
        .Grow();
    tiles.Tile("HALL OF FAME", picture::kTrophy, [this] { ShowLongDialog(); }).Grow();
    tiles.Tile("RANKING", picture::kRanking, Say("ranking")).Grow();
    tiles.Tile("TRAINING", picture::kBall, Say("training")).Grow();
}

void Gallery::BuildControls() {
    const Page page = AddSubPage("Controls", "CONTROLS");
    const auto halves = page.Row().Grow();
    const auto settings = halves.Column(kSmallGap).Grow(3);
    const auto quality = settings.Row("QUALITY");
    quality.Choice("LOW", Say("low"));
    quality.Choice("MEDIUM", Say("medium"))->SetChosen(true);
    quality.Choice("HIGH", Say("high"));
    // The word depends on the new state, so the action is made and called on the spot. The
    // starting state is set with `Notify::No`, as is the slider's below, so that building the page
    // leaves `heard` empty.
    settings.Row("MUSIC")
        .Switch([this](bool on) { Say(on ? "on" : "off")(); })
        ->SetOn(true, Notify::No);
    // The value is ignored and each call adds "volume" again, so one drag may leave the word
    // several times.
    settings.Row("VOLUME")
        .SliderBar([say = Say("volume")](float) { say(); })
        ->SetValue(0.7f, Notify::No);
    const auto name = settings.Row("NAME").Input("Your name");
    // Here `heard` receives the typed text itself, once editing ends, and not a fixed word.
    name->onEndEdit.Subscribe(*this, [this](const std::string& text) { heard.push_back(text); });
    const auto prices = settings.Row("A CAPTION THAT IS FAR TOO LONG FOR ITS ROW").Height(72);
    prices.PriceButton("2,500", picture::kCoin, Say("coins"));
    prices.PriceButton("40", picture::kCash, Say("cash"));

    const auto panel = halves.Panel().Grow(2);
    // The outer bars grow alike and the middle one keeps its width, so the score stays in the
    // centre however long the names are.
    const auto score = panel.Row(0).Height(48).Centered();
    score.SlantedBar(Tone::Sky).Grow().Label("ESP", Type::Heading);
    score.SlantedBar().Width(120).Label("2 : 1", Type::Number);
    score.SlantedBar(Tone::Coral).Grow().Label("BRA", Type::Heading);
    panel.Label(
        "A sentence wraps where it must, and may hold <color=#B8F135>coloured words</color>.",
        Type::Body);
    panel.Label("A note is quieter than that.", Type::Note);
    panel.Divider();
    panel.AttributeBar("GOAL", 0.55f, Tone::Gold);
    panel.AttributeBar("DEFENCE", 0.7f);
    panel.AttributeBar("OFFENCE", 0.94f, Tone::Coral);
    panel.Spacer();
    const auto tags = panel.Row(kSmallGap);
    tags.Tag("NEW", Tone::Lime);
    tags.Tag("-50%", Tone::Coral);
    tags.Tag("BEST VALUE");
    panel.ProgressBar(0.4f);

    const Box footer = page.Footer();
    footer.Danger("DELETE", Say("delete"), icon::kTrash);
    footer.Spacer();
    // The action is there although the button is disabled: a press that got through would show up
    // as "locked" in `heard`.
    footer.Secondary("LOCKED", Say("locked"), icon::kLock)->SetInteractable(false);
    footer.Secondary("EDIT", Say("edit"), icon::kEdit);
    footer.Primary("PLAY", Say("play"), icon::kPlay).Width(224);
}

void Gallery::BuildLists() {
    const Page page = AddSubPage("Lists", "LISTS");
    const auto tabs = page.Bar().Tabs();
    tabs.Tab("RANKING", Say("ranking"), icon::kRanking)->SetChosen(true);
    tabs.Tab("FRIENDS", Say("friends"), icon::kFriends);

    const auto parts = page.Row(kMargin).Grow();
    const Box rows = parts.List().Grow(4).Content();
    const auto table = parts.Panel().Grow(4);
    // The header and each row take the same columns, which keeps the cells in line; a row must
    // list its cells in this order.
    const Box::TableColumn columns[] = {
        {"#", 28}, {"TEAM", 0, Align::Left}, {"GOALS", 64}, {"PTS", 40}};
    table.TableHeader(columns);
    const Box lines = table.List(kVertical, 4).Content();
    // Counts from 1, as it divides below: place 1 gets 9000, place 2 gets 4500 and place 7 gets
    // 1285, the fraction being cut off. The table's points fall by three a place, from 30 for the
    // first club to 3 for the tenth.
    for (int place = 1; const Club& club : kClubs) {
        // The club's name also stands in the table beside this list, so the node's own name, such
        // as "Row SPAIN", tells the two apart.
        const auto row = rows.ListRow(Say(club.name)).Named("Row " + club.name);
        row.Icon(club.crest, 48);
        row.Label(club.name).Grow();
        row.Label(std::to_string(9000 / place), Type::Number).Tinted(kGold);
        // The second row is chosen and, in the table, the third line highlighted, so each state
        // can be seen next to plain neighbours.
        row->SetChosen(place == 2);
        lines
            .TableRow(columns,
                      {std::to_string(place), club.name, "12:7", std::to_string(33 - 3 * place)})
            ->SetHighlighted(place == 3);
        ++place;
    }
    parts.Panel().Grow(3).EmptyNotice("NO MESSAGES YET", picture::kMail);
    page.Footer().Secondary("REFRESH", Say("refresh"), icon::kRefresh);
    page.Footer().Spacer();
}

void Gallery::BuildShelves() {
    const Page page = AddSubPage("Shelves", "SHELVES");
    const Box cards = page.Carousel(4, Box::Arrows::Yes).Grow(3).Content();
    const Box plates = page.GridList(6, 88).Grow(2).Content();
    // The tones go round in sixes from `Tone::Green`: the seventh club has the first one's tone
    // again, and the tenth, with 9 % 6 = 3, the fourth one's. This needs six tones in a row from
    // `Green` on in the enumeration.
    for (int tone = 0; const Club& club : kClubs) {
        cards.Card({club.name, "NATIONAL TEAM", club.crest, Tone(int(Tone::Green) + tone++ % 6)},
                   Say(club.name));
    }
    // The word reported is the picture's whole name, with "pictures/" in front.
    for (const std::string& art : ArtIn("pictures"))
        plates.Plate(Say(art)).Art(art).Stretch(Insets::All(kSmallGap));
}

void Gallery::BuildArt() {
    const Page page = AddSubPage("Art", "ICONS AND PICTURES");
    const auto icons = page.Panel().Grow().Grid(16).Grow();
    // Both grids are read from the content, so a new file appears here without a change to this
    // code.
    for (const std::string& art : ArtIn("icons")) icons.Art(art);
    const auto pictures = page.Panel().Grow().Grid(10).Grow();
    for (const std::string& art : ArtIn("pictures")) pictures.Art(art);
}

void Gallery::BuildPopup() {
    const Popup popup(AddPage("Popup", MenuMotion::Popup), "DAILY REWARD", {560, 0}, Tone::Violet);
    // Shared by the close button and "COLLECT": both just take the popup off the menu stack, and
    // neither reports to `heard`.
    const auto close = [this] { manager_->PopMenu(false); };
    popup.Close(close);
    popup.Art(picture::kRays).Height(200).Icon(picture::kGift, 160);
    popup.Label("2,500 COINS", Type::Title).Centered().Tinted(kGold);
    popup.Label("Come back tomorrow for more.", Type::Note).Centered();
    popup.Footer().Primary("COLLECT", close).Width(240);
}

}  // namespace dravelin
