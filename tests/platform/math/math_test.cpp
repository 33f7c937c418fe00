/*
 * Compares Euler and look-at rotations, colour parsing and integer random draws with values worked
 * out by hand.
 */
#include "platform/math/math.h"

#include <set>

#include <gtest/gtest.h>

#include "platform/math/color.h"
#include "platform/math/random.h"

namespace dravelin {
namespace {

TEST(Rotation, PitchLooksDownYawTurnsRightAndAnglesComeBack) {
    EXPECT_LT(glm::distance(FromEuler(90, 0, 0) * kForward, -kUp), 1e-5f);
    EXPECT_LT(glm::distance(FromEuler(0, 90, 0) * kForward, kRight), 1e-5f);
    for (const Vec3& angles : {Vec3(30, 200, 10), Vec3(300, 45, 270), Vec3(90, 120, 0)}) {
        const Quat rotation = FromEuler(angles);
        EXPECT_LT(glm::distance(ToEuler(rotation), angles), 0.05f) << angles.x;
        const Quat looking = LookRotation(rotation * kForward, rotation * kUp);
        // A quaternion and its negation are the same rotation, so the sign of the dot product must
        // not matter.
        EXPECT_NEAR(std::abs(glm::dot(looking, rotation)), 1, 1e-5f);
    }
    EXPECT_LT(glm::distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
}

TEST(Color, ParsesTheThreeHexadecimalFormsOnly) {
    EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
    EXPECT_EQ(Color::Parse("#B8F135"), Color::Hex(0xB8F135));
    EXPECT_EQ(Color::Parse("#B8F13500"), Color::Hex(0xB8F135, 0));
    // In turn: nothing, no digits, no hash, five digits, a digit outside hexadecimal, and a sign
    // that a plain number parser would accept.
    for (const char* bad : {"", "#", "B8F135", "#B8F13", "#B8F13G", "#-8F135"}) {
        EXPECT_FALSE(Color::Parse(bad)) << bad;
    }
}

TEST(RandomGenerator, CoversItsRangeWithoutTheUpperBound) {
    RandomGenerator random(7);
    std::set<int> drawn;
    // Missing one of four values in 200 draws has a chance near 4 * 0.75^200, and the fixed seed
    // makes the outcome repeat.
    for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-2, 2));
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(3, 3), 3);
}

}  // namespace
}  // namespace dravelin
