#include <algorithm>

#include "data/profile/game_profile.h"
#include "match/character/animated_character.h"
#include "match/character/figure_animator.h"
#include "match/control/joypad.h"
#include "match/quiet_pitch.h"
#include "match/rules/ground.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/blob_shadow.h"
#include "platform/render/drawables/skinned_drawable.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/render/texture.h"
#include "support/match_driver.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

using enum AnimationState;

// The white that a marker on the ground shows: the white of its picture, over its size, at its
// tint's opacity, in square metres.
float WhiteLaid(const WorldSprite& marker) {
    const Picture& picture = marker.GetTexture()->Pixels();
    double white = 0;
    for (const Pixel& pixel : picture.pixels) {
        white += pixel.a / 255.0 * std::min({pixel.r, pixel.g, pixel.b}) / 255.0;
    }
    const float share = static_cast<float>(white / static_cast<double>(picture.pixels.size()));
    return share * marker.size.x * marker.size.y * marker.tint.a;
}

// How far round the circle of `radius` metres about its centre the marker shows white.
float WhiteRound(const WorldSprite& marker, float radius) {
    const Picture& picture = marker.GetTexture()->Pixels();
    const Vec2 centre = Vec2(picture.size) / 2.0f;
    const Vec2 perMetre = Vec2(picture.size) / marker.size;
    constexpr int kSteps = 360;
    int white = 0;
    for (int step = 0; step < kSteps; ++step) {
        const float angle = 2 * kPi * static_cast<float>(step) / kSteps;
        const Vec2 at = centre + radius * perMetre * Vec2(std::cos(angle), std::sin(angle));
        const Pixel& pixel = picture.At(static_cast<int>(at.x), static_cast<int>(at.y));
        if (pixel.a > 128 && std::min({pixel.r, pixel.g, pixel.b}) > 200) ++white;
    }
    return static_cast<float>(white) / kSteps;
}

/// From the centre outwards, in steps of a centimetre, the most of any circle that shows white and
/// the radius of the outermost white.
std::pair<float, float> WhiteCircles(const WorldSprite& marker) {
    float most = 0, outermost = 0;
    for (float radius = 0; radius < marker.size.x / 2; radius += 0.01f) {
        const float round = WhiteRound(marker, radius);
        most = std::max(most, round);
        if (round > 0) outermost = radius;
    }
    return {most, outermost};
}

struct StickTest : QuietPitch {
    StickTest() {
        figure.speedAttribute = 1;
        figure.staminaAttribute = 0.5f;
        figure.staminaSpeedCorrection = 0;
    }

    Stick& Put(int who, Vec3 place) {
        PlaceFigure(game, who, place);
        driver.RunSeconds(0.5f);
        return *game.stick[who];
    }
    bool Plays(AnimationState state) const {
        return figure.animator->CurrentState().name == NameOf(state);
    }
    bool IsIdle() const {
        return figure.CanRun() && !figure.chearJump && !figure.dance && !figure.referee;
    }

    Stick& figure = *game.stick[6];
};

TEST_F(StickTest, ChoosesItsGaitAndReachesItsSpeed) {
    struct Case {
        float ballX;
        bool dontRun, sprinting;
        AnimationState gait;
        float speed, heading;
    };
    for (const Case c : {Case{10, false, false, AnimationState::Run, 0.2f, 0},
                         {0, false, false, JogBackward, 0.15f, 180},
                         {0, false, true, AnimationState::Run, 0.25f, 0},
                         {0, true, false, Walk, 0.1f, 0}}) {
        Put(6, {20, 0, 0});
        figure.runTo = {50, 0, 0};
        figure.dontRun = c.dontRun;
        figure.isSprinting = c.sprinting;
        for (int frame = 0; frame < 40; ++frame) {
            ball.Reset(figure.pos3d.x - 20 + c.ballX, Game::BALL_R, 0);
            driver.RunFrames();
        }
        EXPECT_TRUE(Plays(c.gait)) << NameOf(c.gait);
        EXPECT_NEAR(figure.curSpeed, c.speed, 0.001f);
        EXPECT_NEAR(std::remainder(figure.rot3dnow - c.heading, 360.0f), 0, 0.1f);
        EXPECT_NEAR(figure.animatedCharacter->GetNode().Forward().x, c.heading ? -1 : 1, 0.05f);
    }
    ASSERT_TRUE(driver.RunUntil([&] { return !figure.run; }));
    EXPECT_NEAR(figure.pos3d.x, 50, 0.4f);
    EXPECT_EQ(figure.curSpeed, 0);
}

TEST_F(StickTest, TurnsTheShortWayRound) {
    // How far the shown heading is ahead of the wanted one, before and after a frame.
    struct Case {
        float before, after;
    };
    for (const Case c : {Case{350, 0}, {345, -5}, {740, 10}, {-200, 150}, {-5, 0}}) {
        SCOPED_TRACE(c.before);
        Put(6, {20, 0, 0});
        figure.rot3dnow = figure.rot3d + c.before;
        driver.RunFrames();
        EXPECT_NEAR(figure.rot3dnow - figure.rot3d, c.after, 0.01f);
    }
}

TEST_F(StickTest, TiresOfSprintingAndKeepsToThePitch) {
    figure.sprint = 1;
    figure.isSprinting = true;
    driver.RunFrames(66);
    EXPECT_TRUE(figure.isSprinting);
    driver.RunFrames(95);
    EXPECT_FALSE(figure.isSprinting || figure.CanStartSprint());
    driver.RunFrames(10);
    EXPECT_TRUE(figure.CanStartSprint());

    Stick &keeper = Put(0, {50, 0, 0}), &winger = Put(5, {50, 0, 20});
    Put(6, {50, 0, 0});
    for (Stick* each : {&keeper, &figure, &winger, game.referee}) each->runTo = {60, 0, 50};
    driver.RunFrames();
    EXPECT_EQ(keeper.runTo, Vec3(53.19f, 0, 37.8f));
    EXPECT_EQ(figure.runTo.x, 56);
    EXPECT_EQ(winger.runTo.x, 60);
    EXPECT_EQ(game.referee->runTo, Vec3(60, 0, 50));
}

TEST_F(StickTest, EveryActionPlaysItsClipLeapsAndEndsOnItsFeet) {
    struct Case {
        AnimationState state;
        std::function<void()> start;
        float shortest, longest;
        std::optional<float> peak;
    };
    const Case cases[] = {
        {Kick, [&] { figure.doKick(false, false); }, 0.5f, 0.9f, 1},
        {Header, [&] { figure.doKick(true, false); }, 0.6f, 1, 2},
        {FallRueck, [&] { figure.doKick(true, true); }, 0.8f, 2, 2},
        {Kick, [&] { figure.doPass(); }, 0.3f, 0.9f},
        {Slide, [&] { figure.doSlide(); }, 0.5f, 1.5f},
        {Stumble, [&] { figure.doTrip(false); }, 0.5f, 2},
        {BodyBlock, [&] { figure.doGoalJump(1.2f); }, 0.5f, 2, 1.2f},
        {ChearJump, [&] { figure.doReceive(true, false); }, 0.5f, 0.55f, 1.5f},
        {ChearJump, [&] { figure.doChear(0); }, 0.6f, 1.2f, 1.5f},
        {Dancing2, [&] { figure.doChear(2); }, 1, 8},
        {RefWhistle, [&] { figure.doRefWhistle(); }, 0.3f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.state));
        Put(6, {10, 0, 0});
        c.start();
        bool played = false;
        float seconds = 0, peak = 0;
        for (; !IsIdle() && seconds < 10; seconds += kFrameSeconds) {
            driver.RunFrames();
            played |= Plays(c.state);
            peak = std::max(peak, figure.pos3d.y);
        }
        EXPECT_TRUE(played);
        EXPECT_GE(seconds, c.shortest - 0.001f);
        EXPECT_LE(seconds, c.longest);
        EXPECT_NEAR(peak, c.peak.value_or(peak), 0.05f);
        figure.runTo = figure.pos3d;
        driver.RunSeconds(0.5f);
        EXPECT_NEAR(figure.pos3d.y, 0, 0.15f);
        EXPECT_GT(figure.HeadPosition().y, Game::HEADY);
    }
}

TEST_F(StickTest, AKeeperDivesHeadFirstTowardsTheBall) {
    for (const float x : {-52, 52}) {
        for (const float z : {-4, 4}) {
            Stick& keeper = Put(0, {x, 0, 0});
            keeper.runTo.z = z;
            keeper.doGoalJump(1);
            driver.RunFrames(18);
            EXPECT_GT(keeper.pos3d.z * SignOf(z), 2);
            EXPECT_GT((keeper.LeftHandPosition().z - keeper.RightFootPosition().z) * SignOf(z), 2);
        }
    }
}

TEST_F(StickTest, OffTheScreenItIsNotAnimatedButStillThrowsIn) {
    game.mainCamera->GetNode().SetPosition({-40, 50, -100});
    game.mainCamera->GetNode().LookAt({-40, 0, 0});
    game.mainCamera->SetEnabled(true);
    EXPECT_TRUE(Put(5, {-40, 0, 0}).isSelectable);
    EXPECT_FALSE(Put(6, {50, 0, 30}).isSelectable);
    EXPECT_FALSE(figure.animator->IsEnabled());

    ball.Reset(0, Game::BALL_R, 0);
    figure.doThrowin();
    bool released = false;
    const auto isOver = [&] {
        released |= figure.throwin == 2;
        return figure.throwin == 0;
    };
    EXPECT_TRUE(driver.RunUntil(isOver, 90));
    EXPECT_TRUE(released);
}

TEST_F(StickTest, PosesLastUntilTheNextActionAndTheCardShows) {
    Stick& referee = *game.referee;
    referee.doRefShowCard(true);
    figure.doEmotion(true);
    figure.runTo = {30, 0, 0};
    const Vec3 place = OnGround(figure.pos3d);
    driver.RunSeconds(6);
    EXPECT_EQ(figure.pos3d, place);
    EXPECT_NE(figure.emotion, 0);
    EXPECT_TRUE(game.redCard->IsActive());
    EXPECT_FALSE(game.yellowCard->IsActive());
    referee.RefHideCard();
    EXPECT_FALSE(game.redCard->IsActive());
}

TEST_F(StickTest, AKnockDownFliesLandsAndGetsUpWhereItLies) {
    int quickFalls = 0;
    for (int turn = 0; turn < 12; ++turn) {
        SCOPED_TRACE(turn);
        Put(6, {10, 0, 0});
        const Vec3 way = FromEuler(0, 30.0f * turn, 0) * kForward;
        figure.runTo += way * 20.0f;
        driver.RunFrames(3 * turn);
        const Vec3 start = figure.pos3d;
        ball.SetAcceleration(30 * way.x, 0, 30 * way.z);
        figure.doFaint();
        figure.doStand();

        float highest = 0;
        const auto hasLanded = [&] {
            highest = std::max(highest, figure.pos3d.y);
            return figure.faint == 2;
        };
        quickFalls += driver.RunUntil(hasLanded, 100);
        // Now and then one lands sitting, and stays so until its time is up.
        ASSERT_TRUE(driver.RunUntil(hasLanded, 210));
        EXPECT_NEAR(highest, 6, 3);
        EXPECT_FALSE(figure.isSelectable);

        ASSERT_TRUE(driver.RunUntil([&] { return figure.standup != 0; }, 40));
        const Vec3 lying = figure.pos3d;
        EXPECT_LT(lying.y, 1);
        EXPECT_NEAR(glm::dot(lying - start, way), 6, 5);
        ASSERT_TRUE(driver.RunUntil([&] { return figure.CanRun(); }, 150));
        EXPECT_LT(glm::length(OnGround(figure.HeadPosition() - lying)), 1);
        EXPECT_GT(figure.HeadPosition().y, Game::HEADY);
        ball.Reset(0, Game::BALL_R, 0);
    }
    EXPECT_GE(quickFalls, 8);
}

TEST_F(StickTest, MarksWhoIsSteeredAndWhoWouldGetThePass) {
    const Stick& target = *game.stick[9];
    game.hasCtrl[0] = figure.KI;
    game.passTarget = target.KI;
    driver.RunFrames();
    EXPECT_TRUE(figure.control->IsActive() && figure.arrow->IsActive());
    EXPECT_TRUE(target.control->IsActive() && !target.arrow->IsActive());
    EXPECT_FALSE(game.stick[5]->control->IsActive());
    // Both are white with one player, and the steered figure's ring stays the stronger mark even
    // at the brightest of the target's pulse.
    EXPECT_EQ(figure.spriteRendererControl->tint.WithAlpha(1), kWhite);
    float targetWhite = 0;
    for (int frame = 0; frame < 30; ++frame) {
        driver.RunFrames();
        targetWhite = std::max(targetWhite, WhiteLaid(*target.spriteRendererControl));
    }
    EXPECT_LT(targetWhite, WhiteLaid(*figure.spriteRendererControl));
    EXPECT_NEAR(figure.arrow->Right().x, 1, 0.001f);

    game.joypad->SetEnabled(false);
    game.joypad->data[0].joyL = {0, 1};
    driver.RunFrames();
    EXPECT_NEAR(figure.arrow->Right().z, 1, 0.001f);

    game.kickoff = Team::Team1;
    driver.RunFrames();
    EXPECT_TRUE(figure.control->IsActive());
    EXPECT_FALSE(figure.arrow->IsActive() || target.control->IsActive());
    // At a dead ball the ring stays; only a replay takes it away.
    game.goal = Team::Team1;
    driver.RunFrames();
    EXPECT_TRUE(figure.control->IsActive());
    EXPECT_FALSE(figure.arrow->IsActive());
    game.goal = Team::NotSet;
    game.replay = Team::Team1;
    driver.RunFrames();
    EXPECT_FALSE(figure.control->IsActive());
}

// A figure that challenges the steered one stands about a step away: it must not seem to stand on
// the ring, which still has to go round the steered figure's feet. Where a pass would go is no
// ring at all, so that the two are not confused where two mates overlap.
TEST_F(StickTest, TheRingIsTheSteeredFiguresAloneAndThePassTargetIsNoRing) {
    const Stick& target = *game.stick[9];
    game.hasCtrl[0] = figure.KI;
    game.passTarget = target.KI;
    driver.RunFrames();

    const auto [ringRound, ringReach] = WhiteCircles(*figure.spriteRendererControl);
    EXPECT_EQ(ringRound, 1);
    EXPECT_GT(ringReach, 0.6f);
    EXPECT_LT(ringReach, 1);
    const auto [targetRound, targetReach] = WhiteCircles(*target.spriteRendererControl);
    EXPECT_LT(targetRound, 0.5f);
    EXPECT_GT(targetReach, 0.6f);

    // Across the screen the ring's white lies on the lawn beyond the figure's shadow, which would
    // dim its inner half, faint as every marker is.
    float innermost = 0;
    while (innermost < ringReach && WhiteRound(*figure.spriteRendererControl, innermost) < 1) {
        innermost += 0.01f;
    }
    EXPECT_GE(innermost, figure.shadow1->radius);
}

/// Texels of white from the edge of the marker's picture inwards, along a row (`across`) or a
/// column through its middle: the breadth of a ring's band.
int BandTexels(const WorldSprite& marker, bool across) {
    const Picture& picture = marker.GetTexture()->Pixels();
    const int middle = (across ? picture.size.y : picture.size.x) / 2;
    int band = 0;
    for (int i = 0; i < middle * 2; ++i) {
        const Pixel& pixel = across ? picture.At(i, middle) : picture.At(middle, i);
        band += pixel.a > 128 && std::min({pixel.r, pixel.g, pixel.b}) > 200;
        if (band > 0 && pixel.a <= 128 && i < middle) break;
    }
    return band;
}

// The open-play camera looks down at the pitch at a slant, which shortens the ring's near and far
// sides: its band is broader along the view, so that it shows about as thick all round.
TEST(SteeredRing, ShowsAsThickAtItsNearAndFarSidesAsAtItsEndsOnTheOpenPlayCamera) {
    GameDriver driver;
    Game& game = StartOpenPlay(driver);
    driver.RunFrames(10);
    const Stick& steered = *game.stick[game.hasCtrl[0]];
    const WorldSprite& ring = *steered.spriteRendererControl;
    const Camera& camera = *game.mainCamera;
    const Vec3 at = steered.posShadow;
    const auto pixelsPerMetre = [&](Vec3 step) {
        return glm::length(Vec2(camera.WorldToScreen(at + step / 2.0f)) -
                           Vec2(camera.WorldToScreen(at - step / 2.0f)));
    };
    const Vec2 texels(ring.GetTexture()->Size());
    const float ends = static_cast<float>(BandTexels(ring, true)) * ring.size.x / texels.x *
                       pixelsPerMetre({1, 0, 0});
    const float sides = static_cast<float>(BandTexels(ring, false)) * ring.size.y / texels.y *
                        pixelsPerMetre({0, 0, 1});
    ASSERT_GT(ends, 2) << "pixels";
    EXPECT_GT(sides, 0.8f * ends) << "pixels";
}

TEST_F(StickTest, WearsItsSidesKitUnlessItKeepsGoal) {
    for (const Stick* each : game.stick) {
        const TeamDefinition& team = *game.DefinitionOf(each->team);
        const MaterialRef kit =
            each->team == Team::Team1 ? team.selectedMaterialTeam1() : team.selectedMaterialTeam2();
        EXPECT_EQ(each->skinnedMeshRenderer->SharedMaterial() == kit, !IsKeeper(*each));
        EXPECT_EQ(game.pp->matchResults.playerResult[each->KI].playerDefinition,
                  &team.players[each->KI % Game::kTeamSize]);
    }
}

}  // namespace
}  // namespace dravelin
