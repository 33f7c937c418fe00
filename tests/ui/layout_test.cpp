/*
 * Lays out small trees of nodes on a canvas, runs a frame or more of the engine and compares the
 * resulting rectangles with numbers worked out by hand. Layout happens while frames run, so a test
 * changes something, runs the engine and then measures. The shape tests use the same fixture under
 * another name and look at line ends, mesh indices and falling particles.
 */
#include <gmock/gmock.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/graphics/image.h"
#include "platform/system/screen.h"
#include "ui/layout/content_size_fitter.h"
#include "ui/layout/flow_layout_group.h"
#include "ui/layout/full_width_layout_group.h"
#include "ui/layout/layout_helpers.h"
#include "ui/layout/safe_area.h"
#include "ui/shapes/line_connection.h"
#include "ui/shapes/ui_particle_effect.h"
#include "ui/shapes/vertex_helper.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

class UiLayout : public testing::Test {
protected:
    /// In the screen's lower left corner.
    static Node& NewGroup(Node& parent, int count, Vec2 itemSize) {
        // Pinned to the lower left corner, so the expected rectangles can be read straight from a
        // box of 300 by 200 with y pointing up.
        Node& group = AddRect(parent, "Group").Pin(Align::BottomLeft, {300, 200}).GetNode();
        for (int i = 0; i < count; ++i) AddWidget<LayoutElement>(group, "Item").SetFixed(itemSize);
        return group;
    }
    static Rect Place(Node& node) { return UiRect::Of(node).ScreenRect(); }

    // Declared before the canvas, because nodes can be made only while an engine exists.
    Engine engine;
    Node& canvas = Canvas::Create("Canvas").GetNode();
};

TEST_F(UiLayout, AFlowWrapsAlignsAndSpreadsItsRows) {
    using Flow = GameEngineFlowLayoutGroup;
    struct Case {
        int count;
        float width;
        Align align;
        bool Flow::*option;
        int columns;
        float height;
        Rect last;
    };
    // Three items of 90 with gaps of 10 take 290 of the 300, so ten items need four rows: 4 * 40 +
    // 3 * 5 = 175. The last one starts a row at x 0, with its top at 200 - 3 * 45 = 65. Forced
    // widths come to (300 - 3 * 10) / 4 = 67.5. Aligned to the bottom, four items put the short
    // row on top, so the last one ends the full row at x 200.
    for (const Case& c : std::vector<Case>{
             {10, 90, Align::TopLeft, nullptr, 3, 175, {{0, 25}, {90, 65}}},
             {5, 0, Align::TopLeft, &Flow::ChildForceWidth, 4, 85, {{0, 115}, {67.5f, 155}}},
             {2, 90, Align::Center, nullptr, 2, 40, {{155, 80}, {245, 120}}},
             {2, 90, Align::Center, &Flow::ExpandHorizontalSpacing, 2, 40, {{210, 80}, {300, 120}}},
             {2, 90, Align::Top, &Flow::ChildForceExpandWidth, 2, 40, {{155, 160}, {300, 200}}},
             {4, 90, Align::BottomLeft, nullptr, 3, 85, {{200, 0}, {290, 40}}}}) {
        Node& group = NewGroup(canvas, c.count, {c.width, 40});
        Flow& flow = group.Add<Flow>();
        flow.SpacingX = 10;
        flow.SpacingY = 5;
        flow.SetChildAlignment(c.align);
        // The option is a pointer to one of the flow's bool members; null leaves them as they are.
        if (c.option) flow.*c.option = true;
        engine.RunFrame();
        EXPECT_EQ(flow.columnCount(), c.columns);
        EXPECT_EQ(flow.Measure(kVertical).preferred, c.height);
        EXPECT_EQ(Place(group.Child(c.count - 1)), c.last) << c.count << " at " << c.last.min.x;
    }
}

TEST_F(UiLayout, PagesFollowTheWidthOfTheViewportAndContentNeverShrinksBelowIt) {
    UiRect& viewport = AddRect(canvas, "Viewport").Pin(Align::BottomLeft, {400, 250});
    Node& pager = NewGroup(viewport.GetNode(), 3, {10, 10});
    pager.Add<GameEngineFullWidthLayoutGroup>().SetSpacing(20);
    auto& fitter = NewGroup(viewport.GetNode(), 0, {}).Add<GameEngineContentSizeFitter>();
    fitter.GetNode().Add<LayoutElement>().SetPreferred(kHorizontal, 450);
    fitter.useParentMinWidth = true;
    fitter.SetHorizontalFit(GameEngineContentSizeFitter::FitMode::PreferredSize);

    // A page takes the width of the viewport, not of its group, so page 1 begins at 400 + 20 and
    // later at 500 + 20. The fitter wants 450: that wins over a parent of 400, but at 500 the
    // parent's width is the minimum.
    for (float width : {400.0f, 500.0f}) {
        viewport.SetSize(kHorizontal, width);
        engine.RunFrame();
        EXPECT_EQ(Place(pager.Child(1)), (Rect{{width + 20, 0}, {2 * width + 20, 200}}));
        EXPECT_EQ(fitter.GetRect().Width(), std::max(width, 450.0f));
    }
}

TEST_F(UiLayout, AnInsetIsTakenBackButNeverPastWhereItBegan) {
    UiRect& parent = AddRect(canvas, "Parent").Pin(Align::Left, {400, 100}, {-20, 0});
    const UiRect& rect = AddWidget<GameEngineSafeAreaInset>(parent.GetNode(), "Inset").GetRect();
    // The inset makes up for what hangs over the left edge: 20, then 5. The order matters, as the
    // later steps have to take back an inset that is already there. At 100 the parent is well
    // inside, and the inset stops at 0 instead of turning negative.
    for (auto [left, inset] : {std::pair{-20.0f, 20.0f}, {-5.0f, 5.0f}, {100.0f, 0.0f}}) {
        parent.SetAnchoredPosition({left, 0});
        engine.RunFrames(3);
        EXPECT_EQ(rect.OffsetMin().x, inset);
        EXPECT_EQ(rect.OffsetMax().x, 0);
    }
}

TEST_F(UiLayout, AnElementAcrossAWideScreenNeedsNoInset) {
    Engine::Get<Screen>().size = {2340, 1080};
    // Lets the canvas take up the new size before the inset is added and measures its edges.
    engine.RunFrame();
    const UiRect& rect = AddWidget<GameEngineSafeAreaInset>(canvas, "Inset").GetRect().Stretch();
    engine.RunFrames(3);
    const Rect edges = GameEngineSafeAreaBase::GetScreenRectPosition(rect);
    EXPECT_NEAR(edges.min.x, 0, 0.01f);
    // The right edge comes out at 1136 on a screen 2340 wide, so these edges are not in screen
    // pixels.
    EXPECT_NEAR(edges.max.x, 1136, 0.01f);
    EXPECT_EQ(rect.OffsetMin(), Vec2(0));
    EXPECT_EQ(rect.OffsetMax(), Vec2(0));
}

TEST_F(UiLayout, ASiblingIndexCountsFromEitherEnd) {
    struct Case {
        int index;
        bool fromEnd;
        int place;
    };
    // The moved node is the fourth in the row. Counted from the end, 0 is place 3 and 1 is place
    // 2.
    for (auto c : {Case{0, true, 3}, {1, true, 2}, {0, false, 0}, {2, false, 2}}) {
        Node& row = AddRect(canvas, "Row").GetNode();
        for (int i = 0; i < 3; ++i) AddRect(row, "Sibling");
        // The fields are set while the node is being built, and its place is checked with no frame
        // in between, so it must have moved by the time Instantiate returns.
        const Node& moved = Instantiate(
            [&](Node& node) {
                auto& sibling = node.Add<GameEngineSetSiblingIndex>();
                sibling.index = c.index;
                sibling.fromEnd = c.fromEnd;
            },
            "Moved", &row);
        EXPECT_EQ(moved.SiblingIndex(), c.place) << c.index << (c.fromEnd ? " from the end" : "");
    }
}

TEST_F(UiLayout, ASameSizeElementFollowsTheWidthOfItsRectangle) {
    auto& same = AddWidget<GameEngineLayoutElementSameSize>(canvas, "Same");
    UiRect& rect = same.GetRect().Pin(Align::Left, {120, 40});
    same.layoutElement = same.GetNode().Add<LayoutElement>();
    same.fitHorizontal = true;
    // First wider than the 120 it starts with, then narrower. The minimum has to shrink along with
    // the preferred width, or the old 200 would hold the layout open.
    for (float width : {200.0f, 90.0f}) {
        rect.SetSize(kHorizontal, width);
        engine.RunFrame();
        const LayoutSize wish = same.layoutElement->Wish(kHorizontal);
        EXPECT_EQ(wish.min, width);
        EXPECT_EQ(wish.preferred, width);
    }
}

using UiShapes = UiLayout;

TEST_F(UiShapes, AConnectionStopsAtTheCirclesAndVanishesWithAnEnd) {
    Engine::Get<Screen>().size = {2340, 1080};
    auto& line = AddWidget<GameEngineUILineConnection>(canvas, "Line");
    line.from = AddWidget<Image>(canvas, "From").GetRect().Pin(Align::Center, {100, 100});
    // The centres are 300 apart and a circle of 100 has a radius of 50, so the line should run
    // from 50 to 250.
    line.to = AddWidget<Image>(canvas, "To").GetRect().Pin(Align::Center, {100, 100}, {300, 0});
    const auto draw = [&] {
        // Cleared before drawing, so that a 0 afterwards proves that the line was not drawn and no
        // old end can pass for a new one.
        line.positions = {};
        engine.RunFrame();
        OverlayList list;
        DrawCanvases(list);
    };
    draw();
    EXPECT_NEAR(line.positions[0].x, 50, 0.01f);
    EXPECT_NEAR(line.positions[1].x, 250, 0.01f);
    line.to->GetNode().SetActive(false);
    draw();
    EXPECT_EQ(line.positions[1].x, 0);
}

TEST_F(UiShapes, StripsAndFansUseEveryVertex) {
    using namespace GameEngineUIVertexHelper;
    // The second triangle is 1, 3, 2 and not 1, 2, 3, so that both turn the same way round. In the
    // fan, vertex 0 is shared by both.
    EXPECT_THAT(TringleStrip(2), ElementsAre(0, 1, 2, 1, 3, 2));
    EXPECT_THAT(TringleFan(2), ElementsAre(0, 2, 1, 0, 3, 2));
    CanvasMesh mesh;
    DrawArc(mesh, {0, 0}, {20, 10}, 0, kPi, 4, kWhite);
    // The highest index must be the last vertex: a lower one would leave vertices unused, a higher
    // one would point past the end.
    EXPECT_EQ(std::ranges::max(mesh.indices) + 1, mesh.vertices.size());
    // Added to the mesh that already holds the arc, so the cone's indices have to count on from
    // the arc's vertices.
    DrawCone(mesh, {0, 0}, {20, 10}, 4, 0, kPi / 2, 4, kWhite);
    EXPECT_EQ(std::ranges::max(mesh.indices) + 1, mesh.vertices.size());
    EXPECT_EQ(mesh.Bounds().max, Vec2(20, 10));
}

TEST_F(UiShapes, ParticlesFallOffTheScreenAndEnd) {
    Node& parent = AddRect(canvas, "Burst").GetNode();
    auto& effect = canvas.Add<GameEngineUIParticleEffect>();
    // There is no template yet, so the call must do nothing and leave the parent empty.
    effect.createExplodeAndFallDownEffect(5, parent);
    EXPECT_EQ(parent.ChildCount(), 0);
    effect.particleTemplate = [](Node& node) { node.Add<Image>(); };
    effect.createExplodeAndFallDownEffect(5, parent);
    engine.RunFrame();
    EXPECT_EQ(parent.ChildCount(), 5);
    // After these frames the particles must be gone both from the tree and from the effect's own
    // list, or the list would keep entries for nodes that have ended.
    engine.RunFrames(10);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_TRUE(effect.activeParticles.empty());
}

}  // namespace
}  // namespace dravelin
