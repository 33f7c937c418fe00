/*
 * Takes text through its stages: UTF-8 decoding, colour tags, line breaking and shrinking, and
 * finally glyph quads on a texture sheet. The earlier stages are tested on plain values with
 * ParseText and LayOutText, the later ones on drawn widgets or built meshes. Layout sizes are in
 * canvas units, which the screen's scale turns into pixels, so several tests run the same text on
 * a series of screens.
 */
#include "platform/canvas/text/text.h"

#include "canvas_fixture.h"
#include "platform/canvas/text/text_mesh.h"
#include "platform/formats/unicode.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

using CanvasText = CanvasFixture;

/// With "|" between the lines.
std::string Lines(const TextLayout& layout) {
    std::u32string shown;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
        // A change of pen height between neighbours marks a new line. This needs every character
        // of a line to share exactly the same height.
        if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y) shown += U'|';
        shown += layout.characters[i].character.code;
    }
    return EncodeUtf8(shown);
}

TextLayout LayOut(std::string_view text, TextStyle style, Vec2 size) {
    return LayOutText(ParseText(text, true), style, {Vec2(0), size});
}

TEST(Unicode, UpperCaseAndNameOrderGoBeyondAscii) {
    // The upper case of ß is two letters, so the result can be longer than the input.
    EXPECT_EQ(ToUpper("Straße, São Tomé"), "STRASSE, SÃO TOMÉ");
    // Accents and case give way to the base letters: Å counts as an A here, and "albion" comes
    // before "Brook" although a small a has the higher code. Case decides only between names that
    // are otherwise equal, with the small letter first.
    EXPECT_LT(CompareNames("Åland", "Albion"), 0);
    EXPECT_LT(CompareNames("albion", "Brook"), 0);
    EXPECT_GT(CompareNames("Albion", "albion"), 0);
    // The stray byte gives one replacement character, and the two bytes of a sequence cut off give
    // one together. The z that ends the sequence is kept.
    EXPECT_EQ(DecodeUtf8("a\xFF\xE2\x82z"), U"a\uFFFD\uFFFDz");
}

TEST_F(CanvasText, WrapsShrinksAndCutsShort) {
    struct Case {
        std::string text;
        TextStyle style;
        Vec2 box;
        std::string lines;
        bool shrinks;
    };
    // Without wrapping only a line break splits the text, however narrow the box. A wrapped line
    // breaks at spaces, after a hyphen, or inside a word too long for it, and a box of negative
    // width still gets one character per line. A least size makes the text shrink until it fits.
    // If it does not fit even at that size, it is cut and ends in an ellipsis.
    const Case cases[] = {
        {"one two three", {.wrap = true}, {70, 99}, "one two|three", false},
        {"one\ntwo three", {}, {10, 10}, "one|two three", false},
        {"kick-off", {.wrap = true}, {45, 99}, "kick-|off", false},
        {"0000000", {.wrap = true}, {42, 99}, "0000|000", false},
        {"00", {.wrap = true}, {-5, 0}, "0|0", false},
        {"0000000", {.wrap = true, .minSize = 8}, {42, 99}, "0000000", true},
        {"one two three", {.wrap = true, .minSize = 8}, {90, 20}, "one two three", true},
        {"0000000", {.minSize = 19}, {42, 99}, "000…", true},
        {"one two three", {.wrap = true, .minSize = 20}, {78, 24}, "one two…", false},
    };
    for (const Case& c : cases) {
        const TextLayout layout = LayOut(c.text, c.style, c.box);
        EXPECT_EQ(Lines(layout), c.lines);
        EXPECT_EQ(layout.fontSize < c.style.size, c.shrinks) << c.lines;
        // Only text with a least size promises to stay within the box; the others may stick out.
        if (c.style.minSize > 0) {
            EXPECT_LE(layout.size.x, c.box.x) << c.lines;
        }
    }
}

// A balanced caption keeps the greedy count of lines but leaves no word alone on the last.
TEST_F(CanvasText, BalancedWrappingEvensOutTheLines) {
    const TextStyle greedy{.wrap = true};
    const TextStyle balanced{.wrap = true, .balance = true};
    // Measuring the first three words makes the test independent of the font's widths. The extra
    // unit keeps rounding from pushing "three" to the next line.
    const float room = MeasureText(ParseText("one two three", true), greedy, 999).x + 1;
    struct Case {
        std::string text;
        TextStyle style;
        std::string lines;
    };
    // A line break ends the balancing, so "five" stays alone on its line. Text that fits on one
    // line is not split.
    for (const Case& c : {Case{"one two three four", greedy, "one two three|four"},
                          {"one two three four", balanced, "one two|three four"},
                          {"one two three four\nfive", balanced, "one two|three four|five"},
                          {"one two", balanced, "one two"}}) {
        const TextLayout layout = LayOut(c.text, c.style, {room, 999});
        EXPECT_EQ(Lines(layout), c.lines);
        EXPECT_LE(layout.size.x, room) << c.lines;
    }
}

TEST_F(CanvasText, KernsPairs) {
    Font& font = Font::Get(FontFace::Bold);
    // With a second letter, Advance includes the pair's kerning, which draws A and V together.
    EXPECT_LT(font.Advance('A', 'V'), font.Advance('A') - 0.01f);
    EXPECT_NEAR(font.Advance('f', 'i'), font.Advance('f'), 0.03f);
}

TEST_F(CanvasText, ReadsNestedColorTagsAndShowsBrokenOnes) {
    const auto text = ParseText("a<color=#00FF00>b<color=black>c</color>d</color>e", true);
    ASSERT_EQ(text.size(), 5u);
    EXPECT_EQ(text[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(text[2].color, kBlack);
    // A closing tag returns to the colour of the tag around it. Outside all tags the colour is
    // unset.
    EXPECT_EQ(text[3].color, text[1].color);
    EXPECT_FALSE(text[4].color);
    for (std::string broken : {"<color=nonsense>x</color>", "<color=", "1 < 2 > 0"}) {
        // A broken tag must stay visible, so each of its characters counts. The same goes for
        // plain comparison signs.
        EXPECT_EQ(ParseText(broken, true).size(), broken.size()) << broken;
    }
    // With tags switched off, the 11 characters of the tag are ordinary text.
    EXPECT_EQ(ParseText("<color=red>", false).size(), 11u);
}

TEST_F(CanvasText, GlyphsMeetThePixelsOneToOneOnEveryScreen) {
    // The fractional offset would put the glyphs between pixels if they were not rounded.
    AddWidget<Text>(root, "Text", "Goal!").GetRect().SetAnchoredPosition({0.3f, 0.4f});
    for (Vec2i screen : {Vec2i(1136, 640), {1920, 1080}, {1023, 767}}) {
        Engine::Get<Screen>().size = screen;
        const OverlayList list = Draw();
        // Five glyphs with four vertices each; vertices 0 and 2 are opposite corners.
        ASSERT_EQ(list.vertices.size(), 20u);
        const OverlayVertex &min = list.vertices[0], &max = list.vertices[2];
        // The uv span times the sheet's size counts the texels, which must equal the pixels
        // covered, or the glyph would be resampled.
        const Vec2 texels = (max.uv - min.uv) * Vec2(list.batches[0].style.texture->Size());
        EXPECT_TRUE(IsNear(max.position - min.position, texels));
        EXPECT_TRUE(IsNear(min.position, glm::round(min.position)));
    }
}

TEST_F(CanvasText, ShrinkingTextKeepsTheReferencePixelsOfItsLeastSizeOnEveryScreen) {
    Text& small = AddWidget<Text>(root, "Small", "SKILL", TextStyle{.size = 16, .minSize = 15});
    Text& fixed = AddWidget<Text>(root, "Fixed", "SKILL", TextStyle{.size = 16});
    // Stretching gives the word ample room, so the box never shrinks it and only the least size
    // can make the two texts differ.
    for (Text* text : {&small, &fixed}) text->GetRect().Stretch();
    struct Case {
        Vec2i screen;
        // On 480x360 the plain text follows the width: 16 * 480 / 1136 = 6.76. The least size
        // follows the larger ratio, that of the height: 15 * 360 / 640 = 8.44. The first screen
        // comes twice to show that the text returns to its size.
        float smallPixels, fixedPixels;
    };
    // At 4:3 a unit is 0.85 pixels, so the least size takes 17.75 units there; wider screens keep
    // their units, and one smaller than the reference both ways scales its text down with it.
    for (const Case& c : {Case{{1136, 640}, 16, 16},
                          {{960, 720}, 15, 13.52f},
                          {{1680, 720}, 18, 18},
                          {{1136, 640}, 16, 16},
                          {{480, 360}, 8.44f, 6.76f}}) {
        Engine::Get<Screen>().size = c.screen;
        Draw();
        const auto pixels = [](Text& text) {
            return text.Layout().fontSize * Canvas::PixelsPerUnit();
        };
        EXPECT_NEAR(pixels(small), c.smallPixels, 0.01f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(pixels(fixed), c.fixedPixels, 0.01f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(CanvasText, MoreGlyphsThanASheetHoldsSpoilNeitherTheTextNorAnEarlierOne) {
    const TextStyle huge{.size = 256};
    CanvasMesh earlier, crowded;
    BuildTextMesh(earlier, LayOut("A", huge, {}), huge.face, kWhite, 1);
    // Remembers where the A lies on its sheet before other glyphs crowd in.
    const Rect uv{earlier.vertices[0].uv, earlier.vertices[2].uv};

    std::u32string letters;
    // The two ranges hold 192 and 64 letters, 256 in all, at a size too large for one sheet.
    for (char32_t letter = U'À'; letter <= U'ſ'; ++letter) letters += letter;
    for (char32_t letter = U'А'; letter <= U'я'; ++letter) letters += letter;
    BuildTextMesh(crowded, LayOut(EncodeUtf8(letters), huge, {}), huge.face, kWhite, 1);
    EXPECT_EQ(crowded.vertices.size(), 4 * letters.size());

    // The crowded text has moved to another texture, while the earlier mesh still refers to its
    // own, which must keep its pixels.
    EXPECT_NE(crowded.texture, earlier.texture);
    const Picture& sheet = earlier.texture->Pixels();
    // Aims at the crossbar of the A, halfway across and about a third of the way up. The row is
    // flipped below because v runs upwards and picture rows run down.
    const Vec2 bar = (uv.min + uv.Size() * Vec2(0.5f, 0.32f)) * Vec2(sheet.size);
    EXPECT_EQ(sheet.At(bar.x, sheet.size.y - bar.y).a, 255);
}

TEST_F(CanvasText, WorldTextIsCentredAndFacesTheCamera) {
    const WorldText text = MakeWorldText("H", {.size = 2});
    ASSERT_EQ(text.mesh->vertices.size(), 4u);
    const auto corner = [&](int i) { return text.mesh->vertices[text.mesh->indices[i]].position; };
    // A negative z means the triangle winds clockwise seen from +z, so its front faces -z.
    EXPECT_LT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z, 0);
    EXPECT_NEAR(corner(2).y - corner(0).y, 1.5f, 0.1f);
    // Opposite corners cancel out when the quad is centred on the origin.
    EXPECT_LT(glm::length(corner(0) + corner(2)), 0.1f);
}

}  // namespace
}  // namespace dravelin
