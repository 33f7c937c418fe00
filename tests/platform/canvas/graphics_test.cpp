/*
 * Builds small node trees, draws them into an overlay list and checks what came out: vertex
 * positions, uvs, colours, clips and batches. Pointer hits are tested on the same trees, so what
 * is seen and what can be hit are held to one order and one clip. A changed graphic shows its
 * effect only in a list drawn afterwards, which is why the tests call Draw again after each
 * change.
 */
#include "canvas_fixture.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/clipper.h"
#include "platform/canvas/graphics/image.h"
#include "platform/canvas/graphics/rounded_box.h"

namespace dravelin {
namespace {

using CanvasGraphics = CanvasFixture;

/// The sum over all triangles of area times alpha.
float PaintedArea(const OverlayList& list) {
    float sum = 0;
    for (std::size_t i = 0; i < list.indices.size(); i += 3) {
        const auto at = [&](int corner) { return list.vertices[list.indices[i + corner]]; };
        const Vec2 u = at(1).position - at(0).position, v = at(2).position - at(0).position;
        // The cross product is twice the triangle's area and the alphas sum to three times their
        // mean, hence the division by 6. The absolute value lets either winding count.
        sum +=
            std::abs(u.x * v.y - u.y * v.x) * (at(0).color.a + at(1).color.a + at(2).color.a) / 6;
    }
    return sum;
}

TEST_F(CanvasGraphics, CanvasesDrawAndAreHitInTheirSortOrder) {
    // The canvas with the higher order is created first, so creation order alone would put white
    // last and fail.
    Node& top = AddWidget<Image>(Canvas::Create("Top", 5).GetNode(), "", kBlack).GetNode();
    AddWidget<Image>(Canvas::Create("Bottom", -5).GetNode(), "", kWhite);
    const OverlayList list = Draw();
    EXPECT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.vertices.back().color, kBlack);
    EXPECT_EQ(HitTestCanvases({5, 5}), &top);
}

TEST_F(CanvasGraphics, GroupsFadeAndClippersCull) {
    root.Add<CanvasGroup>().alpha = 0.5f;
    Node& window = Place(root, {100, 100}, {100, 100}).GetNode();
    window.Add<Clipper>();
    window.Add<CanvasGroup>().alpha = 0.5f;
    // Spans 150 to 250 on both axes, so the window's clip, which ends at 200, cuts through it. The
    // next image starts at 250 and lies wholly outside, leaving one quad of four vertices.
    Place(window, {50, 50}, {100, 100}).GetNode().Add<Image>();
    Place(window, {150, 0}, {100, 100}).GetNode().Add<Image>();

    const OverlayList list = Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    // Nested groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(list.vertices[0].color.a, 0.25f);
    EXPECT_EQ(list.batches[0].style.clip, (Rect{{100, 100}, {200, 200}}));
    EXPECT_TRUE(HitTestCanvases({190, 190}));
    EXPECT_FALSE(HitTestCanvases({210, 190}));
    window.Get<CanvasGroup>()->blocksPointer = false;
    EXPECT_FALSE(HitTestCanvases({190, 190}));
}

TEST_F(CanvasGraphics, AMeshIsRebuiltOnlyWhenItsShapeChanges) {
    struct Counting : Graphic {
        // Counts calls and leaves the mesh empty, as only the number of rebuilds matters here.
        void BuildMesh(CanvasMesh&) override { ++builds; }
        int builds = 0;
    };
    auto& graphic = AddWidget<Counting>(root, "");
    Draw();
    graphic.GetNode().SetLocalPosition({9, 9, 0});
    graphic.GetNode().SetLocalScale(Vec3(1.1f));
    graphic.tint = kBlack;
    Draw();
    EXPECT_EQ(graphic.builds, 1);
    graphic.GetRect().SetSize({5, 5});
    Draw();
    EXPECT_EQ(graphic.builds, 2);
}

TEST_F(CanvasGraphics, ImagesFitAndSlice) {
    const auto art = std::make_shared<Texture>(Picture({80, 80}));
    Image& image = Place(root, {0, 0}, {200, 100}).GetNode().Add<Image>(art, Image::Fit::Contain);
    const auto expectCorner = [](std::size_t index, Vec2 position, Vec2 uv) {
        const OverlayVertex vertex = Draw().vertices.at(index);
        EXPECT_TRUE(IsNear(vertex.position, position));
        EXPECT_TRUE(IsNear(vertex.uv, uv));
    };
    // Contain scales the 80x80 art to 100x100 and centres it, from x = 50 to 150. Vertex 2 is the
    // upper right corner.
    expectCorner(2, {150, 100}, {1, 1});
    image.SetFit(Image::Fit::Cover);
    // Cover scales the art to 200x200 and shows the middle half of its height, so v ends at 0.75.
    expectCorner(2, {200, 100}, {1, 0.75f});
    image.SetFit(Image::Fit::Stretch);
    image.SetRegion({{0.5f, 0}, {1, 1}});
    image.SetSlices(Insets::All(10));
    // Vertex 2 now closes the lower left slice. Its 10 units span 20 of the 80 texture pixels, a
    // quarter, and the region starts at u = 0.5, which gives 0.75 and 0.25.
    expectCorner(2, {10, 10}, {0.75f, 0.25f});
}

TEST_F(CanvasGraphics, BoxesPaintTheirAreaExactlyOnce) {
    struct Case {
        BoxStyle style;
        float area;
    };
    auto& box = Place(root, {10, 10}, {200, 100}).GetNode().Add<RoundedBox>();
    // The plain box is 200 * 100. A radius of 999 is held to half the height: 20000 - 4 * 2500 +
    // 2500 * pi. One corner of 40 loses 1600 - 400 * pi, and its opaque border must not overlap
    // the fill. The slant takes off 0.5 * 100 * 100. The bare border is 20000 - 180 * 80 = 5600.
    for (const Case& c : {Case{{}, 20000},
                          {{.radius = 999}, 10000 + 2500 * kPi},
                          {{.radius = {40, 0, 0, 0}, .borderWidth = 3}, 18400 + 400 * kPi},
                          {{.slant = -0.5f}, 15000},
                          {{.fill = kClear, .borderWidth = 10}, 5600}}) {
        box.SetStyle(c.style);
        // The tolerance leaves room for arcs built from straight-edged triangles.
        EXPECT_NEAR(PaintedArea(Draw()), c.area, 30);
    }
}

}  // namespace
}  // namespace dravelin
