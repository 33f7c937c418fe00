/*
 * Checks the art tools through their results: stencils by the text they draw, team kits by their
 * colours, and a ball by the pixels of its map. The stencil tests go through Drawn, which wraps a
 * body in a small fixed sheet and draws it. The broken inputs are expected to end in a
 * runtime_error, so a bad picture source stops the tool with a reason.
 */
#include <cmath>
#include <numbers>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/art/ball_painter.h"
#include "content/art/stencils.h"
#include "content/art/team_looks.h"

namespace dravelin::art {
namespace {

using testing::HasSubstr;

// The body becomes the content of "top", next to two small stencils that it may draw. The closing
// tags are added behind it, so a body can end "top" early and open another stencil, which is how
// the duplicate "dot" is made.
std::string Drawn(const std::string& body, const Values& values = {}) {
    Stencils stencils;
    stencils.Add(R"(<stencils>
        <stencil name="dot" fill="#000000" rim="{fill.ink}"><circle fill="{fill}" stroke="{rim}"/></stencil>
        <stencil name="named"><g id="{id}"/></stencil>
        <stencil name="top" width="4" height="2">)" +
                 body + "</stencil></stencils>");
    return stencils.Draw("top", values);
}

TEST(Stencils, FillBlanksAndDrawOneAnother) {
    struct Case {
        std::string body;
        Values values;
        std::string expected;
    };
    // The rim shows that the ink follows the fill in force: white on black, dark on yellow. A fill
    // given to a draw counts inside that stencil alone, so the <g> after it still gets #222222.
    // Repeats pile up their transform (none, "t ", "t t "), and two arc letters with step 10 sit
    // at -5 and 5. "Ä" is two bytes in UTF-8 but must stay one letter.
    const Case cases[] = {
        {R"(<draw stencil="dot"/>)", {}, R"(<circle fill="#000000" stroke="#FFFFFF"/>)"},
        {R"(<draw stencil="dot"/>)", {{"fill", "#FFFF00"}}, R"(fill="#FFFF00" stroke="#0A1430")"},
        {R"(<draw stencil="dot" fill="#111111"/><g fill="{fill}"/>)",
         {{"fill", "#222222"}},
         R"(fill="#111111" stroke="#FFFFFF"/><g fill="#222222"/>)"},
        {R"(<draw stencil="named"/><draw stencil="named"/>)", {}, R"(<g id="id2"/><g id="id3"/>)"},
        {R"(<repeat count="3" transform="t"><a/></repeat>)",
         {},
         R"(<a/><g transform="t "><a/></g><g transform="t t "><a/></g>)"},
        {R"(<arc text="{x}" step="10"><a>{letter}</a></arc>)",
         {{"x", "Ä&"}},
         R"x(<g transform="rotate(-5)"><a>Ä</a></g><g transform="rotate(5)"><a>&amp;</a></g>)x"}};
    for (const auto& [body, values, expected] : cases) {
        EXPECT_THAT(Drawn(body, values), HasSubstr(expected));
    }
}

TEST(Stencils, SayWhatIsWrong) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(<draw stencil="unicorn"/>)", "no stencil \"unicorn\""},
        {R"(<draw stencil="top"/>)", "draws itself"},
        {R"(<draw stencil="dot" fill="red"/>)", "\"red\" is not a colour"},
        {R"(<g fill="{main}"/>)", "\"main\" is missing"},
        {R"(<g fill="{main"/>)", "lacks a }"},
        {R"(</stencil><stencil name="dot">)", "two stencils \"dot\""},
        {"<g>", "at byte"}};
    for (const auto& broken : cases) {
        EXPECT_THAT([&] { Drawn(broken.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(broken.second)));
    }
}

TEST(TeamLooks, MakeUpTheKitsThatATeamLeavesOut) {
    auto team = nlohmann::json::parse(
        R"({"no": 1, "color": "#FFFFFF", "kits": {"retro": {"shirt": "#123456"}}})");
    auto kits = KitsOf(team);
    EXPECT_EQ(kits[0]["shirt"], "#FFFFFF");
    // The home shirt is white, so the made-up second shirt has to come out dark.
    EXPECT_LT(Brightness(ParsePaint(kits[1]["shirt"])), 0.3f);
    EXPECT_EQ(kits[4]["shirt"], "#123456");

    // A misspelt kit name must be refused, since ignoring it would quietly leave a made-up kit in
    // its place.
    team["kits"]["hoem"] = nlohmann::json::object();
    EXPECT_THROW(KitsOf(team), std::runtime_error);
}

TEST(BallPainter, CoversAClassicBallWithTwelvePentagons) {
    // Leather and trim have no red, so the red channel measures the main colour alone.
    const Raster map =
        PaintBall("classic", {.leather{0, 255, 0}, .main{255, 0, 0}, .trim{0, 255, 0}});
    double pentagons = 0, whole = 0;
    for (int i = 0; i < std::ssize(map.pixels); ++i) {
        // The rows of the map are equally high, but on the ball a row near a pole covers less
        // surface. The sine of the row's angle from the pole weighs it; i / map.width is a whole
        // division that gives the row, and 0.5 moves to its middle.
        const double area = std::sin((i / map.width + 0.5) / map.height * std::numbers::pi);
        pentagons += area * map.pixels[i][0] / 255;
        whole += area;
    }
    EXPECT_EQ(map.width, 2 * map.height);
    EXPECT_NEAR(pentagons / whole, 0.282, 0.005);
}

}  // namespace
}  // namespace dravelin::art
