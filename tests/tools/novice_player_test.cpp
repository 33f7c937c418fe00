/*
 * Checks that the simulated player knows no more than the picture shows. LookAtScreen turns the
 * match into a ScreenView, and NovicePlayer presses the pad from that view alone, so the tests
 * compare the view with the true state of the match. The fixture sets up the hard case, in which
 * the steered figure is off the picture.
 */
#include "support/novice_player.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "match/ball/ball.h"
#include "match/figure/stick.h"
#include "platform/scene/node.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

bool Shows(const std::vector<ScreenView::Figure>& figures, int who) {
    return std::ranges::any_of(figures, [who](const auto& figure) { return figure.who == who; });
}

/// A rival runs with the ball in the middle, and the player steers a figure far out of the
/// picture, by its own goal line.
class OutOfSight : public testing::Test {
protected:
    static constexpr int kCarrier = 19, kFarAway = 3;

    void SetUp() override {
        GiveBall(game, kCarrier, {0, 0, 0});
        // AttackSign turns the offset round with the side the team plays on, so the figure lands
        // by its own goal whichever way it attacks.
        PlaceFigure(game, kFarAway, {-50 * game.AttackSign(Team::Team1), 0, -25});
        // Control is taken away first, so that SetCtrl starts from a slot that nobody holds.
        game.hasCtrl[0] = kNobody;
        game.SetCtrl(kFarAway, 0, true);
        driver.RunFrames(30);
    }

    GameDriver driver;
    // Members are initialised in the order they stand here: the driver first, since both the pad
    // and the match are made from it.
    const int pad = driver.PlugGamepad();
    Game& game = StartOpenPlay(driver);
};

TEST_F(OutOfSight, TheViewHoldsWhatThePictureShowsAndNothingElse) {
    const ScreenView view = LookAtScreen(game);
    // The remaining checks prove nothing unless the figure really is out of the picture.
    ASSERT_FALSE(IsInPicture(game.stick[kFarAway]->pos3d));
    EXPECT_FALSE(view.me) << "the marked figure is out of the picture";
    EXPECT_FALSE(Shows(view.mates, kFarAway));
    ASSERT_TRUE(view.carrier);
    // Compared with the match and not with kCarrier, as the ball may have changed hands in the
    // frames since SetUp.
    EXPECT_EQ(view.carrier->who, game.hasBall);
    EXPECT_FALSE(view.carrierIsMate);

    const int shown = static_cast<int>(view.mates.size() + view.rivals.size());
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, Game::sticks) << "a long lens never shows the whole pitch";
    for (const Stick* figure : game.stick) {
        // The check runs one way: whoever is in the view must be active and in the picture, but a
        // figure in the picture may be absent from the view.
        const bool inPicture = figure->active && IsInPicture(figure->pos3d + Vec3(0, 1, 0));
        const bool inView = Shows(view.mates, figure->KI) || Shows(view.rivals, figure->KI);
        EXPECT_TRUE(inPicture || !inView) << "figure " << figure->KI;
    }
}

TEST_F(OutOfSight, WhomThePlayerSteersIsKnownByTheRingAlone) {
    const ScreenView before = LookAtScreen(game);
    ASSERT_FALSE(before.mates.empty());
    game.hasCtrl[0] = kNobody;
    game.SetCtrl(before.mates.front().who, 0, true);
    driver.RunFrames(2);
    // Read again after the frames, in case the control has moved on from the figure chosen above.
    const Stick& steered = *game.stick[game.hasCtrl[0]];
    ASSERT_TRUE(LookAtScreen(game).me);
    EXPECT_EQ(LookAtScreen(game).me->who, steered.KI);

    // A ring that is not drawn tells nothing, whatever the match knows.
    steered.control->SetActive(false);
    EXPECT_FALSE(LookAtScreen(game).me);
}

TEST_F(OutOfSight, APlayerWhoCannotSeeWhomHeSteersSwitchesWithThePad) {
    NovicePlayer player(Skill::Novice, 7);
    // The loop stops once the control has left the far figure, and gives up after 90 frames so
    // that a player who never switches fails the test.
    for (int frame = 0; frame < 90 && game.hasCtrl[0] == kFarAway; ++frame) {
        player.Play(driver, pad, LookAtScreen(game));
        driver.RunFrames();
    }
    ASSERT_NE(game.hasCtrl[0], kFarAway) << "the short press of Pass never came";
    EXPECT_TRUE(IsInPicture(game.stick[game.hasCtrl[0]]->pos3d));
}

}  // namespace
}  // namespace dravelin
