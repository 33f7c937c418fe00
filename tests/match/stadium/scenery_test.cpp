/*
 * Builds the stadium's scenery through one fixture and checks what it draws and how it moves: the
 * mowing pattern, the crowd, the advert boards, the cut-away for the camera and the small effects.
 * The fixture sets the profile's teams first, builds the stadium second and runs one frame last,
 * so its tests start from scenery that has already been through a frame. They find components by
 * type, step time through the driver and compare the state before and after. The last test stages
 * a match instead, because it needs a ball in flight.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/profile/game_profile.h"
#include "data/teams/team_manager.h"
#include "match/ball/ball.h"
#include "match/rules/game.h"
#include "match/stadium/crowd/crowd_block.h"
#include "match/stadium/crowd/spectators.h"
#include "match/stadium/effects/motions.h"
#include "match/stadium/effects/sprite_effects.h"
#include "match/stadium/helpers/switches.h"
#include "match/stadium/helpers/touches.h"
#include "match/stadium/pitch/boards.h"
#include "match/stadium/pitch/lawn.h"
#include "match/stadium/stadium.h"
#include "match/stadium/structure/sight_lines.h"
#include "menus/heard_sounds.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/render/drawables/world_sprite.h"
#include "platform/scene/scene.h"
#include "support/game_driver.h"
#include "support/staged_match.h"

namespace dravelin {
namespace {

class Scenery : public testing::Test {
protected:
    // The teams are chosen before the build, so that whatever takes its look from them finds them
    // in place. With `homeMatch` false the second team is the host, which is why `hosts` points at
    // `selectedTeam2`.
    Scenery() {
        auto& profile = *GameProfile::Instance();
        profile.selectedTeam1 = TeamManager::Instance()->GetTeamByUniqueId("GER");
        profile.selectedTeam2 = hosts = TeamManager::Instance()->GetTeamByUniqueId("BRA");
        profile.homeMatch = false;
        hosts->no = 8;
        Build([this] { stadium = &BuildScenery(); });
        driver.RunFrames();
    }

    // Every camera made here is marked as main, and a test may add several at once. The angle of
    // view is narrow, so a small change of position or pitch decides what is in the picture.
    Camera& AddMainCamera(Vec3 position, float pitch) {
        Node& node = CreateNode("Camera");
        node.SetPosition(position);
        node.SetRotation(FromEuler(pitch, 0, 0));
        auto& camera = node.Add<Camera>();
        camera.isMain = true;
        camera.fieldOfView = 12;
        return camera;
    }

    // Being a member, the driver exists before the constructor's body runs, and that body already
    // needs it to run a frame.
    GameDriver driver;
    TeamDefinition* hosts = nullptr;
    Stadium* stadium = nullptr;
};

TEST_F(Scenery, TheTeamsNumberChoosesTheMowingPattern) {
    const auto& lawn = *FindComponent<LawnTiles>();
    // Index 0 is the empty reference, which stands for a point off the lawn, so the number in a
    // case matches the number in the field's name.
    const std::array materials{MaterialRef(), lawn.material1, lawn.material2, lawn.material3};
    struct Case {
        int teamNo;
        float x, z;
        int material;
    };
    // Team 1 changes from material 1 to 2 between x -51 and -45 in one row, while team 7 changes
    // from 2 to 1 between z -33 and -27 in one column. The last four cases find the edge: x -60
    // still has turf, but x -63, x 63 and z 39 have none.
    for (auto c : {Case{10, -57, -33, 1},
                   {10, -51, -27, 2},
                   {1, -51, -33, 1},
                   {1, -45, -33, 2},
                   {7, -51, -33, 2},
                   {7, -51, -27, 1},
                   {3, -51, -27, 3},
                   {4, -57, -21, 2},
                   {4, 57, 33, 1},
                   {0, -60, 0, 1},
                   {0, -63, 0, 0},
                   {0, 63, 0, 0},
                   {0, 0, 39, 0}}) {
        EXPECT_EQ(lawn.MaterialAt({c.x, 0, c.z}, c.teamNo), materials[c.material])
            << c.teamNo << " at " << c.x << ", " << c.z;
    }
}

TEST_F(Scenery, LawnAndFlagsAreThoseOfTheHosts) {
    auto& lawn = *FindComponent<LawnTiles>();
    const auto tiles = lawn.GetNode().GetAllInChildren<Drawable>();
    // The 60 tiles depend on the 8 that the fixture gives the hosts; another pattern would lay
    // `material3` on another number of tiles.
    EXPECT_EQ(
        std::ranges::count(tiles, lawn.material3, [](auto* t) { return t->SharedMaterial(); }), 60);
    EXPECT_EQ(FindComponent<SpectatorsFlag>()->material->color, hosts->teamColor);
}

TEST_F(Scenery, TheCrowdShowsEveryCellOfItsSheetEvenWhilePaused) {
    // With the scale at zero, scaled time stands still while frames go on, so an animation that
    // counted scaled time would stay on one cell.
    Time::SetScale(0);
    const auto& fans = *FindComponent<Spectators>();
    const auto& flag = *FindComponent<SpectatorsFlag>();
    for (const SpriteSheetAnimation* sheet :
         std::array<const SpriteSheetAnimation*, 2>{&fans, &flag}) {
        std::set<std::pair<long, long>> cells;
        for (int frame = 0; frame < 200; ++frame) {
            driver.RunFrames();
            // Dividing the offset by the size of one cell gives the cell's column and row: an
            // offset of 0.5 at a scale of 0.25 is column 2. Rounding removes what the float
            // division leaves over.
            const Vec2 cell = sheet->material->textureOffset / sheet->material->textureScale;
            cells.emplace(std::lround(cell.x), std::lround(cell.y));
        }
        EXPECT_EQ(std::ssize(cells), sheet->totalCells);
        EXPECT_EQ(*cells.begin(), std::pair(0L, 0L));
        // Pairs sort by column first, so the last one is the lowest cell seen in the last column.
        // Its row must be the sheet's last.
        EXPECT_EQ(cells.rbegin()->second, sheet->rowCount - 1);
    }
}

TEST_F(Scenery, BoardsKeepRollingAndRestOnAWholeRowOfAdverts) {
    const auto& board = *FindComponent<Bande>();
    std::set<std::pair<float, float>> rests;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        driver.RunFrames();
        // Only a board at rest is noted, and the set drops repeats, so its size counts the
        // different resting places.
        if (!board.scroll) rests.emplace(board.offsetX, board.offsetY);
    }
    EXPECT_GE(rests.size(), 6u);
    // Rows of adverts are half a texture high: 0, 0.5 and 1 pass, 0.25 fails. The comparison is
    // exact, so an offset that drifts by rounding fails too.
    for (const auto& [x, y] : rests) EXPECT_EQ(std::fmod(y, 0.5f), 0) << x << ", " << y;
}

TEST_F(Scenery, LeavesTheSharedGeneratorAlone) {
    // This is a copy, so drawing from it leaves the shared generator where it is. If building or
    // running the scenery drew even one number, the two would no longer give the same next value.
    RandomGenerator untouched = Random();
    Build([] { BuildScenery(); });
    driver.RunSeconds(5);
    EXPECT_EQ(Random().Value(), untouched.Value());
}

TEST_F(Scenery, OnlyACameraBehindTheNearStandLooksThroughItAndOnlyInPlay) {
    Camera& outside = AddMainCamera({0, 92, -132}, 35);
    Camera& inside = AddMainCamera({0, 2, -20}, 0);
    driver.RunFrames();
    EXPECT_TRUE(outside.Shows(kCutAwayLayer));

    stadium->ShowHiddenParts(false);
    // The frame lets the change reach the cameras before they are asked what they show.
    driver.RunFrames();
    EXPECT_FALSE(outside.Shows(kCutAwayLayer));
    EXPECT_TRUE(inside.Shows(kCutAwayLayer));
    EXPECT_EQ(FindNode("City"), nullptr);
}

TEST_F(Scenery, TheCrowdMarkerLeavesThePictureOnlyWithTheFarStand) {
    Camera& camera = AddMainCamera({}, 0);
    struct Case {
        Vec3 position;
        float pitch, yaw;
        bool inView;
    };
    for (auto c : {Case{{0, 92, -132}, 35, 0, false},
                   {{40, 92, -115}, 35, 0, true},
                   {{0, 60, -120}, 25, 0, true},
                   {{36, 5, -12}, 10, 60, true}}) {
        camera.GetNode().SetPosition(c.position);
        camera.GetNode().SetRotation(FromEuler(c.pitch, c.yaw, 0));
        driver.RunFrames();
        const Vec3 marker = FindNode("SpectatorsStart")->Position();
        // A viewport runs from 0 to 1, so a y of 1 or more is above the picture. Only leaving over
        // the top edge counts here; x is not looked at.
        EXPECT_EQ(camera.WorldToViewport(marker).y < 1, c.inView) << "from z = " << c.position.z;
    }
}

// Gives the type names of those kinds that have no component in the scene, in the order asked for.
// The fold visits every kind, so one failure lists all that are absent.
template <class... Kinds>
std::vector<std::string> Missing() {
    std::vector<std::string> missing;
    ((FindComponents<Kinds>().empty() ? missing.push_back(typeid(Kinds).name()) : void()), ...);
    return missing;
}

TEST_F(Scenery, PlacesItsSmallEffectsAndKeepsThemMoving) {
    const auto missing = Missing<Fan, Marker, SpriteFlash, SpriteShadow, LookAtCamera,
                                 RotateOverTime, MoodArea, CollisionSound, RandomObjectEnabler>();
    EXPECT_THAT(missing, testing::IsEmpty());
    const auto& props = *FindComponent<RandomObjectEnabler>();
    const auto shown = std::ranges::count_if(props.targetObjects,
                                             [](const Node* prop) { return prop->IsActiveSelf(); });
    EXPECT_GE(shown, props.minAmount);
    EXPECT_LE(shown, props.maxAmount);

    const Node& blimp = *FindNode("Blimp");
    const Node& shadow = *FindComponent<SpriteShadow>()->spriteShadow;
    const Node& balloon = FindComponent<Marker>()->GetNode();
    const Node& propeller = FindComponent<Fan>()->GetNode();
    const auto& beacon = *FindComponent<SpriteFlash>()->GetNode().Get<WorldSprite>();
    // The values are copied before time moves on; the references above would show the new state on
    // both sides of the comparison.
    const Vec3 blimpBefore = blimp.Position();
    const float balloonBefore = balloon.Position().y;
    const Quat propellerBefore = propeller.Rotation();
    const float beaconBefore = beacon.tint.a;
    driver.RunSeconds(0.5f);
    EXPECT_GT(glm::distance(blimp.Position(), blimpBefore), 1) << "it circles the roof";
    EXPECT_NE(balloon.Position().y, balloonBefore) << "the balls bob";
    EXPECT_NE(propeller.Rotation(), propellerBefore);
    EXPECT_NE(beacon.tint.a, beaconBefore) << "the masts' lights flash";
    EXPECT_NEAR(shadow.Position().x, blimp.Position().x, 1e-3f);
    EXPECT_NEAR(shadow.Position().z, blimp.Position().z, 1e-3f);
    EXPECT_FLOAT_EQ(shadow.Position().y, 0.1f) << "on the ground below it";
}

TEST_F(Scenery, EachCrowdBlockStandsALittleOffItsPlaceAlongItsRows) {
    CrowdBlock::Card card{{10, 2, 40}, {1, 2}};
    std::set<long> offsets;
    for (int copy = 0; copy < 20; ++copy) {
        Node* node = nullptr;
        Build([&] {
            node = &CreateNode("Block");
            node->Add<CrowdBlock>(std::vector{card});
            auto& instance = node->Add<SpectatorsInstance>();
            instance.originals = {MakeMaterial()};
            instance.along = {0, 0, 1};
        });
        // The card stands on its place: with a height of 2 its centre lies 1 above the foot, at y
        // 3. What remains after the subtraction is the block's own shift, already there without a
        // frame having run.
        const Vec3 moved = node->Get<CrowdBlock>()->WorldBounds().Center() - Vec3(10, 3, 40);
        EXPECT_NEAR(moved.x, 0, 1e-4f);
        EXPECT_NEAR(moved.y, 0, 1e-4f);
        EXPECT_LE(std::abs(moved.z), 0.25f);
        // Counted in whole hundredths, so shifts that differ by next to nothing count as one.
        offsets.insert(std::lround(moved.z * 100));
    }
    EXPECT_GT(offsets.size(), 5u) << "what is drawn moves, each block by its own amount";
}

TEST(StadiumSounds, TheFansCryOutAtABallThatFliesAtTheStandsAndTheCrowdHasSeveralWhistles) {
    GameDriver driver;
    Game& game = StageMatch(driver);
    EXPECT_GE(game.audioClipCrowdWhistle.size(), 3u);
    // Listening starts before the ball is sent off, so the cry it causes cannot be missed.
    const HeardSounds heard;
    game.ball->Reset(40, 12, 0);
    game.ball->SetAcceleration(60, 4, 0);
    driver.RunSeconds(1);
    EXPECT_TRUE(heard.Heard("crowd/Catch"));
}

}  // namespace
}  // namespace dravelin
