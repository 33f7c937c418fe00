/*
 * Drives the results screen that follows a match through a simulated game, and checks two of its
 * helper functions directly, along with the panel that shows a player. The screen tests share one
 * path: start a GameDriver, bring it to the hub, stage a result with ReturnFromMatch, run frames
 * until the headline appears, then read widgets, the profile and the recorded backend calls.
 * Profile, account, menus and input are reached through global instances, so whatever the screen
 * reads from them has to be set before ReturnFromMatch. Balances are compared as differences, so
 * they are read before the payout under test arrives.
 */
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/notifications/menu_notification_popup.h"
#include "economy/coins/coin_mover.h"
#include "economy/coins/panel_price_info.h"
#include "economy/offers/menu_offer_popup.h"
#include "economy/rewards/menu_reward_popup.h"
#include "framework/helpers/numbers.h"
#include "framework/input/input.h"
#include "menus/editor/menu_team_editor.h"
#include "menus/header/menu_header.h"
#include "menus/heard_sounds.h"
#include "menus/options/teach_hints.h"
#include "menus/result/menu_match_result.h"
#include "menus/staged_result.h"
#include "menus/widgets/rank_status.h"
#include "online/multiplayer_result.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/scene.h"
#include "support/backend_spy.h"
#include "support/text_check.h"
#include "ui/menu/menu_builder.h"
#include "ui/widgets/currency_label.h"

namespace dravelin {
namespace {

using Reason = MatchResult::MatchResultReason;
using namespace staged;

TEST(MatchResultOutcome, GoalsDecideUnlessSomebodyGaveUpAnOnlineBattle) {
    struct Case {
        int home, away;
        bool gaveUp, opponentGaveUp, online;
        Reason outcome;
    };
    // The last three rows separate the rules: 3:0 is lost online if this side gave up, 0:2 is won
    // online if the opponent did, and the same 0:2 stays a loss when the match was not online,
    // because there the goals decide.
    for (auto c : {Case{3, 1, false, false, false, Reason::Win},
                   {2, 2, false, false, false, Reason::Draw},
                   {0, 1, false, false, false, Reason::Lose},
                   {3, 0, true, false, true, Reason::Lose},
                   {0, 2, false, true, true, Reason::Win},
                   {0, 2, false, true, false, Reason::Lose}}) {
        MatchResult result;
        // The first element is not a goal count; home and away goals follow it in that order.
        result.score = {0, c.home, c.away};
        result.didGiveUp = c.gaveUp;
        result.didGiveUpRemote = c.opponentGaveUp;
        EXPECT_EQ(MenuMatchResult::Outcome(result, c.online), c.outcome)
            << c.home << ":" << c.away << (c.online ? " online" : "");
    }
}

TEST(MatchResultTopScorer, MostGoalsWithinTheSideAndTheEarliestSlotOnATie) {
    MatchResult result;
    // Both sides lie in one array, the first from slot 0 and the second from kPlayersPerTeam. For
    // these numbers to test a tie within one side, slot 7 must belong to the first side and slot
    // 11 to the second, so kPlayersPerTeam has to be from 8 to 11.
    result.playerResult[3].score = 2;
    result.playerResult[7].score = 2;
    result.playerResult[11].score = 5;
    // The arguments are the first slot and the number of slots to search. Addresses are compared
    // because slots 3 and 7 both hold 2 goals, so a comparison of scores could not tell which one
    // was returned.
    EXPECT_EQ(&MenuMatchResult::FindTopPlayer(result, 0, kPlayersPerTeam), &result.playerResult[3]);
    EXPECT_EQ(&MenuMatchResult::FindTopPlayer(result, kPlayersPerTeam, kPlayersPerTeam),
              &result.playerResult[11]);
    // Now the second side has no goals at all while slots 3 and 7 still hold 2 each, so the search
    // must also stay inside its own range.
    result.playerResult[11].score = 0;
    EXPECT_EQ(&MenuMatchResult::FindTopPlayer(result, kPlayersPerTeam, kPlayersPerTeam),
              &result.playerResult[kPlayersPerTeam])
        << "nobody scored: the first slot, which gets no card";
}

// Looks the menu up on each call and dereferences it at once, so the results menu must exist by
// then. The name hides staged::Result, which the tests below therefore write out in full.
MenuMatchResult& Result() { return *FindMenu<MenuMatchResult>(); }
// The fields of each FinishedMatch call recorded so far, oldest first. They pile up over all
// matches of one game, so tests that play several rounds read back() for the latest. Needs a game
// started with the spy.
std::vector<Json> Submissions() { return BackendSpy::Current().FieldsOf("FinishedMatch"); }

TEST(MatchResultScreen, AWinCountsThePrizeIntoTheHeaderAndSubmitsItOnce) {
    GameDriver game(WithMenusAndBackendSpy());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    HeardSounds sounds;
    ReturnFromMatch(game, {.home = 3, .away = 1, .homeScorer = 9});
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YOU WON THE MATCH"); }));
    EXPECT_TRUE(game.Shows("3:1"));
    EXPECT_TRUE(game.Shows("33 %"));
    EXPECT_TRUE(game.Shows("67 %"));
    EXPECT_EQ(GameProfile::Instance()->matchResults.matchResultReason, Reason::Win);

    MenuMatchResult& screen = Result();
    const int prize = screen.priceMoney;
    ASSERT_GT(prize, 0) << "a logged-in quick game has a prize";
    // Read while the prize is still to come: the sum further down holds only if neither the prize
    // nor the trophy coins are in this balance yet.
    const int before = PlayerAccount::Instance()->userProfile.coins();
    // The payout lasts 3 s. The test looks at 1.5 s, after the key press at 1.8 s, and again at
    // 3.5 s, when it must be over. Changing the length of the payout means moving these times with
    // it.
    game.RunSeconds(1.5f);
    EXPECT_FALSE(screen.buttonNext->IsInteractable()) << "not while the coins fly";
    EXPECT_EQ(GameEngineInput::Instance()->selectedObject(), &screen.buttonNext->GetNode())
        << "the focus waits on CONTINUE, not on a page's arrow";
    // Pressed in the middle of the payout: the locked button alone would not prove that the screen
    // cannot be left by another way.
    game.Press(Key::Escape);
    game.RunSeconds(0.3f);
    EXPECT_TRUE(screen.IsOpen()) << "nor by the back key";
    std::string shown = screen.panelPriceInfo->labelPrice->GetText();
    // The label groups its digits, and std::stoi stops at the first comma: "1,250" would be read
    // as 1. Without the commas it gives 1250.
    std::erase(shown, ',');
    const int left = std::stoi(shown);
    EXPECT_GT(left, 0);
    EXPECT_LT(left, prize) << "the prize counts down over 3 s";
    EXPECT_TRUE(sounds.Heard("ui/Coin")) << "the flying coins chink";
    EXPECT_TRUE(sounds.Heard("ui/Reward")) << "the win's sting";
    game.RunSeconds(1.7f);
    EXPECT_TRUE(screen.buttonNext->IsInteractable());
    EXPECT_EQ(GameEngineInput::Instance()->selectedObject(), &screen.buttonNext->GetNode())
        << "Enter goes on once the coins have landed";
    // The label that ran down during the flight ends on the full prize again, so the player can
    // still read what was won.
    EXPECT_EQ(screen.panelPriceInfo->labelPrice->GetText(), GroupedByThousands(prize));
    // The trophies of a first win with three goals pay coins too, and stand beside the prize, so
    // that the two add up to what the balance gained.
    const int balance = PlayerAccount::Instance()->userProfile.coins();
    const PanelPriceInfo& trophy = *screen.panelTrophyCoins;
    ASSERT_TRUE(trophy.GetNode().IsActive());
    EXPECT_EQ(trophy.labelText->GetText(), "TROPHIES");
    EXPECT_GT(trophy.price, 0);
    EXPECT_EQ(trophy.labelPrice->GetText(), GroupedByThousands(trophy.price));
    // With 100 coins before, a prize of 40 and trophies worth 10, the balance must be 150. A prize
    // paid twice or trophies left out would break the sum.
    EXPECT_EQ(balance, before + prize + trophy.price);
    if (const MenuHeader* header = FindMenu<MenuHeader>()) {
        EXPECT_EQ(header->labelCoins->GetText(), GroupedByThousands(balance));
    }

    // An ASSERT, since the lines below index the first element and must not run on an empty list.
    ASSERT_EQ(Submissions().size(), 1u);
    EXPECT_EQ(Submissions()[0]["PriceMoney"], prize);
    EXPECT_EQ(Submissions()[0]["Result"], static_cast<int>(Reason::Win));
    // The running total of won coins takes in the prize but not the trophy coins, unlike the
    // balance above.
    EXPECT_EQ(PlayerAccount::Instance()->userProfile.wonCoinsTotal(), prize);
    EXPECT_TRUE(game.Shows("3 GOALS")) << "the home scorer's card";
    EXPECT_TRUE(game.Shows("1 GOAL")) << "the away scorer's card";

    // Shown again, as after a visit to another screen: the same result, paid and sent once.
    auto& manager = *GameEngineMenuManager::menuManager();
    manager.ShowMenu(manager.menuMain.Get());
    game.RunSeconds(0.5f);
    // Clears what the first showing played, so that the check for the sting below hears the second
    // showing alone.
    sounds.Forget();
    manager.ShowMenu(&screen);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YOU WON THE MATCH"); }));
    // As long as the first payout needed, so a second one would have had time to run, send its
    // report and raise the total.
    game.RunSeconds(3.5f);
    EXPECT_FALSE(sounds.Heard("ui/Reward"));
    EXPECT_EQ(Submissions().size(), 1u);
    EXPECT_EQ(PlayerAccount::Instance()->userProfile.wonCoinsTotal(), prize);
    EXPECT_TRUE(screen.buttonNext->IsInteractable());
}

TEST(MatchResultScreen, OneButtonOpensGetPlayersUnderEveryPage) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    ReturnFromMatch(game, {.home = 3, .away = 1, .homeScorer = 9});
    // The away scorer's card is the sign that the pages are filled; searching for the unwanted
    // labels earlier could pass just because nothing was built yet.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("1 GOAL"); }));
    // Not on the scorers' cards either, which stand on pages beside the statistics.
    for (const char* other :
         {"PLAYERS", "NEW", "UPGRADE", "UPGRADE YOUR TEAM", "GET NEW PLAYERS"}) {
        EXPECT_TRUE(FindLabelled(other).empty()) << other;
    }
    EXPECT_EQ(FindLabelled("GET PLAYERS").size(), 1u);

    // That the label exists, as counted above, does not mean that a tap would reach it, so the
    // test waits until it can be tapped.
    ASSERT_TRUE(game.RunUntil([] { return CanTap("GET PLAYERS"); }, 600));
    game.Tap("GET PLAYERS");
    // The editor can be found before it has opened, which is why the next step polls IsOpen
    // instead of checking the pointer.
    auto* editor = FindMenu<MenuTeamEditor>();
    ASSERT_TRUE(game.RunUntil([&] { return editor->IsOpen(); }));
    EXPECT_EQ(editor->lastTab, MenuTeamEditor::Tab::ChangePlayers);
}

TEST(MatchResultScreen,
     AScorersShirtInHisTeamsColourStandsOppositeThePictureWhereTheCardHasTheWidth) {
    struct Case {
        GameMode mode;
        bool plate;
    };
    // A battle's players stand beside the pages and leave the card too narrow for the plate.
    for (const Case c : {Case{GameMode::QuickGame, true}, {GameMode::Online, false}}) {
        // A new game for each mode, so that the second match starts without the pages or the
        // profile state of the first.
        GameDriver game(WithMenus());
        PassTheGate(game);
        CollectTheWelcomeGifts(game);
        ReturnFromMatch(game, {.home = 2, .away = 1, .mode = c.mode});
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("2 GOALS"); }));
        int cards = 0;
        std::vector<Color> shirts;
        for (const Node* page : FindMenu<MenuMatchResult>()->panelContent->Children()) {
            const auto* card = page->Get<PanelResultsTopPlayer>();
            // The pages also hold the statistics, which have no scorer's card and are passed over.
            if (!card) continue;
            ++cards;
            // Plate and pill exclude each other: each card shows exactly one of the two, depending
            // on the width that the mode leaves it.
            EXPECT_EQ(card->panelShirt->IsActive(), c.plate) << static_cast<int>(c.mode);
            EXPECT_EQ(card->panelShirtPill->IsActive(), !c.plate) << static_cast<int>(c.mode);
            EXPECT_EQ(card->labelShirtNo->GetText(), card->labelPlayerNo->GetText());
            // Collected in both modes, so the shirt must have its team's colour even on a card
            // whose plate is hidden.
            shirts.push_back(card->imageShirt->GetColor());
        }
        EXPECT_EQ(cards, 2) << static_cast<int>(c.mode);
        // The winner's scorer first, in the colour of each one's team.
        const GameProfile& profile = *GameProfile::Instance();
        // ElementsAre checks the order too. Home wins 2:1, so the first team's colour has to come
        // before the second's.
        EXPECT_THAT(shirts, testing::ElementsAre(profile.selectedTeam1->teamColor,
                                                 profile.selectedTeam2->teamColor));
    }
}

TEST(MatchResultScreen, DrawsLossesAndGiveUpsPayNothingAndSubmitTheirOutcome) {
    GameDriver game(WithMenusAndBackendSpy());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    struct Case {
        int home, away;
        bool gaveUp;
        const char* shown;
        Reason outcome;
        const char* sting;
    };
    // All three rounds run in one game. The last one leads 2:0 and still counts as lost because
    // this side gave up, so it shares the sting of a real defeat but has a headline of its own.
    for (auto c : {Case{2, 2, false, "IT'S A DRAW", Reason::Draw, "ui/Notice"},
                   {0, 1, false, "YOU LOST THE MATCH", Reason::Lose, "crowd/Groan"},
                   {2, 0, true, "GAVE UP", Reason::Lose, "crowd/Groan"}}) {
        // Read anew in each round, so that each result is held against the balance it started
        // from.
        const int coins = PlayerAccount::Instance()->userProfile.coins();
        const HeardSounds sounds;
        ReturnFromMatch(game, {.home = c.home, .away = c.away, .gaveUp = c.gaveUp});
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(c.shown); })) << c.shown;
        // The report travels apart from the frames that draw the screen. Without this wait, back()
        // could still be the report of the round before.
        AwaitBackend(game);
        game.RunSeconds(0.5f);
        ASSERT_FALSE(Submissions().empty());
        EXPECT_EQ(Submissions().back()["PriceMoney"], 0) << c.shown;
        EXPECT_EQ(Submissions().back()["Result"], static_cast<int>(c.outcome)) << c.shown;
        EXPECT_EQ(GameProfile::Instance()->matchResults.matchResultReason, c.outcome);
        EXPECT_EQ(Result().panelPriceInfo->labelPrice->GetText(), "0") << c.shown;
        EXPECT_FALSE(Result().panelTrophyCoins->GetNode().IsActiveSelf()) << c.shown;
        EXPECT_EQ(PlayerAccount::Instance()->userProfile.coins(), coins) << c.shown;
        EXPECT_FALSE(sounds.Heard("ui/Coin")) << c.shown;
        EXPECT_TRUE(sounds.Heard(c.sting)) << c.shown;
        EXPECT_TRUE(Result().buttonNext->IsInteractable()) << c.shown;
    }
    // One report for each of the three rounds: a draw, a loss and a give-up are sent even though
    // they pay nothing.
    EXPECT_EQ(Submissions().size(), 3u);
}

// A match given up has no statistics to page through: its scorers are all that stands there, and
// with none, a line says why the middle is empty. Arrows stand only where they page something.
TEST(MatchResultScreen, AGiveUpShowsItsScorersOrSaysWhyNothingStandsThereAndArrowsPageSomething) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    struct Case {
        staged::Result match;
        int pages;
        bool note;
    };
    // A scorer's card takes one page for each side that scored, and the statistics take one unless
    // the match was given up: 0:0 given up makes 0 pages, 0:2 given up makes 1, and 2:1 played to
    // the end makes 1 + 2 = 3.
    for (const auto& c : {Case{{.home = 0, .away = 0, .gaveUp = true}, 0, true},
                          {{.home = 0, .away = 2, .gaveUp = true}, 1, false},
                          {{.home = 2, .away = 1}, 3, false}}) {
        const std::string what = fmt::format("{}:{}", c.match.home, c.match.away);
        ReturnFromMatch(game, c.match);
        ASSERT_TRUE(game.RunUntil([] { return Result().buttonNext->IsInteractable(); }, 600))
            << what;
        // A popup lying over the screen would take the tap points from the arrows and make them
        // look switched off.
        DismissPopups(game);
        game.RunSeconds(0.5f);
        EXPECT_EQ(Result().scrollView->pages(), c.pages) << what;
        EXPECT_EQ(Result().panelGaveUp->IsActive(), c.note) << what;
        if (c.note) {
            EXPECT_TRUE(game.Shows("You gave up, so the match counts as lost.")) << what;
        }
        for (const char* arrow : {"PreviousPage", "NextPage"}) {
            const auto arrows = FindLabelled(arrow);
            ASSERT_EQ(arrows.size(), 1u) << arrow;
            // Both arrows exist in every round, so their number says nothing. TapPoint yields a
            // value only when an arrow can really be tapped, which must be so from two pages on.
            EXPECT_EQ(TapPoint(*arrows.front()).has_value(), c.pages > 1) << what << " " << arrow;
        }
    }
}

// The score holds one goal for a shoot-out's winner, so a tie decided by kicks says so under it.
TEST(MatchResultScreen, AShootoutShowsItsKicksUnderTheScore) {
    GameDriver game(WithMenus());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    struct Case {
        staged::Result match;
        const char* outcome;
        const char* score;
        const char* shootout;
    };
    // The first row is a 1:1 that kicks decided 2:4, so the away side's extra goal makes it 1:2;
    // in the second, 5:4 in kicks turns 0:0 into 1:0. The last row has no shoot-out and comes
    // after two that had one, so a line left over from them would be noticed.
    for (const auto& c : {Case{{.home = 1, .away = 2, .shootoutHome = 2, .shootoutAway = 4},
                               "YOU LOST THE MATCH",
                               "1:2",
                               "SHOOT-OUT 2:4"},
                          {{.home = 1, .away = 0, .shootoutHome = 5, .shootoutAway = 4},
                           "YOU WON THE MATCH",
                           "1:0",
                           "SHOOT-OUT 5:4"},
                          {{.home = 0, .away = 1}, "YOU LOST THE MATCH", "0:1", nullptr}}) {
        ReturnFromMatch(game, c.match);
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(c.outcome); })) << c.score;
        EXPECT_TRUE(game.Shows(c.score));
        const Text& line = *Result().labelShootout;
        EXPECT_EQ(line.GetNode().IsActive(), c.shootout != nullptr) << c.score;
        if (c.shootout) {
            EXPECT_EQ(line.GetText(), c.shootout);
        }
        // Lets the round finish and clears its popups, so that the next match does not return into
        // a screen that is still busy.
        ASSERT_TRUE(game.RunUntil([] { return Result().buttonNext->IsInteractable(); }, 600));
        DismissPopups(game);
    }
}

// The welcome gift may arrive over the first result, a lost one. Its coins count up as its row
// fades in, so a frame of that reads as a smaller gift; what counts is where the count ends.
TEST(MatchResultScreen, AGiftOverALostFirstResultComesAloneAndPaysWhatItEndsOnShowing) {
    GameDriver game(WithMenusAndBackendSpy());
    // Unlike the other tests this one does not collect the welcome gifts first; the gift has to be
    // still open when the result comes up.
    PlayTheTutorialToTheHub(game);
    const int coins = PlayerAccount::Instance()->userProfile.coins();
    ReturnFromMatch(game, {.home = 0, .away = 3});
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YOU LOST THE MATCH"); }));

    const GameEngineMenuManager& menus = *GameEngineMenuManager::menuManager();
    // Adds up three booleans, so the sum runs from 0 to 3 and anything above 1 means that popups
    // lie over each other.
    const auto popupsOpen = [&menus] {
        return menus.menuRewardPopup->IsOpen() + menus.menuOfferPopup->IsOpen() +
               menus.menuNotificationPopup->IsOpen();
    };
    int most = 0;
    // The condition also keeps the highest number of open popups it has seen. That catches an
    // overlap that is gone again by the time the gift can be collected, which a single check at
    // the end would miss.
    ASSERT_TRUE(game.RunUntil([&] {
        most = std::max(most, popupsOpen());
        return CanTap("COLLECT") && game.Shows("500 Coins");
    }));
    EXPECT_EQ(most, 1);
    EXPECT_TRUE(game.Shows("WELCOME TO THE CLUB!"));
    EXPECT_EQ(Result().panelPriceInfo->labelPrice->GetText(), "0") << "a loss has no prize";
    game.Tap("COLLECT");
    ASSERT_TRUE(game.RunUntil([&] { return !menus.menuRewardPopup->IsOpen(); }));
    AwaitBackend(game);
    EXPECT_EQ(PlayerAccount::Instance()->userProfile.coins(), coins + 500);
    // A further second gives a popup that was waiting behind the gift the time to come up.
    game.RunSeconds(1);
    EXPECT_EQ(popupsOpen(), 0) << "the gift is paid, and nothing else comes over the result";
}

TEST(MatchResultScreen, OnceTheCoinsHaveLandedTheHeaderShowsWhatTheServerPaid) {
    GameDriver game(WithMenusAndBackendSpy());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    // The game takes an opponent's give-up for a win, but this battle was never paired on the
    // server, which therefore pays nothing for it.
    auto battle = std::make_shared<MultiplayerResult>();
    // Staged before the return from the match, because the screen takes the battle from the
    // profile as it opens.
    battle->reason = MultiplayerResult::Reason::GiveUpOpponent;
    battle->win = true;
    GameProfile::Instance()->multiplayerResult = battle;
    ReturnFromMatch(game, {.mode = GameMode::Online, .opponentGaveUp = true, .bet = 50});
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YOU WON THE MATCH"); }));
    // Without a prize on the screen the header would have nothing to count up, and the comparison
    // at the end would pass without testing anything.
    ASSERT_GT(Result().priceMoney, 0) << "the screen counts its prize into the header";
    ASSERT_TRUE(game.RunUntil([&] { return Result().buttonNext->IsInteractable(); }));
    const MenuHeader* header = FindMenu<MenuHeader>();
    ASSERT_NE(header, nullptr);
    // The expected value is the account's balance and not the old one plus the prize: a header
    // that kept its own count would stay too high by the prize.
    EXPECT_EQ(header->labelCoins->GetText(),
              GroupedByThousands(PlayerAccount::Instance()->userProfile.coins()));
}

TEST(MatchResultScreen, OfflineItShowsTheResultButPaysAndSendsNothing) {
    DriverOptions options = WithMenus("http://127.0.0.1:9");
    // The options are put together by hand to join an own backend address with the spy. With the
    // spy in place, the empty list at the end means that no report was sent, not that nobody was
    // listening.
    options.prepare = [] { BackendSpy::Install(); };
    GameDriver game(options);
    PlayOffline(game);

    ReturnFromMatch(game, {.home = 4, .away = 0}, /*paidFor=*/false);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YOU WON THE MATCH"); }));
    EXPECT_TRUE(game.Shows("GO ONLINE TO EARN PRIZE MONEY"));
    EXPECT_FALSE(Result().panelPriceInfo->GetNode().IsActiveSelf());
    // Half a second is far less than the 3 s of a payout, so the button can be ready here only if
    // no coins fly.
    game.RunSeconds(0.5f);
    EXPECT_TRUE(Result().buttonNext->IsInteractable()) << "nothing to wait for";
    EXPECT_TRUE(Submissions().empty());
}

TEST(MatchResultScreen, TheKeyboardContinuesToTheQuickGameOrWithoutItToTheHub) {
    GameDriver game(WithMenusAndBackendSpy());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    ReturnFromMatch(game, {.home = 0, .away = 0});
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("IT'S A DRAW"); }));
    // CONTINUE waits for the report. A draw has no coins to wait for, so half a second after the
    // backend is done the key must work.
    AwaitBackend(game);
    game.RunSeconds(0.5f);
    // By keyboard alone: once the result is sent the focus waits on CONTINUE, so one press goes on.
    game.Press(Key::Enter);
    game.RunSeconds(0.3f);
    auto& manager = *GameEngineMenuManager::menuManager();
    // The first of these menus that exists is the target: the quick game, else the choice of game
    // modes, else the main menu. The order must match the one that CONTINUE follows.
    const GameEngineMenu* expected = Result().menuQuickGame ? Result().menuQuickGame.Get()
                                     : manager.menuGameMode ? manager.menuGameMode.Get()
                                                            : manager.menuMain.Get();
    EXPECT_TRUE(game.RunUntil([&] { return manager.CurrentMenu.Get() == expected; }));
}

// Stands for the balance in the server's own words. A header that only added the payout to its old
// balance would not arrive at this figure.
constexpr int kBalanceAfterABattle = 4321;

/// The server's answer to the report of a battle that it settled so, with the balance after it.
Json Settled(const char* outcome, int paidOut) {
    return Json{{"Battle", {{"Outcome", outcome}, {"PaidOut", paidOut}}},
                {"UserInventory",
                 {{"Inventory", Json::array()},
                  {"VirtualCurrency", {{"CN", kBalanceAfterABattle}}},
                  {"VirtualCurrencyRechargeTimes", Json::object()}}}};
}

// A battle that this device left by losing its connection while the opponent stayed may give the
// stake back, unless the event set-up has turned refunds off. Only the server knows whether it did,
// so the screen shows a refund only when its answer tells of one, and otherwise a plain loss.
TEST(MatchResultScreen, ABattleLostByADisconnectShowsTheRefundThatTheServerPaid) {
    GameDriver game(WithMenusAndBackendSpy());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    static constexpr int kBet = 50;
    struct Case {
        const char* name;
        bool refundable, refundsOff;
        /// Null: the server's own answer, which knows no such battle.
        Json answer;
        const char* shown;
        int paid;
    };
    // What counts is the sum paid out, not the name of the outcome: "Lost" with 50 and "Void" with
    // 50 both show the refund, while "Lost" with 0 is a plain defeat. The rows without a prepared
    // answer must end as a defeat too, whatever the two flags say.
    for (const auto& c :
         {Case{"refunded", true, false, Settled("Lost", kBet), "DISCONNECT REFUND", kBet},
          {"a void battle", true, false, Settled("Void", kBet), "DISCONNECT REFUND", kBet},
          {"the opponent's win came first", true, false, Settled("Lost", 0), "YOU LOST THE MATCH",
           0},
          {"no answer", true, false, Json(), "YOU LOST THE MATCH", 0},
          {"refunds off", true, true, Json(), "YOU LOST THE MATCH", 0},
          {"a give-up", false, false, Json(), "YOU LOST THE MATCH", 0}}) {
        GameProfile& profile = *GameProfile::Instance();
        auto battle = std::make_shared<MultiplayerResult>();
        battle->reason = MultiplayerResult::Reason::GiveUpLocal;
        battle->refundableDisconnect = c.refundable;
        profile.multiplayerResult = battle;
        profile.refundDisconnectDisabled = c.refundsOff;
        // Has to be set before the match returns, because the screen sends its report on its own
        // and takes whatever answer is ready then.
        if (!c.answer.is_null()) BackendSpy::Current().Return("FinishedMatch", c.answer);
        ReturnFromMatch(game, {.mode = GameMode::Online, .gaveUp = true, .bet = kBet});
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(c.shown); })) << c.name;
        ASSERT_TRUE(game.RunUntil([] { return Result().buttonNext->IsInteractable(); })) << c.name;
        AwaitBackend(game);
        EXPECT_EQ(Result().priceMoney, c.paid) << c.name;
        EXPECT_EQ(Result().panelPriceInfo->labelPrice->GetText(), GroupedByThousands(c.paid))
            << c.name;
        ASSERT_FALSE(Submissions().empty());
        // The report says in each round that this side gave up; whether that earns a refund is
        // left to the answer.
        EXPECT_TRUE(Submissions().back()["GiveUp"].get<bool>()) << c.name;
        EXPECT_TRUE(Result().panelPlayerNodeRight->GetNode().IsActiveSelf());
        EXPECT_TRUE(game.Shows("Kestrel_77")) << "the opponent's card";
        EXPECT_EQ(Result().panelResultsStats->IsActiveSelf(), c.paid == 0)
            << "a refund shows no statistics: " << c.name;
        // Compared only in rounds that paid something, because the rounds without a prepared
        // answer do not carry this balance.
        if (const MenuHeader* header = FindMenu<MenuHeader>(); header && c.paid > 0) {
            EXPECT_EQ(header->labelCoins->GetText(), GroupedByThousands(kBalanceAfterABattle))
                << "the balance that the server answered: " << c.name;
        }
    }
    // The flag sits in the global profile, so it is put back to its normal state at the end.
    GameProfile::Instance()->refundDisconnectDisabled = false;
}

// The opponent's own match was over, and it held this side's up until the game stopped waiting.
// The server takes that stall as the opponent's give-up, unless the opponent's call reached it in
// time and the scores decide: the screen shows and pays what the server's answer says.
TEST(MatchResultScreen, ABattleLeftToTheServerShowsTheOutcomeThatItSettled) {
    GameDriver game(WithMenusAndBackendSpy());
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    static constexpr int kBet = 50;
    struct Case {
        const char* name;
        /// Null: the server's own answer, which knows no such battle.
        Json answer;
        const char* shown;
        bool win;
        int paid;
    };
    // A win pays both stakes, 2 * 50 = 100, and a defeat nothing. With no settlement to go by, the
    // goals decide, and 0:1 is a defeat.
    for (const auto& c :
         {Case{"its stall gave up", Settled("Won", 2 * kBet), "OPPONENT GAVE UP", true, 2 * kBet},
          {"its call came in time", Settled("Lost", 0), "YOU LOST THE MATCH", false, 0},
          {"no answer", Json(), "YOU LOST THE MATCH", false, 0}}) {
        GameProfile& profile = *GameProfile::Instance();
        auto battle = std::make_shared<MultiplayerResult>();
        // Marks the outcome as open, so that the screen waits for the server before it names a
        // winner.
        battle->outcomeFromServer = true;
        profile.multiplayerResult = battle;
        if (!c.answer.is_null()) BackendSpy::Current().Return("FinishedMatch", c.answer);
        // Each round is 0:1 by the goals, so the win in the first one can come from nowhere but
        // the server's answer.
        ReturnFromMatch(game, {.home = 0, .away = 1, .mode = GameMode::Online, .bet = kBet});
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows(c.shown); })) << c.name;
        ASSERT_TRUE(game.RunUntil([] { return Result().buttonNext->IsInteractable(); })) << c.name;
        AwaitBackend(game);
        // The profile holds this same object through the shared pointer, so what the screen writes
        // into it can be read here.
        EXPECT_EQ(battle->win, c.win) << c.name;
        EXPECT_FALSE(battle->outcomeFromServer) << "told once: " << c.name;
        EXPECT_EQ(Result().priceMoney, c.paid) << c.name;
        EXPECT_EQ(Result().panelPriceInfo->labelPrice->GetText(), GroupedByThousands(c.paid))
            << c.name;
        ASSERT_FALSE(Submissions().empty());
        // False even in the round that the server settles as a give-up: the device reports what it
        // saw and leaves the verdict to the server.
        EXPECT_FALSE(Submissions().back()["GiveUpRemote"].get<bool>())
            << "the report claims no give-up: " << c.name;
        if (const MenuHeader* header = FindMenu<MenuHeader>(); header && c.paid > 0) {
            EXPECT_EQ(header->labelCoins->GetText(), GroupedByThousands(kBalanceAfterABattle))
                << "the balance that the server answered: " << c.name;
        }
    }
}

class PayoutCoins : public testing::TestWithParam<Vec2i> {};

// From the prize to the header's balance, the coins of a win cover no text: neither the two amounts
// that count while they fly, nor the result, the statistics or the rest of the header.
TEST_P(PayoutCoins, FlyOverNothingThatIsRead) {
    GameDriver game(WithMenusAt(GetParam()));
    PassTheGate(game);
    CollectTheWelcomeGifts(game);
    ReturnFromMatch(game, {.home = 3, .away = 1});
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("YOU WON THE MATCH"); }));
    const CoinMover& mover = *Result().panelPriceInfo->coinMover;
    ASSERT_TRUE(game.RunUntil([&] { return mover.IsActive(); }));

    int coinsSeen = 0;
    // A set, so that a text crossed in many frames is named once in the failure message.
    std::set<std::string> covered;
    // Looks at every second frame for at most 360 frames, which is 6 s at 60 a second and twice
    // the length of the payout. The loop ends earlier as soon as the coins are done.
    for (int frame = 0; frame < 60 * 6 && mover.IsActive(); frame += 2) {
        game.RunFrames(2);
        // Fetched again for each sample, because the amounts change while the coins fly and their
        // outlines change with them.
        const std::vector<ShownText> texts = FindShownTexts();
        for (const Coin& coin : mover.active()) {
            // A coin that is almost transparent hides nothing, so it is not held against the
            // texts.
            if (coin.image->GetColor().a < 0.05f) continue;
            ++coinsSeen;
            const Rect drawn = DrawnScreenRect(coin.image->GetNode());
            for (const ShownText& shown : texts) {
                if (!drawn.Intersection(shown.glyphs).IsEmpty()) {
                    covered.insert(shown.text->GetText());
                }
            }
        }
    }
    // Counts sightings, not different coins: ten visible coins over eleven samples make 110. Too
    // few would mean that the check below passed with hardly anything in the air.
    EXPECT_GT(coinsSeen, 100);
    // The loop may also have stopped at its frame limit; this tells a finished payout from one
    // that hangs.
    EXPECT_FALSE(mover.IsActive()) << "the payout ends";
    EXPECT_TRUE(covered.empty()) << fmt::format("{}", fmt::join(covered, ", "));
}

// The three shapes run from narrow to wide: 960 by 720 is 4:3, 1136 by 640 is close to 16:9, and
// 1680 by 720 is 21:9. Layouts shift with the shape, so a path that is free on one may cross text
// on another.
INSTANTIATE_TEST_SUITE_P(OnEveryScreen, PayoutCoins,
                         testing::Values(Vec2i{1136, 640}, Vec2i{960, 720}, Vec2i{1680, 720}),
                         [](const auto& info) {
                             // Names the cases by size, as in "1136x640". GoogleTest allows only
                             // letters, digits and underscores here, so the separator must be a
                             // letter.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

class TeachingFinger : public testing::TestWithParam<Vec2i> {};

// The finger that shows how to turn the results swipes across them without hiding a word of them,
// beside a battle's two players as on the wider pages of a quick game.
TEST_P(TeachingFinger, SwipesOverNoTextOfTheResults) {
    for (const GameMode mode : {GameMode::QuickGame, GameMode::Online}) {
        GameDriver game(WithMenusAt(GetParam()));
        PassTheGate(game);
        CollectTheWelcomeGifts(game);
        ReturnFromMatch(game, {.home = 2, .away = 1, .mode = mode});
        const Handle<Image> finger = Result().panelTeachSwipe->imageFinger;
        // The hint does not start with the screen, and a hidden finger would cover nothing, so the
        // sampling waits until it is showing.
        ASSERT_TRUE(game.RunUntil([&] { return finger->GetNode().IsActive(); }, 600));

        std::set<std::string> covered;
        // Takes 60 samples, one every third frame, over 180 frames or 3 s at 60 a second.
        for (int frame = 0; frame < 60 * 3; frame += 3) {
            game.RunFrames(3);
            const Rect drawn = DrawnScreenRect(finger->GetNode());
            for (const ShownText& shown : FindShownTexts()) {
                if (!drawn.Intersection(shown.glyphs).IsEmpty()) {
                    covered.insert(shown.text->GetText());
                }
            }
        }
        EXPECT_TRUE(covered.empty())
            << static_cast<int>(mode) << ": " << fmt::format("{}", fmt::join(covered, ", "));
    }
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, TeachingFinger,
                         testing::Values(Vec2i{1136, 640}, Vec2i{960, 720}, Vec2i{1680, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

TEST(PlayerNode, SearchesWithChangingPicturesUntilThePlayerIsKnown) {
    GameDriver game;
    PanelPlayerNode* node = nullptr;
    // The panel stands alone on a canvas of its own, without the menus, and the pointer taken here
    // stays in use for the rest of the test.
    Build([&] { node = &*AddPanelPlayerNode(theme::Box(Canvas::Create("Cards").GetNode())); });
    node->SetTeam(*GameProfile::Instance()->GetQuickGameDefinitions().front()->teams.front());
    node->SetBet(250);
    // Checked first, so that the hidden label after the search begins is a real change and not its
    // initial state.
    EXPECT_TRUE(node->labelBet->GetNode().IsActiveSelf());

    node->SetLookingForOpponent();
    EXPECT_TRUE(game.Shows("SEARCHING..."));
    EXPECT_FALSE(node->labelTeamName->GetNode().IsActiveSelf());
    EXPECT_FALSE(node->labelBet->GetNode().IsActiveSelf());
    EXPECT_TRUE(node->panelSearch->IsActiveSelf());
    EXPECT_FALSE(node->panelPlayer->IsActiveSelf());
    EXPECT_FALSE(node->rankStatus->GetNode().IsActiveSelf()) << "no empty emblem";
    // Holds addresses, since it matters only whether the pictures are different objects.
    std::set<const void*> pictures;
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrames();
        pictures.insert(node->imagePlayer->GetTexture().get());
    }
    // 30 frames are 0.5 s at 60 a second, time for six changes. Two different pictures are enough,
    // as the same one may come up again.
    EXPECT_GE(pictures.size(), 2u) << "a new picture every 0.075 s";

    node->SetPlayer("Kestrel_77", 14, {}, "BR");
    // Ten frames, about 0.17 s, are longer than two picture changes, so a search still running
    // would have replaced the default picture by now.
    game.RunFrames(10);
    EXPECT_EQ(node->imagePlayer->GetTexture(), node->defaultPlayerPicture) << "searching stopped";
    EXPECT_FALSE(node->panelSearch->IsActiveSelf());
    EXPECT_TRUE(node->panelPlayer->IsActiveSelf());
    EXPECT_TRUE(node->rankStatus->GetNode().IsActiveSelf());
    EXPECT_TRUE(node->imageCountry->GetNode().IsActiveSelf());
    // The same node is filled a second time, so a flag shown for one player must not stay for the
    // next.
    node->SetPlayer("Kestrel_77", 14, {}, "");
    EXPECT_FALSE(node->imageCountry->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace dravelin
