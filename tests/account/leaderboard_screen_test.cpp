/*
 * Drives the rankings menu through a whole running game. The fixture gets past the start-up
 * screens and puts winners on the boards; a test then opens the menu, waits until the spinner is
 * gone and reads labels, rows and focus. Some tests first change the account's title data in
 * place, which decides what the next opening shows. Their loops go back to the game mode menu
 * after each case, so that the next one is a real opening again. The countdown text is checked by
 * a plain test that needs no game.
 */
#include <gmock/gmock.h>

#include "account/login/panel_profile.h"
#include "account/player_account.h"
#include "account/social/menu_leaderboard.h"
#include "account/social/panel_leaderboard.h"
#include "platform/canvas/text/text.h"
#include "platform/services/backend_address.h"
#include "support/board_steps.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"

// The rankings screen, against the real server with players who won coins on it.

namespace dravelin {
namespace {

using namespace std::chrono_literals;

// The cast is not checked at run time and the result is dereferenced at once, so a MenuManager has
// to be running before this is called.
MenuManager& Menus() { return static_cast<MenuManager&>(*GameEngineMenuManager::menuManager()); }
PlayerAccount& Account() { return *PlayerAccount::Instance(); }
MenuLeaderboard& Rankings() { return *FindMenu<MenuLeaderboard>(); }
MenuPlayerProfilePopup& Popup() { return *FindMenu<MenuPlayerProfilePopup>(); }

// A null handle counts as not shown, so a test can ask about a label that was never made.
bool Shown(const Handle<Text>& label) { return label && label->GetNode().IsActive(); }

TEST(RankingsResetTime, ShowsDaysOnlyWhenAWholeDayIsLeft) {
    struct Case {
        std::chrono::seconds left;
        const char* text;
    };
    // Traced for the first case: 183845 seconds hold 2 days (172800) and 11045 seconds more, which
    // is 03:04:05. With 23:59:59 one second is missing to a day, so the days part is left out
    // altogether. A time already past, -5 s, reads as zero and not as a negative clock.
    for (const Case& c : {
             Case{2 * 24h + 3h + 4min + 5s,
                  "Top players will receive prizes in 2 days and 03:04:05"},
             Case{12 * 24h, "Top players will receive prizes in 12 days and 00:00:00"},
             Case{59min + 7s, "Top players will receive prizes in 00:59:07"},
             Case{23h + 59min + 59s, "Top players will receive prizes in 23:59:59"},
             Case{-5s, "Top players will receive prizes in 00:00:00"},
         }) {
        EXPECT_EQ(MenuLeaderboard::ResetTimeText(c.left), c.text) << c.left.count();
    }
}

// The test framework builds a new fixture for each test, so the start-up steps and the wins below
// run again each time.
class RankingsScreen : public testing::Test {
protected:
    // The start-up screens are dealt with before the wins. Mira, Tobi and the local player are the
    // 3 rows that the press test expects, with Tobi on top, so another winner here changes that
    // test too.
    RankingsScreen() : game(WithMenus()) {
        PassTheGate(game);
        game.RunSeconds(1);
        CollectTheWelcomeGifts(game);
        game.RunSeconds(1);
        PlayersWhoWinCoins(Engine::Get<BackendAddress>().url, {"Mira", "Tobi"});
        LocalPlayerWins(game);
    }

    // Goes straight to the menu through the manager; the way over the hub's tile is left to the
    // gamepad test.
    void Open() {
        Menus().ShowMenu(Menus().menuLeaderboard.Get());
        AwaitBoard();
    }
    // The assertion needs a function that returns void, and on a timeout it leaves only this
    // function: the calling test goes on with its next line.
    void AwaitBoard() {
        // Without these frames the wait could end at once, before the request for the board has
        // put the spinner up.
        game.RunFrames(2);
        ASSERT_TRUE(game.RunUntil([] { return !Rankings().IsSpinnerActive(); }));
        game.RunSeconds(0.6f);
    }

    // Keeps the order of the rows, so comparing the result checks their order as well as their
    // names.
    static std::vector<std::string> RankingNames() {
        std::vector<std::string> names;
        for (const RankingNode* row : Rankings().RankingRows()) {
            names.push_back(row->labelName->GetText());
        }
        return names;
    }
    // Stops at the first selected row. With none selected it gives an empty string, which matches
    // no expected row name, so the comparison fails instead of the test crashing.
    static std::string Selected() {
        for (const RankingNode* row : Rankings().RankingRows()) {
            if (row->selected()) return row->labelName->GetText();
        }
        return "";
    }

    GameDriver game;
};

TEST_F(RankingsScreen, ListsOnlyThePlayersOwnLeagueAndChoosesTheFirstRowMade) {
    // A reference to the live title data: what is written through it is what the screen finds at
    // its next opening.
    PlayerAccountTitleDataRankings& rankings = *Account().titleData.Rankings;
    // Gives a copy of the entry. The search result is dereferenced unchecked, so the name has to
    // be in the list, and the calls have to come before the loop replaces that list. This is why
    // the cases are built in full first.
    const auto named = [&rankings](const std::string& name) {
        return *std::ranges::find(rankings.Statistics, name, &PlayerAccountTitleDataRanking::Name);
    };
    struct Case {
        std::vector<PlayerAccountTitleDataRanking> listed;
        std::vector<std::string> rows;
        std::string header;
    };
    const Case cases[] = {
        {rankings.Statistics,
         {"Today", "This Week", "Rookie", "Experience", "Wins", "Goals"},
         "DAILY TOURNAMENT"},
        // Another league first has no row, so the next one is shown.
        {{named("Talented"), named("Rookie"), named("Today")},
         {"Rookie", "Today"},
         "ROOKIE LEAGUE"},
    };
    for (const Case& c : cases) {
        rankings.Statistics = c.listed;
        Open();
        EXPECT_EQ(RankingNames(), c.rows);
        EXPECT_EQ(Selected(), c.rows.front());
        EXPECT_EQ(Rankings().labelLeaderboardHeader->GetText(), c.header);
        EXPECT_TRUE(game.Shows("Coins won this week (YOUR LEAGUE)"));
        Menus().ShowMenu(Menus().menuGameMode.Get());
        game.RunSeconds(0.5f);
    }
}

TEST_F(RankingsScreen, PromisesPrizesOnlyForThreePaidPlacesAndShowsTheResetTimeAnyway) {
    // Has to be a reference; changing a copy would never reach the tournament that the screen
    // reads.
    auto& daily = *Account().titleData.Tournaments->DailyTournament;
    struct Case {
        std::vector<int> ranks;
        bool prizeLines;
    };
    // The line for the third place takes its amount from the third rank, 80. With two ranks or
    // none there is no such amount, and the prize lines stay hidden as a group.
    for (const Case& c : {Case{{200, 120, 80}, true}, Case{{200, 120}, false}, Case{{}, false}}) {
        daily.Ranks = c.ranks;
        Open();
        EXPECT_EQ(Shown(Rankings().labelRank1), c.prizeLines) << c.ranks.size();
        EXPECT_EQ(game.Shows("#3 will earn 80"), c.prizeLines) << c.ranks.size();
        EXPECT_TRUE(Shown(Rankings().labelResetTime)) << c.ranks.size();
        // Only the start is compared, because the time after it runs on with the clock.
        EXPECT_TRUE(Rankings().labelResetTime->GetText().starts_with(
            "Top players will receive prizes in "));
        EXPECT_TRUE(Rankings().panelResetDetails->IsActive());
        Menus().ShowMenu(Menus().menuGameMode.Get());
        game.RunSeconds(0.5f);
    }
}

TEST_F(RankingsScreen, AnEmptyBoardSaysWhyItIsEmpty) {
    PlayerAccountTitleDataRankings& rankings = *Account().titleData.Rankings;
    // A copy, because the loop replaces the list and a reference into it would dangle before the
    // last case.
    const PlayerAccountTitleDataRanking today = rankings.Statistics.front();
    struct Case {
        std::string statistic;
        std::string note;
    };
    // The first two cases both end without rows but for different reasons: a board nobody is on,
    // and one that does not load. The last case goes back to a real board to show that the note
    // disappears again.
    for (const Case& c :
         {Case{"LeagueExpert", "NOBODY IS ON THIS BOARD YET"},
          Case{"NoSuchBoard", "THIS BOARD COULD NOT BE LOADED"}, Case{today.StatisticName, ""}}) {
        // A single entry makes its row the first one, which is the one chosen on opening. Only the
        // statistic's name differs between the cases, so it alone decides the outcome.
        rankings.Statistics = {{.StatisticName = c.statistic, .Name = "Board", .Header = "BOARD"}};
        Open();
        const PanelLeaderboard& panel = *Rankings().panelLeaderboard;
        // A hidden label is read as an empty string, whatever text it still holds from the case
        // before.
        EXPECT_EQ(Shown(panel.labelEmpty) ? panel.labelEmpty->GetText() : "", c.note);
        EXPECT_EQ(panel.Rows().empty(), !c.note.empty()) << c.statistic;
        Menus().ShowMenu(Menus().menuGameMode.Get());
        game.RunSeconds(0.5f);
    }
}

TEST_F(RankingsScreen, APressOnARowOpensThatPlayersProfileOncePerPressAfterRefreshes) {
    Open();
    // Loads the board six more times before anything is pressed. If a refresh added rows or press
    // handlers to the ones already there, the row count or the single close further down would
    // show it.
    for (int refresh = 0; refresh < 3; ++refresh) {
        game.Tap("This Week");
        AwaitBoard();
        game.Tap("Today");
        AwaitBoard();
    }
    PanelLeaderboard& panel = *Rankings().panelLeaderboard;
    ASSERT_EQ(panel.Rows().size(), 3u) << "each answer replaces the rows";
    EXPECT_EQ(panel.topPlayerName, "Tobi");

    // Covers the player's own entry and the first row, twice each, so a row has to work again
    // after its popup was closed.
    for (LeaderboardEntry* row : {panel.playerEntry.Get(), panel.Rows().front()}) {
        const std::string name = row->labelName->GetText();
        for (int press = 0; press < 2; ++press) {
            game.Tap(*row->panelBackground);
            ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ID: "); })) << name;
            game.RunSeconds(0.5f);
            EXPECT_TRUE(Popup().IsOpen());
            EXPECT_EQ(Popup().panelProfile->labelUserName->GetText(), name);
            Popup().OnBackClicked();
            game.RunSeconds(0.6f);
            EXPECT_FALSE(Popup().IsOpen()) << name << ": one close undoes one press";
            EXPECT_EQ(Menus().CurrentMenu.Get(), &Rankings());
        }
    }
}

TEST_F(RankingsScreen, WorksByGamepadAlone) {
    // From the hub's tile.
    const int pad = game.PlugGamepad();
    Menus().ShowMenu(Menus().menuGameMode.Get());
    game.RunSeconds(1);
    // Each move names a direction and what must have the focus in the end. The path therefore
    // follows the layout, and moving tiles or buttons means changing these calls.
    MoveFocusTo(game, pad, GamepadButton::Down, "TEAM EDITOR");
    MoveFocusTo(game, pad, GamepadButton::Right, "RANKING");
    game.Press(pad, GamepadButton::South);
    AwaitBoard();
    ASSERT_TRUE(Rankings().IsOpen());
    MoveFocusTo(game, pad, GamepadButton::Down, "This Week");
    game.Press(pad, GamepadButton::South);
    AwaitBoard();
    EXPECT_EQ(Rankings().labelLeaderboardHeader->GetText(), "WEEKLY TOURNAMENT");
    // Moves the focus only, down to the last row and up to the first, without choosing a board on
    // the way.
    MoveFocusTo(game, pad, GamepadButton::Down, "Goals");
    MoveFocusTo(game, pad, GamepadButton::Up, "Today");

    // Over to the board, down its rows to the player's own, which opens the player's card.
    MoveFocusTo(game, pad, GamepadButton::Right, "1");
    MoveFocusTo(game, pad, GamepadButton::Down, "3");
    // Read from the screen, since the player's place depends on the coins won and is not fixed
    // here.
    const std::string ownPlace = Rankings().panelLeaderboard->playerEntry->labelRank->GetText();
    MoveFocusTo(game, pad, GamepadButton::Down, ownPlace);
    game.Press(pad, GamepadButton::South);
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("ID: "); }));
    game.RunSeconds(0.5f);
    EXPECT_TRUE(Popup().IsOpen());
    // Closes the popup from the pad. The focus has to be back on the board afterwards, because the
    // next move starts from there.
    game.Press(pad, GamepadButton::East);
    game.RunSeconds(0.6f);
    EXPECT_FALSE(Popup().IsOpen());

    // Up to the back button and over to the home button and back; then the back button leaves.
    MoveFocusTo(game, pad, GamepadButton::Up, "1");
    MoveFocusTo(game, pad, GamepadButton::Up, "ButtonBack");
    MoveFocusTo(game, pad, GamepadButton::Right, "ButtonHome");
    MoveFocusTo(game, pad, GamepadButton::Down, "Today");
    MoveFocusTo(game, pad, GamepadButton::Up, "ButtonBack");
    game.Press(pad, GamepadButton::South);
    game.RunSeconds(0.6f);
    EXPECT_FALSE(Rankings().IsOpen());
}

}  // namespace
}  // namespace dravelin
