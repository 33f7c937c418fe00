/*
 * Plays a match frame by frame through a driver that presses keys, taps labels and plugs gamepads,
 * then compares what the display and the game hold with what a player should meet. Tests on the
 * Hud fixture share its running match; those that need a season or a certain screen size make
 * their own GameDriver first and start the match from it. Input and forced state take effect as
 * frames run, so a test changes something, lets frames or seconds pass, and then looks. Leaving a
 * match is checked through the scene loader and the results kept in the GameProfile, which can
 * still be read once the match is over.
 */
#include "match/hud/hud.h"

#include <gtest/gtest.h>

#include "data/definitions/division_definition.h"
#include "data/profile/game_profile.h"
#include "data/seasons/season_manager.h"
#include "match/control/joypad.h"
#include "match/figure/stick.h"
#include "match/hud/player_info_online.h"
#include "match/hud/speech_bubble.h"
#include "match/menus/menu_pause.h"
#include "match/menus/menu_summary.h"
#include "match/replay/menu_record.h"
#include "match/rules/global.h"
#include "online/network_player.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/text/text.h"
#include "platform/canvas/ui_rect.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/screen.h"
#include "protocol/shown_names.h"
#include "support/match_driver.h"
#include "support/open_play_test.h"
#include "support/season_scene.h"
#include "support/text_check.h"
#include "ui/menu/menu_builder.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

// The clock counts 3600 units to a minute and 60 to a second. The extra 59 units put each case
// just short of the next second, so the text has to round down: 9 * 3600 + 59 * 60 + 59 is 35999,
// one unit before ten minutes, and must still read 9:59.
TEST(MatchClock, GrowsItsDigitsAndShowsAddedTime) {
    struct Case {
        int minutes, seconds, added;
        const char* text;
    };
    for (const Case c : {Case{9, 59, 2, "9:59"},
                         {10, 0, 0, "10:00"},
                         {45, 7, 2, "45:07 +2"},
                         {105, 0, 1, "105:00 +1"}}) {
        EXPECT_EQ(FormatMatchClock(c.minutes * 3600.0f + c.seconds * 60 + 59, c.added), c.text);
    }
}

class Hud : public OpenPlayTest {
protected:
    // The scene alone is not enough: the time scale must be back at 1 as well, or the menu would
    // run at a changed speed after the match.
    bool ReachesTheMenu() {
        return driver.RunUntil([] {
            return Engine::Get<SceneLoader>().CurrentScene() == "Menu";
        }) && Time::Scale() == 1;
    }

    // Bound once, to the match the fixture started. A test that restarts the match has to fetch
    // the new game from Global instead of going on with this one.
    HUD& hud = *game.hud;
};

TEST_F(Hud, BannerIgnoresASecondShowingUntilItHasGone) {
    PanelOverlay& banner = *hud.panelOverlay;
    banner.Show(game.pp->selectedTeam1, "FIRST", "SUB", 0.5f);
    // Comes while the first banner is up and must be dropped, neither replacing it nor queueing
    // behind it. The first is still there after 1.4 seconds and gone after 1.6, so the 0.5 it was
    // given is not its whole time on the screen.
    banner.Show(game.pp->selectedTeam2, "SECOND", std::nullopt, -1);
    driver.RunSeconds(1.4f);
    EXPECT_TRUE(driver.Shows("FIRST") && driver.Shows("SUB"));
    driver.RunSeconds(0.2f);
    EXPECT_FALSE(banner.Visible());
}

TEST_F(Hud, ASprintBarRunsFromShortAndRedToFullAndGreenAndBeyond) {
    struct Case {
        float sprint, length;
        Color color;
    };
    Stick& figure = *game.stick[9];
    Image& bar = *hud.playerSprintBarLeft;
    const float full = hud.playerSprintBarOrgScaleLeft.x;
    // With no sprint left the bar keeps a length of 0.01, which is not a share of the full length.
    // The colour runs from red to green as (1 - sprint, sprint, 0), so 0.5 gives equal parts; at
    // 1.5 the length goes on growing while the colour stays at plain green.
    for (const Case c : {Case{0, 0.01f, {1, 0, 0, 1}},
                         {0.5f, 0.5f * full, {0.5f, 0.5f, 0, 1}},
                         {1.5f, 1.5f * full, {0, 1, 0, 1}}}) {
        figure.sprint = c.sprint;
        hud.ShowPlayerInfo(&figure, nullptr);
        EXPECT_FLOAT_EQ(bar.GetNode().LocalScale().x, c.length) << c.sprint;
        EXPECT_EQ(bar.GetColor(), c.color) << c.sprint;
    }
    EXPECT_EQ(hud.labelPlayerLeft->GetText(), figure.playerName);
}

TEST_F(Hud, SuddenDeathReusesTheLastMarks) {
    // The last argument counts kicks from 0, so 5 is the sixth kick and fills the mark at index 5.
    // Kick 6 has no mark of its own and goes to index 5 again, and there the other team's mark
    // must open anew, or its old goal would seem to answer the new kick.
    hud.SetPenaltyResult(1, true, 5);
    hud.SetPenaltyResult(2, true, 5);
    EXPECT_EQ(hud.hudPenaltiesResult2[5]->GetTexture(), hud.resultGoal);
    hud.SetPenaltyResult(1, false, 6);
    EXPECT_EQ(hud.hudPenaltiesResult1[5]->GetTexture(), hud.resultMiss);
    EXPECT_EQ(hud.hudPenaltiesResult2[5]->GetTexture(), hud.resultOpen);
}

TEST_F(Hud, KeysWorkThePauseMenuButNoButtonDuringPlay) {
    PressAndWait(Key::Escape);
    const float time = game.time;
    EXPECT_TRUE(hud.menuPause->buttonResume->IsSelected());
    // From the selected resume button, Right leads to the switch for the touch controls, and Enter
    // turns them off. With them off the menu has no use for SWAP, and the match time must not have
    // moved meanwhile.
    PressAndWait(Key::Right);
    PressAndWait(Key::Enter);
    EXPECT_FALSE(game.joypad->showControls);
    EXPECT_TRUE(driver.Shows("SHOW CONTROLS"));
    EXPECT_FALSE(driver.Shows("SWAP"));
    EXPECT_EQ(game.time, time);

    PressAndWait(Key::Escape);
    // Were the closed menu still listening, these keys could work one of its buttons, and Enter
    // could turn the controls on again. They must leave both the menu and the setting alone while
    // the match time runs on.
    for (const Key key : {Key::Right, Key::Up, Key::Enter}) PressAndWait(key);
    EXPECT_FALSE(game.global->menuManager->CurrentMenu);
    EXPECT_FALSE(game.joypad->showControls);
    EXPECT_GT(game.time, time);
}

TEST_F(Hud, AGamepadWorksTheReplayWithoutPlayingOn) {
    const int pad = driver.PlugGamepad();
    driver.RunSeconds(2);
    driver.Press(pad, GamepadButton::North);
    driver.RunSeconds(0.5f);
    driver.Press(pad, GamepadButton::South);
    EXPECT_TRUE(hud.menuRecord->autoplayBack);
    // The press that worked the replay must not reach the match as well, where letting go of the
    // pass button would play the ball.
    EXPECT_FALSE(game.joypad->data[0].ButtonPushEnd(kPassButton));

    PressAndWait(Key::Escape);
    EXPECT_FALSE(Game::playbackModeActive());
    EXPECT_FALSE(Game::IsPause());
}

TEST_F(Hud, SwappedButtonsAreReadWhereTheyAreDrawnAlsoAfterARestart) {
    // Taken before the swap, because the test needs the place where this button used to stand.
    // After the swap the pass button must answer there.
    const Vec2 left = hud.button3->GetRect().ScreenRect().Center();
    for (const char* label : {"ButtonPause", "SWAP", "RESTART"}) driver.Tap(label);
    driver.RunFrames(2);
    // The restart makes a new match, so the fixture's own game and display are not used from here
    // on.
    Game& again = *Global::global()->game;
    EXPECT_EQ(again.time, 0);
    SkipToKickoff(driver, again);
    driver.FingerDown(left);
    driver.RunFrames();
    EXPECT_TRUE(again.joypad->data[0].ButtonPush(kPassButton));
}

TEST_F(Hud, GivingUpIsNoted) {
    driver.Tap("ButtonPause");
    // The pause menu's button asks, and the question's own button gives up.
    driver.Tap("GIVE UP");
    driver.Tap("GIVE UP");
    EXPECT_TRUE(ReachesTheMenu());
    EXPECT_TRUE(GameProfile::Instance()->matchResults.didGiveUp);
}

TEST(GivingUp, LosesASeasonTieOnceWhateverTheScore) {
    GameDriver driver;
    // An empty scene stands in for the menu, so that leaving the match needs nothing built.
    Engine::Get<SceneLoader>().Register("Menu", {[] {}});
    DivisionDefinition& division = *GameProfile::Instance()->GetDivisionByID("Junior League");
    TeamDefinition& user = StartSeason(division, GameMode::League);
    SeasonManager& seasons = *SeasonManager::Instance();
    const TeamDefinition& opponent = *seasons.getOpponent(division, user);
    Game& game = StartOpenPlay(
        driver, {.mode = GameMode::League, .home = user.uniqueID, .away = opponent.uniqueID});
    // The user leads 1-0 when giving up, so a result taken from the score would be a win. The
    // table must show a defeat and no points.
    game.Score(Team::Team1) = 1;

    driver.Tap("ButtonPause");
    driver.Tap("GIVE UP");
    driver.Tap("GIVE UP");
    // A further call after the confirmed one must not book the tie again; games and lost would
    // then both be 2.
    game.GiveUp();
    ASSERT_TRUE(
        driver.RunUntil([] { return Engine::Get<SceneLoader>().CurrentScene() == "Menu"; }));
    seasons.sortSeason(division, user);
    EXPECT_EQ(user.games, 1);
    EXPECT_EQ(user.lost, 1);
    EXPECT_EQ(user.points, 0);
}

TEST_F(Hud, StatisticsAfterTheWhistleOfferOnlyTheMenu) {
    game.end = game.endMatch = 1;
    ASSERT_TRUE(driver.RunUntil([&] { return hud.menuPause->IsInteractable(); }));
    for (const char* gone : {"RESUME", "RESTART", "GIVE UP", "SWAP"})
        EXPECT_FALSE(driver.Shows(gone)) << gone;
    // Escape closes the pause menu during play, but here there is no play to go back to. The menu
    // has to stay, so that the Enter after it still leads out.
    PressAndWait(Key::Escape);
    driver.Press(Key::Enter);
    EXPECT_TRUE(ReachesTheMenu());
    EXPECT_FALSE(GameProfile::Instance()->matchResults.didGiveUp);
}

TEST_F(Hud, ALostGamepadPausesUntilItsNoticeAndAnyPauseMenuAreClosed) {
    // In the first round the lost gamepad alone causes the pause, so closing the notice ends it.
    // In the second, Start has opened the pause menu beforehand, and the pause must outlast the
    // notice.
    for (const bool inPauseMenu : {false, true}) {
        const int pad = driver.PlugGamepad();
        if (inPauseMenu) driver.Press(pad, GamepadButton::Start);
        driver.RunSeconds(0.5f);
        driver.UnplugGamepad(pad);
        driver.RunSeconds(0.5f);
        EXPECT_TRUE(driver.Shows("CONTROLLER DISCONNECTED"));
        EXPECT_TRUE(Game::IsPause());
        driver.Tap("OK");
        driver.RunSeconds(0.5f);
        EXPECT_EQ(Game::IsPause(), inPauseMenu);
    }
}

TEST_F(Hud, OnlineSummaryLeadsBackAfterFourSeconds) {
    MenuManager& menus = *game.global->menuManager;
    MenuSummaryMultiplayer* summary = nullptr;
    Build([&] { summary = &BuildMenuSummaryMultiplayer(MenuCanvas(menus)); });
    menus.PushMenu(summary);
    driver.RunSeconds(3.8f);
    EXPECT_FALSE(driver.Shows("MENU"));
    driver.Tap("MENU");
    EXPECT_TRUE(ReachesTheMenu());
}

class OnlineBoxes : public testing::TestWithParam<Vec2i> {};

// Edges that merely touch do not count, because the comparisons are strict: a box ending at x =
// 100 and one beginning there are clear of each other.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Both players' names, up to the longest a player may choose, read whole beside the score, the
// clocks and the stakes, and nothing of the top of the screen stands on another.
TEST_P(OnlineBoxes, ShowTheLongestNamesWholeAndClearOfEachOther) {
    GameDriver driver{{.screenSize = GetParam()}};
    Game& game = StartOpenPlay(driver);
    HUD& hud = *game.hud;
    // The match was not started online, so the test switches parts off and on by hand. These two
    // are off and are not among the rectangles compared below.
    hud.labelTime->GetNode().Parent()->SetActive(false);
    hud.panelRecord->SetActive(false);
    const Rect screen({0, 0}, Vec2(Engine::Get<Screen>().size));
    for (const char* name : {"Marigold Vantongeren", "Maximiliano Wolkenhausern",
                             "Xx_MightyGoalkeeper_2026x", "WWWWWWWWWWWWWWWWWWWWWWWWW"}) {
        SCOPED_TRACE(name);
        // Keeps the samples within what a player may choose. If the limit shrinks, this stops the
        // test before it complains about names that can no longer occur.
        ASSERT_LE(std::string_view(name).size(), std::size_t{kMaxDisplayNameCharacters});
        NetworkPlayer player;
        player.name = name;
        player.location = "BR";
        player.bet = 12500;
        player.rank = 100;
        for (PlayerInfoOnline* box : {hud.playerInfoLeft, hud.playerInfoRight}) {
            box->GetNode().SetActive(true);
            box->SetPlayerDetails(&player);
        }
        // Shown until hidden, so that the bubbles are still up when the rectangles are measured.
        hud.playerInfoLeft->speechBubble->Show("Bad connection!", SpeechBubble::kUntilHidden);
        hud.playerInfoRight->speechBubble->Show("Watch me play!", SpeechBubble::kUntilHidden);
        hud.panelTurnWait->SetActive(true);
        driver.RunFrames(2);
        std::string faults;
        for (const TextFault& fault : FindTextFaults(theme::kSmallestText)) {
            if (fault.path.find("PlayerInfo") != std::string::npos)
                faults += Describe(fault) + "\n";
        }
        EXPECT_EQ(faults, "");
        // The score's bar and its tag, as the top bar's own rectangle holds the match's clock.
        std::vector<Node*> top{hud.labelTeamLeft->GetNode().Parent(),
                               hud.labelMatchInfo->GetNode().Parent(), &hud.buttonPause->GetNode(),
                               hud.panelTurnWait};
        for (PlayerInfoOnline* box : {hud.playerInfoLeft, hud.playerInfoRight}) {
            top.insert(top.end(),
                       {&box->GetNode(), box->panelDetails, &box->speechBubble->GetNode()});
        }
        // Ten rectangles, four from the list and three from each box, make 45 pairs, and starting
        // j at i + 1 looks at each pair once.
        for (std::size_t i = 0; i < top.size(); ++i) {
            const Rect drawn = UiRect::Of(*top[i]).ScreenRect();
            EXPECT_TRUE(screen.Contains(drawn.min) && screen.Contains(drawn.max)) << top[i]->name;
            for (std::size_t j = i + 1; j < top.size(); ++j) {
                EXPECT_FALSE(Overlap(drawn, UiRect::Of(*top[j]).ScreenRect()))
                    << top[i]->name << " and " << top[j]->name;
            }
        }
    }
}

TEST_F(Hud, AnOnlineBoxWithoutAPlayerShowsNoEmptyDetails) {
    NetworkPlayer player;
    player.name = "Marigold Vantongeren";
    PlayerInfoOnline& box = *hud.playerInfoLeft;
    // The details are filled first, so that the call with null has something to hide and cannot
    // pass merely because the panel began hidden.
    box.SetPlayerDetails(&player);
    EXPECT_TRUE(box.panelDetails->IsActiveSelf());
    box.SetPlayerDetails(nullptr);
    EXPECT_EQ(box.labelName->GetText(), "OFFLINE");
    EXPECT_FALSE(box.panelDetails->IsActiveSelf()) << "no rank, flag or stake to show";
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, OnlineBoxes,
                         testing::Values(Vec2i(960, 720), Vec2i(1136, 640), Vec2i(1680, 720)),
                         [](const testing::TestParamInfo<Vec2i>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, hence 960x720 with an x between the numbers.
                             return std::to_string(info.param.x) + "x" +
                                    std::to_string(info.param.y);
                         });

}  // namespace
}  // namespace dravelin
