/*
 * Checks the small helper functions: range and angle arithmetic, the fixed random generator, comma
 * lists, versions, time texts, pictures as text or files, and the emptying of node lists. The
 * tests are independent, and most of them compare a call's result with a value worked out by hand.
 * The fixture's clock, data folder and log stand behind those that need a time, a file or a
 * message.
 */
#include "framework/helpers/clock_text.h"
#include "framework/helpers/fixed_random.h"
#include "framework/helpers/misc.h"
#include "framework/storage/crypt.h"
#include "framework_test_base.h"
#include "platform/math/random.h"
#include "ui/menu/game_engine_menu.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using namespace GameEngineMath;
using namespace GameEngineMisc;
using Helpers = FrameworkTest;

TEST_F(Helpers, RangesAnglesAndRectangles) {
    // Truth values are stored as 0 or 1, so one comparison serves all rows. 30 on the source range
    // 10 to 20 lies two lengths in, which gives 2, or 1 when clamped. An empty source range, 10 to
    // 10, yields the low target 5 instead of dividing by zero. `DeprecatedAngle` runs clockwise
    // from up: right is 90, left 270. The point (3, 4) is nearest to the corner (1, 1), so its
    // distance is the root of 4 + 9. The left-top rectangle extends downwards from its y, the
    // left-bottom one upwards.
    const std::vector<std::pair<float, float>> cases{
        {ScaleValueWithSource(30, 10, 20, 0, 1), 2},
        {ScaleValueWithSourceClamped(30, 10, 20, 0, 1), 1},
        {ScaleValueWithSourceClamped(30, 10, 10, 5, 9), 5},
        {ScaleValueInvertedWithSourceClamped(12, 10, 20, 1, 0), 0.8f},
        {AngleFromToD({1, 1}, {1, 0}), -90},
        {DeprecatedAngle({0, 0}, {1, 0}), 90},
        {DeprecatedAngle({0, 0}, {-1, 0}), 270},
        {GetAngleDifferenceBetweenDAngles(170, -170), 20},
        {GetAngleDifferenceBetweenDAngles(-10, 10), 20},
        {GetAngleDifferenceBetweenDAngles(-90, -30), 60},
        {DistancePointToRectangle({3, 4}, {0, 0, 1, 1}), 3.6056f},
        {DistancePointToRectangle({0.5f, 3}, {0, 0, 1, 1}), 2},
        {DoesLeftTopRectContainPoint({0, 0, 1, 1}, {1, -1}), true},
        {DoesLeftBottomRectContainPoint({0, 0, 1, 1}, {1, -1}), false}};
    for (std::size_t row = 0; row < cases.size(); ++row) {
        EXPECT_NEAR(cases[row].first, cases[row].second, 0.001f) << "row " << row;
    }
}

TEST_F(Helpers, TheFixedGeneratorKeepsItsSequence) {
    GameEngineFixedRandom& random = GameEngineFixedRandom::Instance();
    random.Seed(1);
    EXPECT_EQ(random.Random(), 41);
    // A maximum below the minimum is no error and gives the minimum.
    EXPECT_EQ(random.Random(7, 3), 7);
    // The width of this range does not fit in an int, so plain signed subtraction would overflow.
    EXPECT_EQ(random.Random(INT32_MIN, INT32_MAX), INT32_MIN + 6334);
    random.Seed(1);
    // Seeding again brings back the first draw, 41, and 1 + 41 / 10000 is 1.0041 however large the
    // maximum is.
    EXPECT_FLOAT_EQ(random.Random(1.0f, 1e30f), 1.0041f);
}

TEST_F(Helpers, ListsAndVersions) {
    EXPECT_TRUE(CommaSeparatedStringMatches("Coins, Cash", "cash"));
    // An empty entry between two commas matches the empty name, but an empty list has no entries
    // at all.
    EXPECT_TRUE(CommaSeparatedStringMatches("a,,b", ""));
    EXPECT_FALSE(CommaSeparatedStringMatches("", ""));
    EXPECT_FALSE(CommaSeparatedStringMatches("Coins", "Coin"));
    EXPECT_EQ(AddStringList(AddStringList("", "a"), "x"), "a,x");
    EXPECT_EQ(Vector2FromString("1.5, -2"), Vec2(1.5f, -2));
    EXPECT_EQ(Vector2FromString("x"), Vec2(0));

    TheBuild().gameVersion = "1.10";
    // Parts are compared as numbers, so 10 is above 9.
    EXPECT_TRUE(IsVersionGreaterOrEqual("1.9.9") && IsVersionGreaterOrEqual("1.10"));
    // A missing part ranks below a 0, which puts 1.10 under 1.10.0.
    EXPECT_FALSE(IsVersionGreaterOrEqual("1.10.0"));
    // Text that is no version, such as "1" or "2.x", answers false in both directions.
    EXPECT_FALSE(IsVersionGreaterOrEqual("1") || IsVersionLowerOrEqual("2.x"));
}

TEST(ClockText, CountsHoursPastADayAndNothingBelowZero) {
    struct Case {
        std::chrono::seconds span;
        const char* clock;
        int days;
        const char* rest;
    };
    // `ClockText` lets the hours run on, while `DaysAndClock` takes whole days out: 26:03:04
    // becomes 1 day and 02:03:04. Negative spans show zero in both.
    for (auto c : {Case{0s, "00:00:00", 0, "00:00:00"},
                   {-5s, "00:00:00", 0, "00:00:00"},
                   {-25h, "00:00:00", 0, "00:00:00"},
                   {59min + 7s, "00:59:07", 0, "00:59:07"},
                   {24h - 1s, "23:59:59", 0, "23:59:59"},
                   {24h, "24:00:00", 1, "00:00:00"},
                   {26h + 3min + 4s, "26:03:04", 1, "02:03:04"},
                   {12 * 24h + 5s, "288:00:05", 12, "00:00:05"}}) {
        EXPECT_EQ(ClockText(c.span), c.clock) << c.span.count();
        const DaysAndClockText split = DaysAndClock(c.span);
        EXPECT_EQ(split.days, c.days) << c.span.count();
        EXPECT_EQ(split.clock, c.rest) << c.span.count();
    }
}

TEST_F(Helpers, RemainingTimeCountsHoursUpToTwoDays) {
    struct Case {
        std::chrono::milliseconds ahead;
        std::string text;
        double seconds;
    };
    // A time already past returns -1, which sets it apart from exactly now, although both read
    // 00:00:00. The text drops fractions that the number keeps: 25h and 61.5s give 25:01:01 and
    // 90061.5. From 52 hours, two days are split off and 04:05:06 remains.
    for (const Case& c : {Case{-1ms, "00:00:00", -1},
                          {0s, "00:00:00", 0},
                          {25h + 61500ms, "25:01:01", 90061.5},
                          {52h + 306s, "2d, 04:05:06", 187506}}) {
        std::string text;
        EXPECT_EQ(GetTimeUntilString(Now() + c.ahead, text), c.seconds);
        EXPECT_EQ(text, c.text);
    }
    // Fractions of a second are dropped before minutes are rounded up, so 60.5 is 1 min, 61 is 2
    // min and -61 is -1 min.
    EXPECT_EQ(GetMins(60.5) + GetMins(61) + GetMins(-61), "1 min2 min-1 min");
}

TEST_F(Helpers, APictureShrinksUntilItsTextFits) {
    Picture noise({64, 64});
    // Noise hardly compresses, so the text can only get short enough if the picture shrinks.
    for (Pixel& pixel : noise.pixels) pixel.r = static_cast<std::uint8_t>(Random().Range(0, 256));
    const auto texture = std::make_shared<Texture>(noise);
    const std::string whole = TextureToString(texture).value();
    EXPECT_TRUE(StringToTexture(whole)->Pixels().pixels == noise.pixels);

    const std::string small = TextureToString(texture, PixelFormat::RGB24, true, 1200).value();
    EXPECT_LE(small.size(), 1200u);
    EXPECT_LT(StringToSprite(small)->Size().x, 64);

    LogCapture own;
    EXPECT_FALSE(TextureToString(texture, PixelFormat::RGB24, true, 10));
    // Ten attempts are logged before the call gives up and returns nothing.
    EXPECT_EQ(own.Count("TextureToString: image to big"), 10);
    EXPECT_TRUE(texture->Pixels().pixels == noise.pixels);
    // The last text is well-formed Base64 and fails because its bytes are no picture.
    for (const char* text : {"", "====", "QQ=Q", "no Base64!!!", "QUJD"}) {
        EXPECT_FALSE(StringToTexture(text)) << text;
    }
    EXPECT_EQ(GameEngineCrypt::FromBase64("QU\nI="), "AB");
}

TEST_F(Helpers, PictureFilesStayInTheDataFolder) {
    // The data folder moves one level down, so that "../other" names a real file beside it within
    // the temporary folder.
    Engine::Get<Folders>().SetData(folder / "data");
    const auto texture = std::make_shared<Texture>(Picture({3, 2}));
    SaveTextureToFile(texture, "kit.png");
    EXPECT_EQ(LoadTextureFromFile("kit.png")->Size(), Vec2i(3, 2));
    RemoveTexture("kit.png");
    EXPECT_FALSE(LoadTextureFromFile("kit.png"));

    Write(folder / "other", "not ours");
    SaveTextureToFile(texture, "../other");
    RemoveTexture("../other");
    EXPECT_EQ(Read(folder / "other"), "not ours");
}

TEST_F(Helpers, EmptyingAListUnlinksAtOnceAndDestroysLater) {
    GameEngineMenu& menu = CreateNode("Menu").Add<GameEngineMenu>();
    Node& list = menu.GetNode().AddChild("List");
    list.AddChild("Heading");
    const Handle<Selectable> row = list.AddChild("Row").Add<Selectable>();
    menu.initialSelectables = {row};

    // The 2 equals the children before the call, not the one row removed.
    EXPECT_EQ(DestroyChildObjectsOfType<Selectable>(list, true, true, true), 2);
    EXPECT_EQ(list.ChildCount(), 1);
    EXPECT_TRUE(menu.initialSelectables.empty());
    // The row is already out of the list and the menu but still exists, so handles to it stay
    // valid until a later frame destroys it.
    EXPECT_FALSE(row->GetNode().IsActive());
    engine->RunFrames(7);
    EXPECT_FALSE(row);
    EXPECT_EQ(DestroyChildObjects(list, true, false, false), 1);
    EXPECT_EQ(list.ChildCount(), 0);
}

}  // namespace
}  // namespace dravelin
