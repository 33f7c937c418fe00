#include <gtest/gtest.h>

#include "account/player_account.h"
#include "data/profile/game_profile.h"
#include "data/screens/hall_of_fame/menu_hall_of_fame.h"
#include "data/screens/season/menu_season.h"
#include "data/screens/selection/menu_season_select.h"
#include "data/seasons/season_manager.h"
#include "framework/input/input.h"
#include "match/rules/game.h"
#include "menus/header/menu_header.h"
#include "menus/staged_result.h"
#include "menus/widgets/rank_status.h"
#include "support/canvas_search.h"
#include "support/game_driver.h"
#include "support/menu_steps.h"
#include "ui/menu/menu_builder.h"

// A season's road as a new player walks it: from the hub into a season, through its games and
// their results back to its hub, and on to a cup's trophy in the hall of fame.

namespace dravelin {
namespace {

MenuSeason& Hub() { return *FindMenu<MenuSeason>(); }

/// Turns the season choice's pages with its arrow until that season's card is in view.
void ChooseSeason(GameDriver& game, std::string_view name) {
    TapWhenReady(game, "SEASONS");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SELECT SEASON"); }));
    const auto inView = [] {
        const auto* card = FindMenu<MenuSeasonSelect>()->selectedDivision.Get();
        return card ? card->divisionDefinition->seasonName() : std::string();
    };
    for (int page = 0; page < 12 && inView() != name; ++page) {
        game.Tap("Button forward");
        game.RunSeconds(0.5f);
    }
    ASSERT_EQ(inView(), name);
}

void AwaitTheResultAndContinue(GameDriver& game) {
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("MATCH RESULT"); }, 900));
    TapWhenReady(game, "CONTINUE");
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
    game.RunSeconds(0.5f);
}

std::string HeaderRank() { return FindMenu<MenuHeader>()->rankStatus->labelRank->GetText(); }

/// The rank that the account's experience earns, as the header should tell it.
std::string EarnedRank() {
    const int xp = PlayerAccount::Instance()->userProfile.xp();
    return std::to_string(GameProfile::Instance()->rankDefinition.GetRankInfo(xp).rank);
}

struct Row {
    std::string team, games, points;
    bool highlighted;
};

/// The round table as the hub shows it, from the top.
std::vector<Row> ShownTable() {
    std::vector<Row> rows;
    for (Node* node : Hub().panelSeasonInfoRoundTable->content->Children()) {
        const auto& entry = *node->Get<PanelRoundTableEntry>();
        rows.push_back({entry.labelTeam->GetText(), entry.labelGames->GetText(),
                        entry.labelPoints->GetText(), entry.panelHighlight->GetNode().IsActive()});
    }
    return rows;
}

/// "Rank 3 , 4 points" for the team's place in the shown table.
std::string StandingIn(const std::vector<Row>& table, const TeamDefinition& team) {
    for (std::size_t place = 0; place < table.size(); ++place) {
        if (table[place].team.ends_with(". " + team.nameTeam())) {
            return "Rank " + std::to_string(place + 1) + " , " + table[place].points + " points";
        }
    }
    return "not in the table";
}

// One league round of a season, played by keys to the final whistle: the result leads back to the
// hub, which has counted the round, and the experience it brought shows as a new rank, also at the
// next start.
TEST(SeasonJourney, ARoundPlayedToTheWhistleMovesTheTableOnAndBringsANewRank) {
    GameDriver game(WithMenus());
    ReachTheHub(game);
    const std::string rankBefore = HeaderRank();
    ASSERT_NO_FATAL_FAILURE(ChooseSeason(game, "Challenger Season"));
    TapWhenReady(game, "NEXT");
    TapWhenReady(game, "START");
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));

    const GameProfile& profile = *GameProfile::Instance();
    const TeamDefinition& user = *profile.selectedTeam1;
    const TeamDefinition* firstOpponent = profile.selectedTeam2;
    ASSERT_NE(firstOpponent, nullptr);
    // The menus are built anew after each match.
    const auto next = [] { return Hub().panelSeasonInfoNextGame.Get(); };
    EXPECT_EQ(next()->labelNextGame->GetText(), "Round 1 / 11");
    // All level on nothing: the user's team heads the table.
    EXPECT_EQ(next()->left.labelTeamStats->GetText(), "Rank 1 , 0 points");

    TapWhenReady(game, "PLAY");
    TapWhenReady(game, "PLAY");
    ASSERT_TRUE(game.RunUntil([] { return InScene("Level_Stadium1"); }, 900));
    PlayToTheWhistle(game);
    game.Tap("MENU");
    ASSERT_NO_FATAL_FAILURE(AwaitTheResultAndContinue(game));

    EXPECT_EQ(next()->labelNextGame->GetText(), "Round 2 / 11");
    const std::vector<Row> table = ShownTable();
    ASSERT_EQ(table.size(), 12u);
    const TeamDefinition* opponent = profile.selectedTeam2;
    ASSERT_NE(opponent, nullptr);
    for (const Row& row : table) {
        EXPECT_EQ(row.games, "1") << row.team;
        const bool isMarked = row.team.ends_with(". " + user.nameTeam()) ||
                              row.team.ends_with(". " + opponent->nameTeam());
        EXPECT_EQ(row.highlighted, isMarked) << row.team;
    }
    EXPECT_NE(opponent, firstOpponent);
    EXPECT_EQ(next()->right.card->teamDefinition, opponent);
    EXPECT_EQ(next()->left.labelTeamStats->GetText(), StandingIn(table, user));
    EXPECT_EQ(next()->right.labelTeamStats->GetText(), StandingIn(table, *opponent));

    EXPECT_EQ(HeaderRank(), EarnedRank());
    EXPECT_GT(std::stoi(HeaderRank()), std::stoi(rankBefore));
    const std::string rankAfter = HeaderRank();

    game.RunSeconds(1);
    game.Restart();
    TapWhenReady(game, "PLAY");
    // The welcome offer, which waited for a later start.
    DismissPopups(game);
    ASSERT_TRUE(game.RunUntil([] { return CanTap("SEASONS"); }));
    EXPECT_EQ(HeaderRank(), rankAfter);
    game.Tap("SEASONS");
    // The season comes back from the server where it was left, and opens on the last choice.
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("Round 2 / 11"); }));
    TapWhenReady(game, "NEXT");
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
    EXPECT_EQ(ShownTable().size(), 12u);
    EXPECT_EQ(ShownTable().front().games, "1");
}

/// The tie of the bracket's cell, as the hub shows it: both teams and the score.
std::string ShownTie(const std::string& cell) {
    for (const auto& panel : Hub().panelSeasonInfoKnockout->ties) {
        const auto [x, y] = panel->cell;
        if (std::to_string(x) + "." + std::to_string(y) != cell) continue;
        const auto name = [](const Text& label) {
            return label.GetNode().IsActive() ? label.GetText() : "-";
        };
        return name(*panel->labelTeamLeft) + " " + name(*panel->labelTeamRight) + " " +
               panel->labelScore->GetText();
    }
    return "no panel " + cell;
}

// A cup from its draw to the final. Its results are handed to the menus as the stadium would, since
// no tapping wins a match for sure; the trophy comes from the server's answer to the result screen
// and stands in the hall of fame, also after the next start.
TEST(SeasonJourney, ACupWonPutsItsTrophyInTheHallOfFame) {
    GameDriver game(WithMenus());
    ReachTheHub(game);
    ASSERT_NO_FATAL_FAILURE(ChooseSeason(game, "Junior Cup"));
    TapWhenReady(game, "NEXT");
    TapWhenReady(game, "START");
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
    const std::string user = GameProfile::Instance()->selectedTeam1->nameShort();

    const struct {
        std::string stage, userTie;
    } rounds[] = {
        {"Knock Out Phase", "1.0"}, {"Knock Out Phase", "2.0"}, {"Knock Out - Finals", "3.0"}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.userTie);
        EXPECT_EQ(Hub().panelSeasonInfoNextGame->labelNextGame->GetText(), round.stage);
        const std::string opponent = GameProfile::Instance()->selectedTeam2->nameShort();
        EXPECT_EQ(ShownTie(round.userTie), user + " " + opponent + " upcoming...");
        TapWhenReady(game, "PLAY");
        ASSERT_TRUE(game.RunUntil([&] { return game.Shows("GAME SETTINGS"); }));
        staged::ReturnFromMatch(game, {.home = 2, .away = 1, .mode = GameMode::Season});
        ASSERT_NO_FATAL_FAILURE(AwaitTheResultAndContinue(game));
        EXPECT_EQ(ShownTie(round.userTie), user + " " + opponent + " 2:1");
    }
    EXPECT_TRUE(game.Shows("CONGRATULATIONS ... YOU ARE THE WINNER"));
    EXPECT_FALSE(Hub().buttonNext->GetNode().IsActive());

    const auto trophyInTheHall = [&] {
        // The welcome offer, which waited for a later match.
        DismissPopups(game);
        ASSERT_TRUE(game.RunUntil([] { return CanTap("HALL OF FAME"); }));
        game.Tap("HALL OF FAME");
        TapWhenReady(game, "CUPS");
        game.RunSeconds(0.5f);
        const Node* tiles = FindMenu<MenuHallOfFame>()->nodePanel.Get();
        ASSERT_GT(tiles->ChildCount(), 0);
        // Won trophies come first.
        const NodeTrophy& first = *tiles->Child(0).Get<NodeTrophy>();
        EXPECT_EQ(first.labelName->GetText(), "JUNIOR CUP");
        EXPECT_EQ(first.imageTrophy->GetColor(), kWhite);
        EXPECT_FALSE(first.imageLocked->GetNode().IsActive());
        EXPECT_TRUE(game.Shows("1 / 8"));
    };
    game.Tap("ButtonHome");
    trophyInTheHall();

    game.RunSeconds(1);
    game.Restart();
    TapWhenReady(game, "PLAY");
    trophyInTheHall();
}

/// Presses `key` until the focus is on `label`, then enter.
void EnterBy(GameDriver& game, Key key, std::string_view label) {
    MoveFocusTo(game, key, label);
    game.Press(Key::Enter);
    game.RunSeconds(0.5f);
}

// The same round with the keyboard alone: arrows turn the pages, and each screen's main button is
// reached from the page by going down.
TEST(SeasonJourney, TheKeyboardAloneLeadsThroughASeasonRoundAndBackToItsHub) {
    GameDriver game(WithMenus());
    ReachTheHub(game);
    game.RunSeconds(0.5f);
    EnterBy(game, Key::Right, "SEASONS");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SELECT SEASON"); }));
    game.RunSeconds(0.5f);
    const auto inView = [] {
        return FindMenu<MenuSeasonSelect>()->selectedDivision->divisionDefinition->seasonName();
    };
    // The focus starts on the cards.
    for (int page = 0; page < 12 && inView() != "Challenger Season"; ++page) {
        game.Press(Key::Right);
        game.RunSeconds(0.5f);
    }
    ASSERT_EQ(inView(), "Challenger Season");
    EnterBy(game, Key::Down, "NEXT");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("SELECT TEAM"); }));
    // Down reaches the footer, where the way to the team editor stands before the start.
    for (int press = 0; press < 8 && Focused() != "GET PLAYERS" && Focused() != "START"; ++press) {
        game.Press(Key::Down);
        game.RunSeconds(0.3f);
    }
    EnterBy(game, Key::Right, "START");
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
    EnterBy(game, Key::Down, "PLAY");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("GAME SETTINGS"); }));
    EnterBy(game, Key::Down, "PLAY");
    ASSERT_TRUE(game.RunUntil([] { return InScene("Level_Stadium1"); }, 900));

    PlayToTheWhistle(game);
    EnterBy(game, Key::Right, "MENU");
    ASSERT_TRUE(game.RunUntil([&] { return game.Shows("MATCH RESULT"); }, 900));
    ASSERT_TRUE(game.RunUntil([] { return Focused() == "CONTINUE"; }, 900));
    game.RunSeconds(0.5f);
    game.Press(Key::Enter);
    ASSERT_TRUE(game.RunUntil([] { return Hub().IsInteractable(); }));
    EXPECT_EQ(Hub().panelSeasonInfoNextGame->labelNextGame->GetText(), "Round 2 / 11");
    // Back on the pages, from where the next game is one step down.
    EXPECT_EQ(Focused(), "Stepper");
}

}  // namespace
}  // namespace dravelin
