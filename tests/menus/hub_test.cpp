/*
 * Checks the hub screen, its cards and the header shared with other screens, from single
 * formatting rules up to whole flows. The first tests call the time and paging functions directly,
 * and the badge tests put one badge on a bare canvas. The flows start a GameDriver with the real
 * menus, get past the title with PassTheGate or PlayOffline, open the hub, and only then reach
 * into it through Menus(), Hub(), Header() and HubButton(). Time moves on through the driver, so a
 * change is followed by RunFrames, RunSeconds or RunUntil before its effect on screen is read.
 * Account and profile are shared singletons that tests write to directly, raising the event or
 * calling the refresh by hand where one is needed.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/items/item_definition.h"
#include "data/profile/game_profile.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "economy/coins/coin_mover.h"
#include "economy/coins/panel_price_info.h"
#include "economy/events/event_collection.h"
#include "economy/offers/offer_item.h"
#include "framework/helpers/iso_date.h"
#include "framework/input/input.h"
#include "menus/header/menu_header.h"
#include "menus/hub/game_mode_badge.h"
#include "menus/hub/menu_button.h"
#include "menus/hub/menu_button_carousels.h"
#include "menus/hub/menu_game_mode.h"
#include "menus/title/activity_ticker.h"
#include "online/battle/menu_online_team_select.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/clipper.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/canvas/widget.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/clock.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "support/rich_player.h"
#include "support/text_check.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/controls.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

// Rules

TEST(HubTimes, TournamentCountdownShowsDaysOnlyFromOneWholeDay) {
    // The time left goes in as whole seconds and must come out as the exact text, padding
    // included.
    struct Case {
        std::chrono::seconds left;
        const char* shown;
    };
    // The cases sit on both sides of the day boundary: 24h - 1s is 86,399 seconds and stays
    // "23:59:59", while 24h and more gain a day part. Days are not padded, hours are, and a whole
    // number of days still shows "00:00:00" after the comma.
    for (auto c : {Case{24h + 2h + 3min + 4s, "1d,02:03:04"},
                   {59s, "00:00:59"},
                   {2 * 24h + 5h + 3min + 9s, "2d,05:03:09"},
                   {24h - 1s, "23:59:59"},
                   {12 * 24h, "12d,00:00:00"}}) {
        // The seconds are printed on failure because the loop gives no other hint which case went
        // wrong.
        EXPECT_EQ(MenuHeader::FormatResetTime(c.left), c.shown) << c.left.count();
    }
}

// Unlike the header's "1d," form, a promotion spells the day out, with "Day" for one and "Days"
// for two, and leaves the day part away below 24 hours.
TEST(HubTimes, PromotionSaysDaysAndDayApartAndReplacesEveryMark) {
    struct Case {
        std::chrono::seconds left;
        const char* text;
        const char* shown;
    };
    // The mark may stand at the end, at the start, twice or not at all. With 10 seconds left, "NOW
    // #TIME# / #TIME#" gets the time in both places, and "DOUBLE XP" comes back unchanged.
    for (auto c : {Case{24h + 5s, "ENDS IN #TIME#", "ENDS IN 1 Day, 00:00:05"},
                   {2 * 24h, "ENDS IN #TIME#", "ENDS IN 2 Days, 00:00:00"},
                   {3h + 7s, "#TIME# LEFT", "03:00:07 LEFT"},
                   {10s, "NOW #TIME# / #TIME#", "NOW 00:00:10 / 00:00:10"},
                   {10s, "DOUBLE XP", "DOUBLE XP"}}) {
        EXPECT_EQ(GameModeBadge::FormatPromotion(c.text, c.left), c.shown) << c.text;
    }
}

TEST(HubCarousel, TurnsOnAndFromTheLastPageBackToTheFirst) {
    struct Case {
        int selected, pages, next;
    };
    // Page 2 of 3 is the last, as pages count from 0, so it leads back to 0. A single page leads
    // to itself, and a carousel without pages must give 0 rather than divide by the page count.
    for (auto c : {Case{0, 1, 0}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}, {0, 0, 0}}) {
        EXPECT_EQ(NextCarouselPage(c.selected, c.pages), c.next) << c.selected << " of " << c.pages;
    }
}

// One badge on an otherwise empty canvas, without the menus, so that only the badge's own rules
// decide whether it is shown.
class HubBadge : public testing::Test {
protected:
    HubBadge() {
        Node& canvas = Canvas::Create("Canvas").GetNode();
        badge = &canvas.AddChild("Badge").Add<GameModeBadge>();
        // The id is the key under which the badge looks for its promotion in the title data.
        // Promote() writes to the same key, so the two must stay alike.
        badge->id = "GameModeLeague";
        badge->labelText = AddWidget<Text>(badge->GetNode(), "Label");
    }

    // Replaces the whole table of promotions with a single entry and then has the badge read it
    // again. An empty text or an empty time is passed on as it is, since both are cases under
    // test.
    void Promote(std::string text, std::string time) {
        PlayerAccount::Instance()->titleData.GameMode = {
            {"GameModeLeague", {std::move(text), std::move(time)}}};
        badge->Configure();
    }

    // Members are built before the constructor's body runs, so the driver exists by the time the
    // canvas and the badge are made. The badge belongs to its node; the pointer below only refers
    // to it.
    GameDriver game;
    GameModeBadge* badge = nullptr;
};

TEST_F(HubBadge, CountsDownAnEndWithoutZoneAsUtcAndHidesWhenItHasPassed) {
    // The driver's clock starts at noon UTC, and the device lies two hours east.
    Engine::Get<Clock>().Set(Engine::Get<Clock>().UtcNow(), 2h);
    // The end lies 3.5 seconds ahead in UTC, and taking off the final "Z" leaves a time that names
    // no zone. Read as local time, two hours east, it would lie almost two hours in the past, and
    // the badge would be hidden from the start.
    std::string end = ToIsoDate(Engine::Get<Clock>().UtcNow() + 3500ms);
    ASSERT_EQ(end.back(), 'Z');
    end.pop_back();
    Promote("ENDS IN #TIME#", end);
    ASSERT_TRUE(badge->GetNode().IsActiveSelf());
    EXPECT_EQ(badge->labelText->GetText(), "ENDS IN 00:00:03");
    // Of the 3.5 seconds, 2.2 pass here, which leaves 1.3 and shows as one whole second. The two
    // seconds after that carry the clock past the end, and the badge has to hide by itself, with
    // no further Configure().
    game.RunSeconds(2.2f);
    EXPECT_EQ(badge->labelText->GetText(), "ENDS IN 00:00:01");
    game.RunSeconds(2);
    EXPECT_FALSE(badge->GetNode().IsActiveSelf());
}

TEST_F(HubBadge, HidesWithoutATextAndKeepsAPromotionWithoutEnd) {
    Promote("", "2025-06-09T00:00:00");
    EXPECT_FALSE(badge->GetNode().IsActiveSelf()) << "an empty text is no promotion";
    // An empty time means that the promotion has no end, so it stays, and its text without a mark
    // is shown as written.
    Promote("BIG PRIZES", "");
    ASSERT_TRUE(badge->GetNode().IsActiveSelf());
    EXPECT_EQ(badge->labelText->GetText(), "BIG PRIZES");
    // The table still holds the league's entry, but none under this id. The badge must hide rather
    // than keep the text it showed before.
    badge->id = "GameModeOther";
    badge->Configure();
    EXPECT_FALSE(badge->GetNode().IsActiveSelf());
}

// Flows through the real menus

MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
// Looks the screen up afresh on each call, so it also finds the right one after a test has loaded
// the menu scene again. The cast is not checked at run time, so it relies on menuGameMode really
// being a MenuGameMode.
MenuGameMode& Hub() { return static_cast<MenuGameMode&>(*Menus().menuGameMode); }
MenuHeader& Header() { return *FindMenu<MenuHeader>(); }

// Finds a hub card by its class, not by name or position, so moving cards about does not upset the
// tests. The first match wins, empty handles are passed over, and a missing card throws, which
// ends the test as failed instead of handing out a bad reference.
template <class T>
T& HubButton() {
    for (const Handle<MenuButton>& button : Hub().menuButtons) {
        if (auto* found = dynamic_cast<T*>(button.Get())) return *found;
    }
    throw std::runtime_error("no such button");
}

/// Past whatever pops up for a new player.
void OpenHub(GameDriver& game) {
    // The spin is dealt with before the hub is asked for, and only for a player who is logged in.
    if (PlayerAccount::Instance()->IsUserLoggedIn()) LetTheDailySpinGo(game);
    Menus().ShowMenu(Menus().menuGameMode.Get());
    // Either the hub becomes usable or a popup gets in front of it first. Waiting for the hub
    // alone would time out behind a popup, so the first wait takes whichever comes and the second
    // insists on the hub. A failed ASSERT leaves only this helper; the calling test goes on.
    const auto popup = [] { return CanTap("COLLECT") || CanTap("LATER"); };
    ASSERT_TRUE(game.RunUntil([&] { return Hub().IsInteractable() || popup(); }));
    if (popup()) DismissPopups(game);
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
}

TEST(Hub, OnlineShowsThePlayerAndKeepsTheSharedHeaderFromScreenToScreen) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    // Read before the hub opens, as the header already exists on the title screen and is merely
    // transparent there.
    EXPECT_EQ(Header().canvasHeaderPanel->alpha, 0) << "the title screen has no header";
    OpenHub(game);
    const PlayerAccount& account = *PlayerAccount::Instance();
    EXPECT_EQ(Header().labelUserName->GetText(), account.userProfile.userDisplayName);
    // Plain digits match only while the balance is too small for a thousands separator. Larger
    // ones are grouped, as the 1,234,567 further down shows.
    EXPECT_EQ(Header().labelCoins->GetText(), std::to_string(account.userProfile.coins()));
    EXPECT_EQ(Header().canvasHeaderPanel->alpha, 1);
    EXPECT_FALSE(game.Shows(MenuGameMode::kOfflineHeader));

    const auto& freeCoins = HubButton<MenuButtonFreeCoins>();
    EXPECT_TRUE(freeCoins.isEnabled);
    EXPECT_EQ(freeCoins.labelTitleSub->GetText(), "WATCH A SHORT VIDEO AND GET\n30 COINS");
    EXPECT_TRUE(HubButton<MenuButtonQuickGame>().GetNode().IsActiveSelf());
    EXPECT_TRUE(HubButton<MenuButtonOnline>().GetNode().IsActiveSelf());
    // Adding to a balance leads to the shop, which this scene has.
    game.RunSeconds(1.5f);
    EXPECT_TRUE(Header().buttonAddCoins->GetNode().IsActiveSelf());
    EXPECT_TRUE(Header().buttonAddCash->GetNode().IsActiveSelf());
    // The offer lives on the test's stack and the account only refers to it, so the reference is
    // taken back below, before the offer goes out of scope.
    GameEngineOfferItem offer;
    PlayerAccount::Instance()->activeOffer = &offer;
    // Writing the field is not enough for the header to take the offer up; the event is raised by
    // hand, as it is for the balance later on.
    PlayerAccount::onOfferChanged().Raise(&offer);
    EXPECT_TRUE(Header().buttonOffer->GetNode().IsActiveSelf()) << "it opens the offer's popup";
    // The offer is destroyed before the driver, which was declared earlier, so nothing may still
    // find it through the account while the driver shuts down.
    PlayerAccount::Instance()->activeOffer = nullptr;

    // The hub closes while the hall of fame opens, and the bar is theirs alike.
    game.Tap("HALL OF FAME");
    // Being interactable marks the new screen as open. The time after it lets the old screen
    // finish closing, so that a header wrongly faded out with it would be seen.
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuHallOfFame->IsInteractable(); }));
    game.RunSeconds(1.5f);
    EXPECT_EQ(Header().canvasHeaderPanel->alpha, 1);
    // Should the old screen's close come late, the bar stays with the new one.
    Hub().menuHeader->OnMenuClose();
    game.RunSeconds(1);
    EXPECT_EQ(Header().canvasHeaderPanel->alpha, 1);
    EXPECT_TRUE(Header().canvasHeaderPanel->interactable);
    // The label of the coins reads the balance kept under "CN". The map is changed in place, so
    // the change is announced separately on the next line.
    PlayerAccount::Instance()->userProfile.userVirtualCurrency["CN"] = 1234567;
    PlayerAccount::onVirtualCurrencyChanged().Raise();
    EXPECT_EQ(Header().labelCoins->GetText(), "1,234,567");

    Menus().ShowMenu(Menus().menuMain.Get());
    game.RunSeconds(1.5f);
    // A small rest of opacity is allowed for the tail of the fade, but touches must be off
    // altogether, as the next check demands.
    EXPECT_LT(Header().canvasHeaderPanel->alpha, 0.05f) << "it goes with the last screen";
    EXPECT_FALSE(Header().canvasHeaderPanel->interactable);
}

/// The badges and ribbons that are shown on the screens and the header, with where they are drawn.
std::vector<std::pair<std::string, Rect>> ShownMarks() {
    // Marks are recognised by the names of their nodes, "Badge" or "Tag". A mark under any other
    // name would escape the overlap check, so new ones have to use one of the two.
    std::vector<std::pair<std::string, Rect>> marks;
    for (UiRect* rect : MenuCanvas(Menus()).GetAllInChildren<UiRect>()) {
        Node& node = rect->GetNode();
        if (node.name != "Badge" && node.name != "Tag") continue;
        const Text* label = node.GetInChildren<Text>();
        // The text serves to name the mark in a failure message; a mark without text goes by its
        // node's name. The rectangle is the one drawn on screen, so marks from different parents
        // can be compared.
        marks.emplace_back(label ? label->GetText() : node.name, DrawnScreenRect(node));
    }
    return marks;
}

// The parameter is the screen size in pixels, as width and height; the values are given further
// down.
class HubMarks : public testing::TestWithParam<Vec2i> {};

TEST_P(HubMarks, TheShopTileSaysOnARibbonWhenThereIsNewStuffToBuyAndNoMarkCoversAnother) {
    GameDriver game(WithMenusAt(GetParam()));
    PassTheGate(game);
    OpenHub(game);
    game.RunSeconds(1);
    const auto& shop = HubButton<MenuButtonShop>();
    // A premise, not the subject: without something to buy, the ribbon would rightly be missing
    // and the checks after it would mean nothing.
    ASSERT_TRUE(PlayerAccount::Instance()->CanPurchaseAnyItemWithCashVirtualCurrency({}))
        << "a new player's cash buys something";
    EXPECT_TRUE(shop.panelSlidingText->IsActive());
    EXPECT_TRUE(game.Shows(MenuButtonShop::kNewStuff));
    EXPECT_TRUE(shop.imageAvailable->IsActive());

    const auto marks = ShownMarks();
    EXPECT_GE(marks.size(), 4u) << "the shop's two, the header's and the leagues' prizes";
    // Starting the second index at i + 1 compares each pair once and no mark with itself; four
    // marks make 3 + 2 + 1 = 6 pairs.
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            EXPECT_TRUE(marks[i].second.Intersection(marks[j].second).IsEmpty())
                << marks[i].first << " and " << marks[j].first;
        }
    }
}

// Shares one set of screen sizes between the test of the daily games' prices and the test of the
// header's words.
class HubLabels : public testing::TestWithParam<Vec2i> {};

TEST_P(HubLabels, TheDailyGamesSayInFullWhichCoinsAreTheFeeAndWhichThePrize) {
    GameDriver game(WithMenusAt(GetParam()));
    PassTheGate(game);
    OpenHub(game);
    auto& dailyGames = HubButton<MenuButtonDailyGame>();
    // A reference to the account's own holder rather than a copy, so the wait below notices the
    // collections when they arrive. It is tested for being set before it is tested for being
    // empty.
    auto& held = PlayerAccount::Instance()->titleData.EventCollections;
    ASSERT_TRUE(game.RunUntil([&] { return held && !held->empty(); }));
    // Refreshes the card now that the events are there, instead of waiting for its own next
    // refresh. The frames after it let the new cards be laid out before any text is measured.
    dailyGames.OnUpdate();
    game.RunFrames(2);
    const std::vector<PanelDailyGame*> cards =
        dailyGames.GetNode().GetAllInChildren<PanelDailyGame>();
    ASSERT_FALSE(cards.empty());
    const PanelDailyGame& shown = *cards.front();
    // Gathers four labels, the word and the amount of the fee and the same two of the prize, to
    // pick out their faults from those of the whole screen.
    std::vector<const Text*> pills;
    for (const PanelPriceInfo* price :
         {shown.panelPriceInfoFee.Get(), shown.panelPriceInfoPrize.Get()}) {
        EXPECT_TRUE(price->labelText->GetNode().IsActive()) << price->labelText->GetText();
        pills.insert(pills.end(), {price->labelText.Get(), price->labelPrice.Get()});
    }
    EXPECT_EQ(shown.panelPriceInfoFee->labelText->GetText(), "FEE");
    EXPECT_EQ(shown.panelPriceInfoPrize->labelText->GetText(), "PRIZE");
    for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
        // A fault is matched by its text, not by its label, so a faulty text elsewhere that reads
        // the same as one of the four counts as well.
        const bool onAPill = std::ranges::any_of(
            pills, [&](const Text* label) { return label->GetText() == fault.text; });
        EXPECT_FALSE(onAPill) << Describe(fault);
    }
}

// Pairs a header button with the word it has to show. The word is only a view, so it must refer to
// text that outlives the pair, such as the literals used below.
struct Labelled {
    Handle<Button> button;
    std::string_view word;
};

/// What is wrong with the words of the header as they stand: a button shown without its word
/// under it, a word that does not read, or two texts that stand on each other.
std::string FaultsOfTheHeaderWords(const std::vector<Labelled>& buttons) {
    // Each fault adds a line and the search goes on, so comparing the result with "" shows all of
    // them in one failure. An empty result means that the words are in order.
    std::string faults;
    for (const auto& [button, word] : buttons) {
        if (!button->GetNode().IsActive()) {
            faults += fmt::format("\n  {} is not shown", button->GetNode().name);
            continue;
        }
        const auto texts = button->GetNode().GetAllInChildren<Text>();
        // The word must match exactly and its label must be active. A button may hold several
        // labels, for instance a countdown or a note in place of the word, and a hidden one does
        // not count.
        const auto said = std::ranges::find_if(texts, [&](const Text* text) {
            return text->GetText() == word && text->GetNode().IsActive();
        });
        if (said == texts.end()) {
            faults += fmt::format("\n  {} does not say {}", button->GetNode().name, word);
            continue;
        }
        // Tries what a touch in the middle of the word would hit. Hitting a child of the button is
        // fine; hitting nothing, or something laid over it, is not.
        const Node* touched = HitTestCanvases(UiRect::Of((*said)->GetNode()).ScreenRect().Center());
        if (!touched || !touched->IsWithin(button->GetNode())) {
            faults += fmt::format("\n  a finger on {} misses its button", word);
        }
    }
    for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
        // The search for faults covers the whole screen, so the path limits it to the header; what
        // the hub's own cards get wrong is left to other tests.
        if (fault.path.starts_with("Canvas/MenuHeader/")) faults += "\n  " + Describe(fault);
    }
    std::vector<ShownText> shown = FindShownTexts();
    std::erase_if(shown, [](const ShownText& text) {
        return !PathOf(*text.text).starts_with("Canvas/MenuHeader/");
    });
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            // The rectangles of the drawn letters are compared, not those of the labels, so two
            // labels may overlap as long as their words stay apart.
            if (shown[i].glyphs.Intersection(shown[j].glyphs).IsEmpty()) continue;
            faults += fmt::format("\n  {} stands on {}", shown[i].text->GetText(),
                                  shown[j].text->GetText());
        }
    }
    return faults;
}

// In the first hour, with a timed offer and the shop waiting for the tutorial; then with an offer
// that has no countdown and the shop open; then with the rankings in the offer's place.
TEST_P(HubLabels, EveryButtonOfTheHeaderSaysWhereItLeadsInWordsThatReadClearOfEachOther) {
    GameDriver game(WithMenusAt(GetParam()));
    PassTheGate(game);
    OpenHub(game);
    game.RunSeconds(1);
    MenuHeader& header = Header();
    // These six are expected in all three states; each state adds its own buttons to a copy of the
    // list.
    const std::vector<Labelled> always{
        {header.buttonProfile, "PROFILE"}, {header.buttonMessages, "MESSAGES"},
        {header.buttonWheel, "WHEEL"},     {header.buttonVideo, "VIDEO"},
        {header.buttonFriends, "FRIENDS"}, {header.buttonOptions, "SETTINGS"}};
    // The two premises of the first state, an offer with a countdown and a locked shop. If either
    // did not hold, the checks of the words would be about another state.
    ASSERT_TRUE(header.labelOfferTimeLeft->GetNode().IsActive());
    ASSERT_TRUE(header.labelShopLocked->GetNode().IsActive());
    EXPECT_FALSE(header.labelOffer->GetNode().IsActive()) << "the countdown stands there";
    EXPECT_FALSE(header.labelShop->GetNode().IsActive()) << "the note stands there";
    std::vector<Labelled> timed = always;
    timed.push_back({header.buttonOffer, "OFFER"});
    EXPECT_EQ(FaultsOfTheHeaderWords(timed), "");
    // The timed offer's word reads just before its countdown, on the same line.
    const std::vector<ShownText> texts = FindShownTexts();
    // A label that is not among the shown texts gives an empty rectangle instead of reading past
    // the end of the list, and the two assertions below then report it.
    const auto glyphsOf = [&](const Text* text) {
        const auto shown = std::ranges::find(texts, text, &ShownText::text);
        return shown == texts.end() ? Rect{} : shown->glyphs;
    };
    const Rect word = glyphsOf(header.labelOfferBeforeTime.Get());
    const Rect countdown = glyphsOf(header.labelOfferTimeLeft.Get());
    ASSERT_FALSE(word.IsEmpty());
    ASSERT_FALSE(countdown.IsEmpty());
    EXPECT_LT(word.max.x, countdown.min.x);
    // If the word ended at x = 100, the countdown would have to begin after 100 and before 120.
    // The centres may differ by less than 3 in height, as the two can have letters of different
    // size.
    EXPECT_LT(countdown.min.x - word.max.x, 20) << "beside it, not apart";
    EXPECT_NEAR(word.Center().y, countdown.Center().y, 3);

    GameEngineOfferItem* offer = PlayerAccount::Instance()->activeOffer;
    ASSERT_TRUE(offer);
    // Changes the offer the account really holds, so the next opening of the hub shows it without
    // its countdown.
    offer->hideButtonTimer = true;
    // Playing the tutorial is replaced by granting its reward. The grant takes effect only after a
    // while, so the test waits for the item to be unlocked before it opens the hub again.
    PlayerAccount::Instance()->GrantItem(*Menus().rewardPlayedTutorial, {}, {});
    ASSERT_TRUE(game.RunUntil([] { return Menus().rewardPlayedTutorial->unlocked(); }));
    OpenHub(game);
    game.RunSeconds(1);
    std::vector<Labelled> opened = always;
    opened.insert(opened.end(), {{header.buttonOffer, "OFFER"}, {header.buttonShop, "SHOP"}});
    EXPECT_EQ(FaultsOfTheHeaderWords(opened), "");

    // Calls the header's handler directly, which puts the rankings where the offer stood. The shop
    // stays open from the step before, so it remains in the list.
    header.OnPredefinedOfferChanged(0);
    game.RunFrames(2);
    std::vector<Labelled> ranked = always;
    ranked.insert(ranked.end(),
                  {{header.buttonLeaderboards, "RANKINGS"}, {header.buttonShop, "SHOP"}});
    EXPECT_EQ(FaultsOfTheHeaderWords(ranked), "");
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, HubLabels,
                         testing::Values(Vec2i{1136, 640}, Vec2i{960, 720}, Vec2i{1680, 720}),
                         [](const auto& info) {
                             // Names each run after its size, as in "1136x640". Such names may
                             // hold only letters, digits and underscores and must differ within
                             // the suite, which is why an "x" joins the numbers.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

// Each parameterised suite needs its own instantiation. The prefix may be used twice because the
// name of the suite follows it.
INSTANTIATE_TEST_SUITE_P(OnEveryScreen, HubMarks,
                         testing::Values(Vec2i{1136, 640}, Vec2i{960, 720}, Vec2i{1680, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

// An arrow alone does not say where it leads: its word stands under it, whole, clear of the arrow
// and of every other text, and leads where it says.
TEST(Hub, TheBackButtonSaysThatItLeadsToTheTitleAtEveryScreenShape) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    OpenHub(game);
    Node& back = *Hub().GetNode().FindDescendant("ButtonBack");
    const auto& button = *back.Get<theme::PushButton>();
    ASSERT_TRUE(button.label && button.icon);
    // One running game is resized instead of started anew, so the open hub has to lay itself out
    // again for each shape, from 4:3 to wider than two to one.
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1680, 720)}) {
        const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
        game.Resize(size);
        game.RunSeconds(0.6f);
        const std::vector<ShownText> texts = FindShownTexts();
        // Looks for the label itself rather than its text, so the same word elsewhere on the
        // screen cannot pass for it.
        const auto word = std::ranges::find(texts, button.label.Get(), &ShownText::text);
        ASSERT_NE(word, texts.end()) << shape;
        EXPECT_EQ(word->text->GetText(), MenuGameMode::kBackCaption);
        const Rect arrow = DrawnScreenRect(button.icon->GetNode());
        const Rect face = DrawnScreenRect(back);
        // With upright rectangles, having the lowest and the highest corner inside means that the
        // whole word is inside.
        EXPECT_TRUE(face.Contains(word->glyphs.min) && face.Contains(word->glyphs.max)) << shape;
        // The y axis points up, so the word's upper edge has to lie below the arrow's lower edge.
        EXPECT_LT(word->glyphs.max.y, arrow.min.y) << shape << ": under the arrow";
        for (const ShownText& other : texts) {
            if (other.text == word->text) continue;
            EXPECT_TRUE(word->glyphs.Intersection(other.glyphs).IsEmpty())
                << shape << ": over " << other.text->GetText();
        }
        for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
            EXPECT_NE(fault.text, MenuGameMode::kBackCaption) << shape << ": " << Describe(fault);
        }
    }
    // The tap goes to the caption, not the arrow, and at the last size of the loop. Reaching the
    // main menu proves that the word belongs to the button.
    game.Tap(MenuGameMode::kBackCaption);
    EXPECT_TRUE(game.RunUntil([] { return Menus().menuMain->IsInteractable(); }));
}

TEST(Hub, AWatchedVideoPaysTheRewardOfTheRankWithFlyingCoins) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    OpenHub(game);
    auto& freeCoins = HubButton<MenuButtonFreeCoins>();
    // The balance is noted first because the check is on the gain: the reward must be exactly the
    // 30 coins that the card promises in the online test.
    const int coins = PlayerAccount::Instance()->userProfile.coins();
    // Reports the video as watched without playing one. The coins set off at once, while the
    // balance follows later, hence the wait.
    freeCoins.OnVideoWatched();
    EXPECT_TRUE(freeCoins.coinMover->IsActive());
    ASSERT_TRUE(game.RunUntil(
        [&] { return PlayerAccount::Instance()->userProfile.coins() == coins + 30; }));
    game.RunSeconds(0.5f);
    EXPECT_EQ(Header().labelCoins->GetText(), std::to_string(coins + 30));

    // Closing the hub takes the coins in the air away.
    Menus().ShowMenu(Menus().menuMain.Get());
    game.RunSeconds(1);
    EXPECT_FALSE(freeCoins.coinMover->IsActive());
}

TEST(Hub, ByKeyboardTheFocusStartsOnAButtonThatIsThereAndEscapeLeads) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    OpenHub(game);
    // Nothing was focused by hand, so the first arrow key has to choose the starting point.
    game.Press(Key::Right);
    game.RunFrames(2);
    // A focus on a hidden button would leave a keyboard player without a visible mark, so the node
    // must be active as well as part of the hub.
    const Node* focused = GameEngineInput::Instance()->selectedObject();
    ASSERT_TRUE(focused && focused->IsActive());
    EXPECT_TRUE(focused->IsWithin(Hub().GetNode())) << focused->name;
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuMain->IsInteractable(); }));
}

TEST(Hub, ArrowsLeadToTheButtonThatStandsInThatDirection) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    OpenHub(game);
    MenuButton& quickGame = HubButton<MenuButtonQuickGame>();
    MenuButton& leagues = HubButton<MenuButtonLeagues>();
    MenuButton& worldCup = HubButton<MenuButtonWorldCup>();
    MenuButton& dailyGames = HubButton<MenuButtonDailyGame>();
    MenuButton& freeCoins = HubButton<MenuButtonFreeCoins>();
    MenuButton& hallOfFame = HubButton<MenuButtonHallOfFame>();
    MenuButton& training = HubButton<MenuButtonTutorial>();
    MenuButton& shop = HubButton<MenuButtonShop>();
    MenuButton& teamEditor = HubButton<MenuButtonTeamEditor>();
    MenuButton& ranking = HubButton<MenuButtonRanking>();
    // Holds references, as the table is about the cards themselves and not about copies of them.
    struct Case {
        MenuButton& from;
        Key key;
        MenuButton& to;
    };
    // The team editor and the shop lie under the quick game's card, the hall of fame under the
    // daily games', and the ranking under the leagues'.
    for (const Case& c : {Case{teamEditor, Key::Up, quickGame},
                          {shop, Key::Up, quickGame},
                          {hallOfFame, Key::Up, dailyGames},
                          {ranking, Key::Up, leagues},
                          {training, Key::Up, freeCoins},
                          {leagues, Key::Up, worldCup},
                          {dailyGames, Key::Up, HubButton<MenuButtonSeasons>()},
                          {freeCoins, Key::Left, leagues},
                          {teamEditor, Key::Right, shop},
                          {shop, Key::Right, hallOfFame},
                          {hallOfFame, Key::Right, ranking},
                          {ranking, Key::Right, training},
                          {quickGame, Key::Down, teamEditor}}) {
        // Sets the focus afresh for each case, so one wrong step does not spoil the next. The way
        // back need not mirror the way there: the team editor and the shop both lead up to the
        // quick game, which leads down to the team editor.
        Selection::Get().Select(&c.from.button->GetNode());
        game.Press(c.key);
        game.RunFrames(2);
        const Node* focused = Selection::Get().Selected();
        // The focus rests on the button inside the card, not on the card's own node, so that is
        // the node compared.
        EXPECT_EQ(focused, &c.to.button->GetNode())
            << c.from.GetNode().name << " then key " << static_cast<int>(c.key) << " reaches "
            << (focused ? focused->name : "nothing");
    }
}

TEST(Hub, AfterTheTutorialMatchTheMenusComeBackToTheHubUnderItsHeader) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    LetTheDailySpinGo(game);
    // The screen to come back to is named before the scene is loaded, since the new menus read it
    // when they start.
    GameProfile::Instance()->returnToMenuAfterGame = "MenuGameMode";
    // Replaces the menus with new ones, so a reference to a screen taken before this would no
    // longer hold. The checks below look the screens up again.
    Engine::Get<SceneLoader>().Load("Menu");
    game.RunFrames(2);
    ASSERT_TRUE(game.RunUntil([] { return CanTap("COLLECT"); })) << "the welcome gift";
    DismissPopups(game);
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
    EXPECT_FALSE(Menus().menuMain->GetNode().IsActiveSelf());
    EXPECT_FALSE(game.Shows("PRIVACY POLICY"));
    game.RunSeconds(1);
    EXPECT_EQ(Header().canvasHeaderPanel->alpha, 1);
    EXPECT_TRUE(Header().canvasHeaderPanel->interactable);
    // The name is used up by the return; left in place, it would lead a later start of the menus
    // to the hub as well.
    EXPECT_EQ(GameProfile::Instance()->returnToMenuAfterGame, "");
}

TEST(Hub, TheLeaguesCardTurnsItsEmblemsWhileOpenAndATapOnItStillSelectsTheLeagues) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    // Leaves the hub before the card is changed, so that its next opening begins with the new
    // target in place.
    Menus().ShowMenu(Menus().menuMain.Get());
    game.RunSeconds(0.5f);
    auto& leagues = HubButton<MenuButtonLeagues>();
    // A stand-in for the league screen, which this scene does not have.
    leagues.menuToOpen = Menus().menuHallOfFame.Get();
    leagues.screenMissing = false;
    OpenHub(game);
    ASSERT_TRUE(leagues.GetNode().IsActive());
    ASSERT_GT(leagues.scrollView->pages(), 1);
    EXPECT_EQ(leagues.scrollView->selectedPage, 0);
    // Half a second more than one interval is enough for the first turn, while the second is not
    // yet due.
    game.RunSeconds(leagues.scrollTime + 0.5f);
    EXPECT_EQ(leagues.scrollView->selectedPage, 1);
    EXPECT_EQ(leagues.lastSelectedPage, 1);

    game.Tap("LEAGUES");
    ASSERT_TRUE(game.RunUntil([] { return Menus().menuHallOfFame->IsInteractable(); }));
    const GameProfile& profile = *GameProfile::Instance();
    EXPECT_EQ(profile.selectedGameModeDefinition, profile.GetGameModeDefinition(GameMode::League));
    // Two whole intervals would turn the emblems twice if the closed hub still counted the time.
    game.RunSeconds(leagues.scrollTime * 2);
    EXPECT_EQ(leagues.lastSelectedPage, 1) << "it rests while the hub is closed";
    OpenHub(game);
    // Page 1 was the last one shown, so the next is 2. That takes at least three pages; with two,
    // the turn would lead back to 0.
    EXPECT_EQ(leagues.scrollView->selectedPage, 2) << "and goes on from there";
}

TEST(Hub, TheHeaderCountsDownTheWeeklyTournamentAndAsksAgainOnceItHasEnded) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    PlayerAccountTitleData& titleData = PlayerAccount::Instance()->titleData;
    PlayerAccountTitleDataTournamentsConfiguration tournaments;
    tournaments.WeeklyTournament.emplace().ShortName = "WEEKLY";
    // The statistic's name ties the tournament to its leaderboard: the cached reset time below is
    // stored under the same key.
    tournaments.WeeklyTournament->StatisticName = "TournamentWeekly";
    tournaments.DailyTournament.emplace().ShortName = "DAILY";
    // Both tournaments ask for a place in the header, and the weekly one is expected to get it.
    tournaments.WeeklyTournament->ShowInHeader = tournaments.DailyTournament->ShowInHeader = true;
    const UtcTime now = Engine::Get<Clock>().UtcNow();
    // Opening the hub takes some of this time, so only the beginning "1d,02:0" is compared later.
    // It holds for the first 3 minutes and 4 seconds, until the hours fall to 01.
    tournaments.WeeklyTournament->resetTime = now + 24h + 2h + 3min + 4s;
    titleData.Tournaments = tournaments;
    OpenHub(game);
    ASSERT_TRUE(Header().panelTournaments->IsActiveSelf());
    EXPECT_EQ(Header().labelTournamentName->GetText(), "WEEKLY");
    EXPECT_TRUE(Header().labelResetTime->GetText().starts_with("1d,02:0"))
        << Header().labelResetTime->GetText();

    // The leaderboard knows the next reset already.
    const UtcTime next = Engine::Get<Clock>().UtcNow() + 5h;
    // The answer is stored before the old time is made to run out, so it is there as soon as the
    // header asks for it.
    PlayerAccount::Instance()->leaderboardCacheResetTime["TournamentWeekly"] = next;
    titleData.Tournaments->WeeklyTournament->resetTime = Engine::Get<Clock>().UtcNow() - 1s;
    EXPECT_TRUE(game.RunUntil([&] {
        return titleData.Tournaments->WeeklyTournament->resetTime == next;
    })) << "the new reset time is asked for";
    game.RunSeconds(0.6f);
    EXPECT_TRUE(Header().panelTournaments->IsActiveSelf());
    // Just under five hours remain, which reads "04:59:" for the first minute and has no day part.
    // The seconds are left out because the wait before it can vary.
    EXPECT_TRUE(Header().labelResetTime->GetText().starts_with("04:59:"))
        << Header().labelResetTime->GetText();
}

TEST(Hub, TheHeaderCutsNoTextWithEveryButtonShownAtEveryScreenShape) {
    // Declared before the driver, which takes its options, so it is destroyed after it. The
    // account is rich so that the header has long numbers to fit.
    RichPlayer rich({{"CN", 120'000}, {"CA", 9'000}});
    GameDriver game(rich.options);
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    MenuHeader& header = Header();
    for (const Vec2i& size : {Vec2i(960, 720), Vec2i(1136, 640), Vec2i(1512, 648)}) {
        SCOPED_TRACE("at " + std::to_string(size.x) + "x" + std::to_string(size.y));
        game.Resize(size);
        game.RunSeconds(0.6f);
        for (const Handle<Button>& tool :
             {header.buttonMessages, header.buttonWheel, header.buttonVideo, header.buttonFriends,
              header.buttonShop, header.buttonProfile}) {
            // The header has to be at its fullest, or a text could fit merely because a neighbour
            // is missing.
            ASSERT_TRUE(tool->GetNode().IsActive()) << tool->GetNode().name << " is shown";
        }
        ASSERT_TRUE(header.panelTournaments->IsActive());
        // The widest name a guest can be given.
        header.labelUserName->SetText("Guest_DDDDDDDDDD");
        game.RunFrames(2);
        for (Text* text : header.GetNode().GetAllInChildren<Text>()) {
            const TextLayout& layout = text->Layout();
            // An empty label cannot be cut, and asking for its last character would not be valid.
            if (layout.characters.empty()) continue;
            // Half a unit is allowed for rounding. A text that is too long shows up either as
            // wider than its label or, if it has been shortened to fit, by the ellipsis at its
            // end, which the next check looks for.
            EXPECT_LE(layout.size.x, text->GetRect().Width() + 0.5f) << text->GetText();
            EXPECT_NE(layout.characters.back().character.code, U'…') << text->GetText();
        }
    }
}

TEST(Hub, TheGreyShopButtonOfTheHeaderSaysItOpensAfterTheTutorialWithoutCoveringOtherText) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    MenuHeader& header = Header();
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1680, 720)}) {
        const std::string shape = std::to_string(size.x) + "x" + std::to_string(size.y);
        game.Resize(size);
        game.RunSeconds(0.6f);
        ASSERT_FALSE(header.buttonShop->IsInteractable()) << shape;
        ASSERT_TRUE(header.labelShopLocked->GetNode().IsActive()) << shape;
        const std::vector<ShownText> texts = FindShownTexts();
        // Searches by label among the texts that are shown; an active label that is not readable
        // there would be missing and fail the next assertion.
        const auto note = std::ranges::find(texts, header.labelShopLocked.Get(), &ShownText::text);
        ASSERT_NE(note, texts.end()) << shape << ": the note is read in full colour";
        for (const ShownText& other : texts) {
            if (other.text == note->text) continue;
            EXPECT_TRUE(note->glyphs.Intersection(other.glyphs).IsEmpty())
                << shape << ": over " << other.text->GetText();
        }
    }

    // Unlocks the shop as the end of the tutorial would. The same header must then drop the note
    // and let its button be used once the hub is opened again.
    PlayerAccount::Instance()->GrantItem(*Menus().rewardPlayedTutorial, {}, {});
    ASSERT_TRUE(game.RunUntil([] { return Menus().rewardPlayedTutorial->unlocked(); }));
    OpenHub(game);
    game.RunSeconds(1);
    EXPECT_TRUE(header.buttonShop->IsInteractable());
    EXPECT_FALSE(header.labelShopLocked->GetNode().IsActive()) << "nothing left to explain";
}

// A round of events that has ended offers no games until the next round comes, however often the
// hub refreshes, and the daily-event screen still learns that it has just ended.
TEST(Hub, DailyGamesOfAnEndedRoundStayOffTheCardsOnEveryRefresh) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    OpenHub(game);
    auto& dailyGames = HubButton<MenuButtonDailyGame>();
    ASSERT_TRUE(dailyGames.labelWaiting);
    auto& held = PlayerAccount::Instance()->titleData.EventCollections;
    ASSERT_TRUE(game.RunUntil([&] { return held && !held->empty(); }));
    dailyGames.OnUpdate();
    // Games have to be on offer first, otherwise the waiting label after the change would prove
    // nothing.
    ASSERT_FALSE(dailyGames.labelWaiting->IsActiveSelf()) << "the content has games of the day";
    // Refers to the account's own collections, so moving their reset a second into the past below
    // reaches the card at its next refresh.
    auto& collections = *held;
    const UtcTime past = Engine::Get<Clock>().UtcNow() - std::chrono::seconds(1);
    for (EventCollection& collection : collections) collection.ResetNext = past;
    // The second refresh matters as much as the first: it must not take the ended round for a
    // fresh one and bring its games back.
    for (int refresh = 1; refresh <= 2; ++refresh) {
        dailyGames.OnUpdate();
        EXPECT_TRUE(dailyGames.labelWaiting->IsActiveSelf()) << "refresh " << refresh;
    }
    // Asked after both refreshes, so neither of them may have used the expiry up.
    EXPECT_TRUE(collections.front().HasJustExpired());
}

// Other players' results run along the foot of the daily games while there are games to play,
// and give way to the waiting label when there are none.
TEST(Hub, DailyGamesRunTheTickerUnderTheirCardsAndNoneWithoutGames) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    OpenHub(game);
    auto& dailyGames = HubButton<MenuButtonDailyGame>();
    ASSERT_TRUE(dailyGames.panelTicker && dailyGames.activityLabel);
    auto& held = PlayerAccount::Instance()->titleData.EventCollections;
    ASSERT_TRUE(game.RunUntil([&] { return held && !held->empty(); }));
    dailyGames.OnUpdate();
    ASSERT_FALSE(dailyGames.labelWaiting->IsActiveSelf());
    ASSERT_TRUE(dailyGames.panelTicker->IsActive());
    Text& line = *dailyGames.activityLabel->labelText;
    // A copy, because the label's text changes with the next refresh and is compared with this
    // one.
    const std::string text = line.GetText();
    // The gap stands between two results, so finding one means that there are at least two.
    EXPECT_NE(text.find(ActivityTicker::kGap), std::string::npos) << "several results: " << text;
    // It runs from right to left inside the card, which cuts it off at the card's edges.
    const float start = UiRect::Of(line.GetNode()).AnchoredPosition().x;
    game.RunSeconds(0.5f);
    // Moving left makes x smaller. Half a second is short enough for the line not to have run
    // through and begun again from the right.
    EXPECT_LT(UiRect::Of(line.GetNode()).AnchoredPosition().x, start);
    const Rect strip = UiRect::Of(*dailyGames.panelTicker).ScreenRect();
    const Rect card = UiRect::Of(dailyGames.GetNode()).ScreenRect();
    EXPECT_GE(strip.min.x, card.min.x);
    EXPECT_LE(strip.max.x, card.max.x);
    // Without the clipper, the moving line would be drawn beyond the edges of the card.
    EXPECT_NE(dailyGames.activityLabel->GetNode().Get<Clipper>(), nullptr);
    // Only its ends are cut: its letters stand inside the band, from the tails of a "g" or a "_"
    // to the tops of the capitals, with room to spare on either side.
    const TextLayout& letters = line.Layout();
    ASSERT_FALSE(letters.characters.empty());
    const Mat4& pose = line.GetNode().WorldMatrix();
    const Vec2 pen = letters.characters.front().pen;
    const float size = letters.fontSize;
    // The pen stands on the baseline, and the letters are taken to reach 0.3 of the font size
    // below it and 0.8 above. At size 20 that is from 6 below to 16 above. The matrix carries both
    // points to where the strip was measured.
    const float bottom = (pose * Vec4(pen.x, pen.y - 0.3f * size, 0, 1)).y;
    const float top = (pose * Vec4(pen.x, pen.y + 0.8f * size, 0, 1)).y;
    EXPECT_GE(bottom, strip.min.y) << "the tails";
    EXPECT_LE(top, strip.max.y) << "the capitals";
    // A refresh brings new names.
    dailyGames.OnUpdate();
    EXPECT_NE(line.GetText(), text);

    for (EventCollection& collection : *held) {
        // The rule goes to each collection, since a single one left open would still have games to
        // show.
        collection.LockRules.push_back({"Generic", "Disable", "True", 0});
    }
    dailyGames.OnUpdate();
    EXPECT_TRUE(dailyGames.labelWaiting->IsActiveSelf());
    EXPECT_FALSE(dailyGames.panelTicker->IsActiveSelf());
}

TEST(Hub, OfflineExplainsWhatIsMissingAndLocksAllButTheQuickGameAndTraining) {
    // With no server to reach, the menus have to take the offline path.
    GameDriver game(WithMenus(kNowhere));
    PlayOffline(game);

    Menus().ShowMenu(Menus().menuGameMode.Get());
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows(MenuGameMode::kOfflineHeader); }));
    EXPECT_TRUE(game.Shows("Only Quick Game and Tutorial is available"));
    game.Tap("PLAY OFFLINE");
    ASSERT_TRUE(game.RunUntil([&] { return !game.Shows(MenuGameMode::kOfflineHeader); }));
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));

    EXPECT_EQ(Header().labelUserName->GetText(), "OFFLINE");
    // The top of the header is dimmed rather than hidden. The tolerance is there because 0.3 has
    // no exact binary form.
    EXPECT_NEAR(Header().canvasHeaderPanelTop->alpha, 0.3f, 1e-4f);
    for (const Handle<MenuButton>& button : Hub().menuButtons) {
        const bool open = dynamic_cast<MenuButtonQuickGame*>(button.Get()) ||
                          dynamic_cast<MenuButtonTutorial*>(button.Get());
        // A card whose screen is missing has its own reason to be locked, so it tells nothing
        // about being offline.
        if (button->screenMissing) continue;
        EXPECT_EQ(button->isEnabled, open) << button->GetNode().name;
        if (button->panelOffline) {
            // The offline panel must be the exact opposite of being open; cards without such a
            // panel are passed over.
            EXPECT_EQ(button->panelOffline->IsActiveSelf(), !open) << button->GetNode().name;
        }
    }
    const auto& hallOfFame = HubButton<MenuButtonHallOfFame>();
    EXPECT_FALSE(hallOfFame.isEnabled);
    // Being marked as locked is not enough: the canvas groups must really keep touches from the
    // card.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(hallOfFame.GetNode()));
    EXPECT_TRUE(HubButton<MenuButtonTutorial>().isEnabled);
    EXPECT_FALSE(HubButton<MenuButtonFreeCoins>().isEnabled);
    EXPECT_FALSE(game.Shows(MenuButtonShop::kNewStuff)) << "nothing can be bought offline";
}

TEST(Hub, OnlineBattleNeedsTheRankOfTitleData) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    OpenHub(game);
    auto& online = HubButton<MenuButtonOnline>();
    ASSERT_EQ(online.lockRank(), 2);
    PlayerAccountProfile& profile = PlayerAccount::Instance()->userProfile;
    GameProfile& gameProfile = *GameProfile::Instance();
    // Counts up to the smallest number of points that reaches rank 1, one below the needed 2. The
    // second search goes on from there to rank 2, so the test stands just below the limit and then
    // exactly on it, whatever the rank table holds.
    int xp = 0;
    while (gameProfile.rankDefinition.xpToRank(xp) < online.lockRank() - 1) ++xp;
    profile.userStatistics["XP"] = xp;

    online.OnClicked();
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ONLINE BATTLE MODE"); }));
    EXPECT_TRUE(game.Shows("You need at least Rank 2\nto play Online Battle Mode"));
    ASSERT_TRUE(game.RunUntil([] { return CanTap("OK"); }));
    // Escape closes the notice instead of a tap on OK, and the hub must be usable again
    // afterwards. The wait before it makes sure that the notice is ready for input.
    game.Press(Key::Escape);
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
    // A refused click must not leave the online mode selected, or the next match could start in
    // it.
    EXPECT_NE(gameProfile.selectedGameModeDefinition,
              gameProfile.GetGameModeDefinition(GameMode::Online));

    while (gameProfile.rankDefinition.xpToRank(xp) < online.lockRank()) ++xp;
    profile.userStatistics["XP"] = xp;
    online.OnClicked();
    ASSERT_TRUE(game.RunUntil([] { return FindMenu<MenuOnlineTeamSelect>()->IsInteractable(); }));
    EXPECT_EQ(gameProfile.selectedGameModeDefinition,
              gameProfile.GetGameModeDefinition(GameMode::Online));
}

TEST(Hub, AfterTheTutorialHandsOutTheJuniorPassOnceAndHoldsOtherPopupsTillThen) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    PlayerAccount& account = *PlayerAccount::Instance();
    GameEngineItemDefinition& played = *Menus().rewardPlayedTutorial;
    GameEngineItemDefinition& pass = *Menus().rewardTrainingTeams;
    account.GrantItem(played, {}, {});
    ASSERT_TRUE(game.RunUntil([&] { return played.unlocked(); }));
    // The pass must not come with the tutorial's reward itself; opening the hub is what hands it
    // out.
    ASSERT_FALSE(pass.unlocked());
    // Already refused before the hub opens, so no other reward can slip in ahead of the pass.
    EXPECT_FALSE(Hub().NotificationCanShow(NotificationType::Reward));

    OpenHub(game);
    ASSERT_TRUE(game.RunUntil([&] { return pass.unlocked(); }));
    // Counts the instances, as being unlocked would look the same with one pass or two.
    EXPECT_EQ(pass.instances.size(), 1u);
    EXPECT_FALSE(Hub().notificationsEnabled()) << "the pass has the stage to itself";

    // Leaves and comes back, so the hub opens once more with both items owned. The count must stay
    // at one, and other popups are allowed again.
    Menus().ShowMenu(Menus().menuMain.Get());
    game.RunSeconds(1);
    OpenHub(game);
    game.RunSeconds(1);
    EXPECT_EQ(pass.instances.size(), 1u) << "granted once";
    EXPECT_TRUE(Hub().notificationsEnabled());
}

}  // namespace
}  // namespace dravelin
