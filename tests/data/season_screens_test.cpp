/*
 * Runs seasons through the SeasonManager and checks what the season's menus then show, from the
 * table and bracket to captions, prizes and the reset. Start picks a division and the user's team,
 * Play simulates rounds for them, and ShowHub opens the hub again so that its widgets take up the
 * new state. The tests then read the widgets directly or compare them with what the manager
 * reports. Start has to come before Play and Standing, which use the division and user it stores.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/profile/game_profile.h"
#include "data/screens/season/menu_season.h"
#include "data/screens/selection/menu_season_select.h"
#include "data/seasons/season_manager.h"
#include "framework/storage/storage.h"
#include "platform/canvas/controls/scroll_rect.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "support/game_driver.h"
#include "support/season_scene.h"
#include "support/text_check.h"
#include "ui/menu/menu_builder.h"
#include "ui/menu/menu_manager.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Play passes the user's team as the first side, so a win of Team1 is a win for the user.
constexpr Team kWin = Team::Team1;
constexpr Team kLoss = Team::Team2;

/// The season's choice and hub in a scene of their own, over the shipped divisions.
class SeasonScreens : public testing::Test {
protected:
    // The hub is part of the scene, so the scene has to be loaded before the menu can be found.
    SeasonScreens() {
        LoadSeasonScene(game);
        hub = FindMenu<MenuSeason>();
    }

    static GameProfile& Profile() { return *GameProfile::Instance(); }
    static SeasonManager& Seasons() { return *SeasonManager::Instance(); }

    // Keeps only pointers to the division and the user's team, so both have to outlive the test's
    // use of them.
    void Start(DivisionDefinition& chosen, GameMode mode, int userIndex = 0) {
        division = &chosen;
        user = &StartSeason(chosen, mode, userIndex);
    }
    // The id has to belong to a known division, as the result of the lookup is dereferenced at
    // once.
    void Start(std::string_view id, GameMode mode, int userIndex = 0) {
        Start(*Profile().GetDivisionByID(id), mode, userIndex);
    }

    // Asks for the opponent anew before each round, since it changes as the season moves on. The
    // winner gets 3 goals and the loser none. An open menu is not refreshed here, so a test calls
    // ShowHub before it reads the widgets.
    void Play(Team result, int times = 1) {
        for (int game = 0; game < times; ++game) {
            Seasons().simuRound(*division, *user, Seasons().getOpponent(*division, *user), result,
                                result == kWin ? 3 : 0, result == kLoss ? 3 : 0);
        }
    }

    /// Opens it afresh, as a match that returns to it does.
    void ShowHub() { ShowAfresh(game, *hub); }
    static MenuManager& menus() { return SeasonMenus(); }

    /// The hub's pages in their order, by their nodes' names.
    std::vector<std::string> Pages() const {
        const GameEngineSnapScrollView& pager = *hub->scrollViewPanelSeasonInfos;
        std::vector<std::string> names;
        // Counts active children only, so a page that is switched off for the current format is
        // left out.
        for (int page = 0; page < pager.GetActiveChildren(); ++page) {
            names.push_back(pager.GetActiveChild(page)->name);
        }
        return names;
    }
    std::vector<PanelRoundTableEntry*> Rows() const {
        std::vector<PanelRoundTableEntry*> rows;
        // Takes the rows in the order of the content. In a cup with groups the headings are rows
        // as well, so a row need not stand for a team.
        for (Node* node : hub->panelSeasonInfoRoundTable->content->Children()) {
            rows.push_back(node->Get<PanelRoundTableEntry>());
        }
        return rows;
    }
    /// A team's rank and points as the table shows them.
    std::string Standing(const TeamDefinition& team) {
        // Sorts the table first and takes the place from the position in it, not from the rank
        // stored in the team. The first position gives rank 1. The blank before the comma belongs
        // to the label's text.
        const TeamList table = Seasons().sortSeason(*division, *user);
        const auto place = std::ranges::find(table, &team) - table.begin() + 1;
        return fmt::format("Rank {} , {} points", place, team.points);
    }

    GameDriver game;
    MenuSeason* hub = nullptr;
    // Null until Start is called, like the user below. The hub is already set by the constructor.
    DivisionDefinition* division = nullptr;
    TeamDefinition* user = nullptr;
};

TEST_F(SeasonScreens, NextGameTellsTheRanksOfTheTableAsItStands) {
    Start("Junior League", GameMode::League, 3);
    ShowHub();
    const PanelSeasonInfoNextGame& next = *hub->panelSeasonInfoNextGame;
    // Nothing has sorted the table yet: every team's stored rank is still 0.
    EXPECT_EQ(next.left.labelTeamStats->GetText(), "Rank 1 , 0 points");
    EXPECT_EQ(next.labelNextGame->GetText(), "Round 1 / 14");

    Play(kLoss);
    ShowHub();
    // The texts are copied before Standing runs, because Standing sorts the table itself and must
    // not help the label to a correct rank.
    const std::string left = next.left.labelTeamStats->GetText();
    const std::string right = next.right.labelTeamStats->GetText();
    EXPECT_EQ(left, Standing(*user));
    EXPECT_EQ(right, Standing(*Profile().selectedTeam2));
    // A rank of 0 would mean that the label used the stored rank of a table not yet sorted.
    EXPECT_THAT(left, testing::Not(testing::HasSubstr("Rank 0")));
    EXPECT_TRUE(next.left.labelTeamStats->GetNode().IsActive());
    EXPECT_EQ(next.labelNextGame->GetText(), "Round 2 / 14");
}

TEST_F(SeasonScreens, ByeDueIsPlayedOnOpeningAndTheFollowingOpponentShown) {
    // The profile takes over the division and hands back a reference, which Start can then keep as
    // a pointer.
    auto& odd = Profile().Keep(std::make_unique<DivisionDefinition>());
    const DivisionDefinition& juniors = *Profile().GetDivisionByID("Junior League");
    odd.name = odd.itemID = odd.itemName = "OddLeague";
    odd.isLeague = true;
    // Five teams make two pairs a round and leave one team over. Meeting each other twice takes
    // them 10 rounds. The team objects are those of the Junior League, not copies.
    odd.teams.assign(juniors.teams.begin(), juniors.teams.begin() + 5);
    odd.rounds = 10;
    odd.BuildRoundTable();
    // Looks for the first team without an opponent in the opening round. An odd number of teams
    // guarantees one, and at() would throw if none were found.
    int resting = 0;
    while (Seasons().getOpponent(odd, *odd.teams.at(resting))) ++resting;

    Start(odd, GameMode::League, resting);
    ShowHub();
    // No round was played by the test, so the step from round 1 to 2 comes from opening the hub.
    // The opponent has to be chosen after that step, or the card would still show none.
    EXPECT_EQ(hub->panelSeasonInfoNextGame->labelNextGame->GetText(), "Round 2 / 10");
    ASSERT_NE(Profile().selectedTeam2, nullptr);
    EXPECT_EQ(Profile().selectedTeam2, Seasons().getOpponent(odd, *user));
    EXPECT_EQ(hub->panelSeasonInfoNextGame->right.card->teamDefinition, Profile().selectedTeam2);
    EXPECT_EQ(Seasons().storage.Division(odd).Team(*user).G, 0);
}

TEST_F(SeasonScreens, PagesFollowTheFormat) {
    struct Case {
        const char* division;
        GameMode mode;
        std::vector<std::string> pages;
    };
    // A league has a table but no bracket, a cup has a bracket but no table, and a season with
    // both phases shows both pages. Next game comes first and reset last in each case.
    const Case cases[] = {
        {"Junior League", GameMode::League, {"PanelNextGame", "PanelRoundTable", "PanelReset"}},
        {"Junior Cup", GameMode::Season, {"PanelNextGame", "PanelKnockout", "PanelReset"}},
        {"Masters Season",
         GameMode::Season,
         {"PanelNextGame", "PanelRoundTable", "PanelKnockout", "PanelReset"}},
    };
    // The same hub is opened for each format in turn, so pages and captions of the previous
    // division must not remain.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.division);
        Start(c.division, c.mode);
        ShowHub();
        EXPECT_EQ(Pages(), c.pages);
        EXPECT_EQ(hub->scrollViewPanelSeasonInfos->selectedPage, 0);
        EXPECT_EQ(hub->labelHeaderSub->GetText(), "UPCOMING GAME");
        EXPECT_EQ(hub->labelHeader->GetText(), c.mode == GameMode::League ? "LEAGUE" : "SEASON");
        EXPECT_TRUE(hub->buttonNext->GetNode().IsActive());
        EXPECT_EQ(hub->panelPriceInfoGame->labelText->GetText(),
                  "WIN THE NEXT GAME TO GET THE COINS");
        EXPECT_EQ(hub->panelPriceInfoSeason->labelText->GetText(),
                  c.mode == GameMode::League ? "WIN THE LEAGUE TO GET THE COINS"
                                             : "WIN THE SEASON TO GET THE COINS");
    }
}

TEST_F(SeasonScreens, WonCupOpensOnItsResultWithoutANextGame) {
    Start("Junior Cup", GameMode::Season);
    // Three wins in a row finish this cup, which the assertion confirms before the hub is looked
    // at.
    Play(kWin, 3);
    ASSERT_TRUE(Seasons().isSeasonFinished(*division));
    ShowHub();

    // The result takes the place of the page for the next game. With no game left, the button, the
    // prize and the XP for it go as well, while the prize of the season stays and changes its
    // caption.
    EXPECT_THAT(Pages(), ElementsAre("PanelSeasonComplete", "PanelKnockout", "PanelReset"));
    EXPECT_EQ(hub->labelHeaderSub->GetText(), "FINISHED");
    EXPECT_FALSE(hub->buttonNext->GetNode().IsActive());
    EXPECT_FALSE(hub->panelPriceInfoGame->GetNode().IsActive());
    EXPECT_TRUE(hub->panelPriceInfoSeason->GetNode().IsActive());
    EXPECT_EQ(hub->panelPriceInfoSeason->labelText->GetText(), "CONGRATULATIONS!");
    EXPECT_EQ(hub->labelXP->GetText(), "");
    EXPECT_TRUE(hub->panelSeasonInfoComplete->panelTrophy->IsActive());
}

TEST_F(SeasonScreens, BracketShowsEveryTieOfTheKnockoutByName) {
    Start("Masters Season", GameMode::Season);
    // Wins as many games as the division has rounds, which ends the table phase and leads the user
    // into the knockout.
    Play(kWin, division->rounds);
    ASSERT_TRUE(Seasons().isKOPhase(*division, *user));
    ShowHub();

    const PanelKnockout& bracket = *hub->panelSeasonInfoKnockout;
    // A bracket for sixteen teams has 8 + 4 + 2 + 1 = 15 ties. The nodes are there for all of them
    // even if fewer teams take part.
    ASSERT_EQ(bracket.ties.size(), 15u);
    for (const auto& tie : bracket.ties) {
        EXPECT_EQ(tie->GetNode().name,
                  fmt::format("PanelKnockoutNode_{}.{}", tie->cell.x, tie->cell.y));
    }
    // Searches only the ties at 1 and 5, where a bracket of eight teams begins. The result is null
    // if the team is in none of them, so it has to be checked before use.
    const auto tieOf = [&](const TeamDefinition& team) -> const PanelKnockoutNode* {
        for (const auto& tie : bracket.ties) {
            const KnockoutTie teams = Seasons().loadSeasonKO(*division, tie->cell.x, tie->cell.y);
            if (teams.Holds(team) && (tie->cell.x == 1 || tie->cell.x == 5)) return tie.Get();
        }
        return nullptr;
    };
    const PanelKnockoutNode* mine = tieOf(*user);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->labelScore->GetText(), "upcoming...");
    EXPECT_EQ(mine->background->GetColor(), Color::Hex(0xFFFFA0));
    // The final is the middle one of the 15 ties, with seven before it and seven after. Its teams
    // are not known yet, so it stays empty.
    const PanelKnockoutNode& final = *bracket.ties[7];
    EXPECT_EQ(final.cell, kFinal);
    EXPECT_EQ(final.labelScore->GetText(), "");
    EXPECT_EQ(final.background->GetColor(), PanelKnockoutNode::kEmptyColor);
    EXPECT_FALSE(final.labelTeamLeft->GetNode().IsActive());
    // Eight teams leave out the round of sixteen.
    EXPECT_FALSE(bracket.ties.front()->GetNode().IsActive());

    // In the knockout the opponent's row is no longer marked, the user's still is.
    for (const PanelRoundTableEntry* row : Rows()) {
        // The text begins with the place, so only its end is compared with the name. This needs a
        // user's team whose name does not also end another team's name.
        const bool isUser = row->labelTeam->GetText().ends_with(user->nameTeam());
        EXPECT_EQ(row->panelHighlight->GetNode().IsActiveSelf(), isUser)
            << row->labelTeam->GetText();
    }

    Play(kWin);
    ShowHub();
    // The tie found before the game is read again after the hub has reopened, so the bracket has
    // to keep its nodes and only refill them.
    EXPECT_THAT(mine->labelScore->GetText(), testing::MatchesRegex("3:0"));
    EXPECT_EQ(hub->panelSeasonInfoNextGame->labelNextGame->GetText(), "Knock Out Phase");
    // Ranks belong to the table, so their labels are hidden once the next game is a knockout tie.
    EXPECT_FALSE(hub->panelSeasonInfoNextGame->left.labelTeamStats->GetNode().IsActiveSelf());
}

TEST_F(SeasonScreens, GroupTablesAreNumberedFromOneUnderTheirHeadings) {
    Start("European Cup", GameMode::Season);
    ShowHub();
    std::vector<std::string> expected;
    // Six groups of four teams give 30 rows, each group being one heading and four places. Places
    // start again from 1 in each group.
    for (int group = 1; group <= 6; ++group) {
        expected.push_back(fmt::format("GROUP {}", group));
        for (int place = 1; place <= 4; ++place) expected.push_back(fmt::format("  {}. ", place));
    }
    std::vector<std::string> shown;
    for (const PanelRoundTableEntry* row : Rows()) {
        const std::string& text = row->labelTeam->GetText();
        // Five characters cover the place with its blanks, such as "  1. ", and cut off the team's
        // name, which this test does not check.
        shown.push_back(text.starts_with("GROUP") ? text : text.substr(0, 5));
        // A heading stands for no team, so it must not show a logo.
        if (text.starts_with("GROUP")) {
            EXPECT_FALSE(row->imageLogo->GetNode().IsActiveSelf());
        }
    }
    EXPECT_THAT(shown, ElementsAreArray(expected));
}

// A league leaves its card no empty band at any shape of screen: where the card has room to spare,
// as at 4:3, the rows stand taller in larger type. Groups that overflow the card keep their rows
// and scroll.
TEST_F(SeasonScreens, TheTableFillsItsCardAtEveryScreenShapeAndGroupsScroll) {
    Start("Junior League", GameMode::League);
    ShowHub();
    const PanelRoundTable& table = *hub->panelSeasonInfoRoundTable;
    const ScrollRect& scroller = *table.scrollView->GetNode().Get<ScrollRect>();
    // The sizes have ratios of about 1.78, 1.33 and 2.36, so the card is tested at a common, a
    // narrow and a very wide shape.
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1512, 640)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.Resize(size);
        // The layout needs some frames after the change of size before heights can be measured.
        game.RunFrames(3);
        const float window = scroller.Viewport().Height();
        const float rows = scroller.content->Height();
        // The rows may exceed the window by one unit at most and must fill nine tenths of it. For
        // a window of 500 that allows 450 to 501.
        EXPECT_LE(rows, window + 1) << "nothing to scroll";
        EXPECT_GE(rows, 0.9f * window) << "no empty band under the table";
        for (const PanelRoundTableEntry* row : Rows()) {
            // Type may grow to fill the card but must not fall below its natural size, and the
            // points keep to the size of the name.
            EXPECT_GE(row->labelTeam->Style().size, row->naturalType);
            EXPECT_EQ(row->labelPoints->Style().size, row->labelTeam->Style().size);
        }
        // Text faults are searched for in the whole scene, but only those whose path leads through
        // the table count here.
        for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
            EXPECT_FALSE(fault.path.find("PanelRoundTable") != std::string::npos)
                << Describe(fault);
        }
    }

    Start("European Cup", GameMode::Season);
    ShowHub();
    // At this size the rows of the league had room to grow. The groups have more rows than fit, so
    // here the natural height and type are expected exactly.
    game.Resize({960, 720});
    game.RunFrames(3);
    EXPECT_GT(scroller.content->Height(), scroller.Viewport().Height());
    for (const PanelRoundTableEntry* row : Rows()) {
        EXPECT_EQ(UiRect::Of(row->GetNode()).Height(), row->naturalHeight);
        EXPECT_EQ(row->labelTeam->Style().size, row->naturalType);
    }
}

// The shirt of the footer names what it opens, and the game's XP beside it stays whole.
TEST_F(SeasonScreens, TheFooterSaysGetPlayersAndKeepsTheXPWholeAtEveryScreenShape) {
    Start("Junior League", GameMode::League);
    ShowHub();
    // As where the team editor is built, which this scene leaves out.
    hub->buttonTeamManager->SetActive(true);
    // With an empty label, the comparison with the faults below would have no XP text to look for.
    ASSERT_FALSE(hub->labelXP->GetText().empty());
    for (const Vec2i& size : {Vec2i(1136, 640), Vec2i(960, 720), Vec2i(1512, 640)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        game.Resize(size);
        game.RunFrames(3);
        EXPECT_EQ(FaultsOfTheWord(*hub->buttonTeamManager, "GET PLAYERS"), "");
        for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
            // A fault is matched by its text, so any text fault that shows the same XP would fail
            // here.
            EXPECT_NE(fault.text, hub->labelXP->GetText()) << Describe(fault);
        }
    }
}

TEST_F(SeasonScreens, RankArrowsShowFromTheThirdRoundWhichWayATeamMoved) {
    Start("Junior League", GameMode::League, 7);
    /// By row: 1 for an arrow up, -1 for one down, 0 for none.
    const auto arrows = [&] {
        std::vector<int> shown;
        for (const PanelRoundTableEntry* row : Rows()) {
            const Image& arrow = *row->imageRank;
            // Only this green counts as up. An arrow in another color is taken as down, and a
            // hidden one as no move.
            const bool up = arrow.GetColor() == Color::Hex(0x00FF00);
            shown.push_back(arrow.GetNode().IsActiveSelf() ? (up ? 1 : -1) : 0);
        }
        return shown;
    };
    // One entry for each of the eight rows of the Junior League.
    const std::vector<int> none(8, 0);
    ShowHub();
    EXPECT_EQ(arrows(), none);
    // The first result already moves teams, but round 2 shows no arrows yet.
    Play(kLoss);
    ShowHub();
    EXPECT_EQ(arrows(), none);

    // Together with the loss, four rounds have now been played, so the arrows are due.
    Play(kWin, 3);
    ShowHub();
    std::vector<int> moves;
    // The sorted teams come in the order of the rows, so both lists can be compared entry by
    // entry. Only the sign matters: a rankRelative of 3 and one of 1 both give an arrow up.
    for (const TeamDefinition* team : Seasons().sortSeason(*division, *user)) {
        moves.push_back(team->rankRelative > 0 ? 1 : team->rankRelative < 0 ? -1 : 0);
    }
    // If no team had moved, the comparison below would pass without showing a single arrow.
    EXPECT_NE(moves, none);
    EXPECT_EQ(arrows(), moves);
}

TEST_F(SeasonScreens, SeasonChoiceTellsHowEachSeasonStands) {
    MenuSeasonSelect& choice = *FindMenu<MenuSeasonSelect>();
    // Stores the division as the mode's last choice before the menu opens, because the menu picks
    // its card from there. The key is League_Division for a league and Season_Division for other
    // modes. The parameter hides the fixture's division within this function.
    const auto open = [&](GameMode mode, const char* division) {
        Profile().selectedGameModeDefinition = Profile().GetGameModeDefinition(mode);
        GameEngineStorage::Instance()->plist.setString(
            std::string(mode == GameMode::League ? "League" : "Season") + "_Division", division);
        ShowAfresh(game, choice);
        game.RunFrames(30);
        EXPECT_EQ(choice.selectedDivision->divisionDefinition->itemName, division);
    };

    // Not begun: what it is about, and no team yet.
    open(GameMode::League, "Junior League");
    EXPECT_EQ(choice.labelHeader->GetText(), "SELECT LEAGUE");
    EXPECT_TRUE(choice.panelSeasonStart->GetNode().IsActive());
    EXPECT_FALSE(choice.panelSeasonNextRound->GetNode().IsActive());
    // Without a running season the menu must not leave a team selected.
    EXPECT_EQ(Profile().selectedTeam1, nullptr);
    EXPECT_EQ(choice.panelPriceInfo->labelText->GetText(), "WIN THE LEAGUE TO GET THE COINS");
    EXPECT_TRUE(choice.buttonNext->IsInteractableSelf());

    // Running: the next game, with the ranks of the table as it stands.
    Start("Junior League", GameMode::League, 5);
    Play(kWin);
    open(GameMode::League, "Junior League");
    EXPECT_EQ(Profile().selectedTeam1, user);
    EXPECT_TRUE(choice.panelSeasonNextRound->GetNode().IsActive());
    EXPECT_FALSE(choice.panelSeasonStart->GetNode().IsActive());
    // The rank is compared with a freshly sorted table, as in the hub.
    EXPECT_EQ(choice.panelSeasonNextRound->left.labelTeamStats->GetText(), Standing(*user));
    EXPECT_THAT(choice.labelXPNextRound->GetText(), testing::MatchesRegex("\\+[0-9]+XP"));
    // From a running season, the next button leads to the hub. The frames after it let the change
    // of menu finish.
    choice.OnNextClicked();
    game.RunFrames(30);
    EXPECT_EQ(menus().CurrentMenu.Get(), hub);

    // Won: the result, and congratulations in place of the prize's caption.
    Start("Junior Cup", GameMode::Season);
    Play(kWin, 3);
    open(GameMode::Season, "Junior Cup");
    EXPECT_TRUE(choice.panelSeasonComplete->GetNode().IsActive());
    EXPECT_FALSE(choice.panelSeasonNextRound->GetNode().IsActive());
    EXPECT_EQ(choice.panelPriceInfo->labelText->GetText(), "CONGRATULATIONS!");
    EXPECT_EQ(choice.labelXPNextRound->GetText(), "");

    // Another card is remembered as the mode's choice.
    choice.panelSeasonSelectSeason->TurnPage(1);
    // The page needs time to turn before the selected card is read.
    game.RunFrames(60);
    const std::string next = choice.selectedDivision->divisionDefinition->itemName;
    EXPECT_NE(next, "Junior Cup");
    // Turning the page is enough to store the new choice, without a click on next.
    EXPECT_EQ(GameEngineStorage::Instance()->plist.getString("Season_Division", ""), next);

    // A choice that no longer exists falls back to the first card.
    open(GameMode::League, "Junior League");
    // The name is replaced only after open has set the mode. Calling open with this name would not
    // work, as it expects the selected card to match what it was given.
    GameEngineStorage::Instance()->plist.setString("League_Division", "Disbanded League");
    ShowAfresh(game, choice);
    game.RunFrames(30);
    EXPECT_EQ(choice.selectedDivision->divisionDefinition,
              Profile().GetLeagueDefinitions().front());
}

TEST_F(SeasonScreens, SeasonIsResetFromItsLastPageByKeyboardOrByMouse) {
    // Two ways to the same reset, by keys and by taps on the captions. Each has a first step that
    // asks for the reset and a second that confirms it, with frames between them for the question
    // to appear.
    const std::function<void(GameDriver&)> ways[] = {
        [](GameDriver& driver) {
            // The hub opens on its first page, so one step to the left wraps around to the last,
            // which is the reset.
            driver.Press(Key::Left);
            driver.RunFrames(30);
            driver.Press(Key::Enter);
            driver.RunFrames(30);
            driver.Press(Key::Enter);
        },
        [](GameDriver& driver) {
            driver.Tap("RESET SEASON");
            driver.RunFrames(30);
            driver.Tap("RESET");
        },
    };
    // Each pass starts a season and plays a game, so that there is something to reset even after
    // the pass before it.
    for (const auto& reset : ways) {
        Start("Junior League", GameMode::League);
        Play(kWin);
        ShowHub();
        // The taps do not turn the page themselves, so the test does it for them. The way is
        // recognized by its address, since two std::function objects cannot be compared.
        if (&reset == &ways[1]) {
            hub->TurnPage(-1);
            game.RunFrames(30);
        }
        reset(game);
        game.RunFrames(30);
        // The reset must end the season, clear the stored figures of the user's team and lead back
        // to the choice of seasons.
        EXPECT_FALSE(Seasons().isSeasonRunning(*division));
        EXPECT_EQ(Seasons().storage.Division(*division).Team(*user).G, 0);
        EXPECT_EQ(menus().CurrentMenu.Get(), FindMenu<MenuSeasonSelect>());
    }
}

}  // namespace
}  // namespace dravelin
