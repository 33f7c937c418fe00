// A newcomer at the keyboard takes his side's kicks in a shoot-out on Easy.

#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "match/control/joypad.h"
#include "match/hud/hud.h"
#include "match/hud/shootout_hint.h"
#include "support/match_driver.h"

namespace dravelin {
namespace {

struct Kicks {
    const char* name;
    /// The goal is to the right; up and down aim across it.
    std::vector<Key> arrows;
    /// How long Shoot is held.
    int frames;
    bool scores;
};

/// Goals from this many kicks, over shoot-outs from the first seed on.
struct Tally {
    int goals = 0;
    int kicks = 0;
};

constexpr int kKicks = 12;
constexpr std::uint64_t kFirstSeed = 100;

// Each kick as a player takes it, as soon as the display tells him that it is his: the arrows
// first, then a press of Shoot, and the arrows held until the taker has run up and struck the
// ball. The other side's kicks are left to the player's keeper, who then stays in the middle.
Tally TakeKicks(const Kicks& how) {
    Tally tally;
    for (std::uint64_t seed = kFirstSeed; tally.kicks < kKicks; ++seed) {
        GameDriver driver({.seed = seed});
        Game& game = StartMatch(driver, {.mode = GameMode::Shootout, .difficulty = 0});
        const auto atTheSpot = [&] { return game.endMatch || game.hud->kickHint->bar->IsActive(); };
        while (tally.kicks < kKicks && driver.RunUntil(atTheSpot, 3000) && !game.endMatch) {
            for (const Key arrow : how.arrows) driver.KeyDown(arrow);
            driver.RunFrames(2);
            driver.Press(Key::K, how.frames);
            EXPECT_EQ(game.lastButtonPushed, kShootButton) << "the player's press is taken";
            EXPECT_TRUE(driver.RunUntil([&] { return game.penaltyStep >= 2; }, 120));
            for (const Key arrow : how.arrows) driver.KeyUp(arrow);
            EXPECT_TRUE(driver.RunUntil([&] { return game.chearer != kNobody; }, 300));
            ++tally.kicks;
            tally.goals += game.goal == Team::Team1;
            EXPECT_TRUE(driver.RunUntil([&] { return game.penalty != Team::Team1; }, 600));
        }
        if (testing::Test::HasFailure()) break;
    }
    return tally;
}

void PrintTo(const Kicks& how, std::ostream* out) { *out << how.name; }

class Penalties : public testing::TestWithParam<Kicks> {};

// One arrow aims as far across as two, and a tap of any length short of half a second is a shot
// that the keeper must guess; held longer, the ball flies over the bar.
TEST_P(Penalties, ATapAimedWithTheArrowsScoresMostKicks) {
    const Kicks& how = GetParam();
    const Tally tally = TakeKicks(how);
    ASSERT_EQ(tally.kicks, kKicks);
    if (how.scores) {
        EXPECT_GE(tally.goals, kKicks / 3);
    } else {
        EXPECT_EQ(tally.goals, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(FromTheKeys, Penalties,
                         testing::Values(Kicks{"NoArrow", {}, 15, true},
                                         Kicks{"Up", {Key::Up}, 15, true},
                                         Kicks{"Down", {Key::Down}, 15, true},
                                         Kicks{"RightAndUp", {Key::Right, Key::Up}, 15, true},
                                         Kicks{"RightAndDown", {Key::Right, Key::Down}, 15, true},
                                         Kicks{"UpTenthOfASecond", {Key::Up}, 6, true},
                                         Kicks{"DownFourTenthsOfASecond", {Key::Down}, 24, true},
                                         Kicks{"UpHalfASecond", {Key::Up}, 30, false}),
                         [](const testing::TestParamInfo<Kicks>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace dravelin
