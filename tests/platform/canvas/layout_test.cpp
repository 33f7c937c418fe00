/*
 * Checks where rects end up, first by anchors alone and then under row, column and grid layouts.
 * Anchored rects can be read back as soon as they are changed, while layouts settle when a frame
 * runs or RebuildLayout is called. Expected areas are given as the lower left corner and the size,
 * with y pointing up, so the first child of a column has the highest y.
 */
#include "canvas_fixture.h"
#include "platform/canvas/layout/grid_layout.h"
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/canvas/layout/size_fitter.h"
#include "platform/canvas/text/text.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

using CanvasRects = CanvasFixture;
using CanvasLayout = CanvasFixture;

TEST_F(CanvasRects, TheReferenceAreaFitsEveryScreen) {
    struct Case {
        Vec2i screen;
        Vec2 units;
    };
    const UiRect& corner = AddRect(root, "Corner").Pin(Align::TopRight, {100, 50});
    // The smaller of the two screen ratios sets the scale. For 1024x768 that is 1024 / 1136, about
    // 0.901, and 768 / 0.901 gives 852 units of height. For 2520x1080 it is 1080 / 640 = 1.6875,
    // and the width grows to 1493.333 units.
    for (auto c : {Case{{1024, 768}, {1136, 852}},
                   {{2272, 1280}, {1136, 640}},
                   {{2520, 1080}, {1493.333f, 640}}}) {
        Engine::Get<Screen>().size = c.screen;
        engine.RunFrame();
        EXPECT_TRUE(IsNear(UiRect::Of(root).Size(), c.units));
        // Sizes are in units but node positions are in pixels, so the node pinned to the top right
        // sits at the screen's size.
        EXPECT_TRUE(IsNear(corner.GetNode().Position(), c.screen));
    }
}

TEST_F(CanvasRects, PlacingHelpersWorkInsideABuild) {
    Build([&] {
        Node& panel = Place(root, {100, 100}, {400, 200}).GetNode();
        // Insets read left, top, right, bottom. The corner moves by left 1 and bottom 4, and the
        // size shrinks to 400 - 1 - 3 by 200 - 2 - 4.
        EXPECT_TRUE(Covers(AddRect(panel, "").Stretch({1, 2, 3, 4}), {101, 104}, {396, 194}));
        // The panel's top is at 300, so the strip starts at 300 - 5 - 30 = 265 and is 400 - 10 -
        // 20 = 370 wide.
        EXPECT_TRUE(
            Covers(AddRect(panel, "").Dock(Align::Top, 30, {10, 5, 20, 0}), {110, 265}, {370, 30}));
        EXPECT_TRUE(Covers(AddRect(panel, "").Dock(Align::Right, 30, Insets::All(5)), {465, 105},
                           {30, 190}));
        // Span takes fractions of the parent: from half of 400 to its end, and the lowest quarter
        // of 200.
        EXPECT_TRUE(Covers(AddRect(panel, "").Span({0.5f, 0}, {1, 0.25f}), {300, 100}, {200, 50}));
    });
}

TEST_F(CanvasRects, NodeAndAnchoredPositionStayInStep) {
    UiRect& panel = Place(root, {0, 0}, {400, 200});
    UiRect& child = AddRect(panel.GetNode(), "").Pin(Align::TopRight, {40, 20}, {-10, -10});
    // The node sits at the pinned corner, the panel's top right at {400, 200} moved by the offset
    // of -10 each way.
    EXPECT_TRUE(IsNear(child.GetNode().LocalPosition(), {390, 190}));

    child.GetNode().SetLocalPosition({350, 200, 0});
    // Moving the node rewrites the offset from the anchor: 350 - 400 = -50. The later resize
    // relies on it, putting the right edge at 600 - 50 = 550 and the left one at 510.
    EXPECT_TRUE(IsNear(child.AnchoredPosition(), {-50, 0}));
    panel.SetSize({600, 200});
    EXPECT_TRUE(Covers(child, {510, 180}, {40, 20}));

    Node& other = Place(root, {0, 0}, {100, 100}).GetNode();
    // By default a new parent keeps the offset, not the place: the right edge is at 100 - 50 = 50
    // and the left one at 10. Keep::WorldPose does the reverse, so the last check finds the rect
    // unmoved.
    child.GetNode().SetParent(&other);
    EXPECT_TRUE(Covers(child, {10, 80}, {40, 20}));
    child.GetNode().SetParent(&panel.GetNode(), Keep::WorldPose);
    EXPECT_TRUE(Covers(child, {10, 80}, {40, 20}));
}

TEST_F(CanvasRects, AResizeHandlerMayDestroyTheSiblings) {
    UiRect& panel = Place(root, {0, 0}, {400, 200});
    int notices = 0;
    for (int i = 0; i < 3; ++i) {
        // Each stretched child is resized along with the panel. The first handler to run destroys
        // all three, its own node included, so the walk over the children must survive that and
        // notify none of the others.
        AddRect(panel.GetNode(), "").Stretch().onResized.Subscribe(owner, [&] {
            ++notices;
            panel.GetNode().DestroyChildren();
        });
    }
    // A move without a change of size must not notify.
    panel.SetAnchoredPosition({5, 5});
    EXPECT_EQ(notices, 0);
    panel.SetSize({10, 10});
    EXPECT_EQ(notices, 1);
}

TEST_F(CanvasLayout, ARowGrantsMinimumThenPreferredThenFlexibleSizes) {
    UiRect& row = Place(root, {0, 0}, {0, 50});
    row.GetNode().Add<RowLayout>(10).SetPadding(Insets::Symmetric(5, 0));
    // The wish lists the minimum, preferred and flexible sizes.
    auto& a = AddWidget<LayoutElement>(row.GetNode(), "").SetWish(kHorizontal, {20, 100, 1});
    auto& b = AddWidget<LayoutElement>(row.GetNode(), "").SetWish(kHorizontal, {40, 60, 3});
    struct Case {
        float row, a, b;
    };
    // Padding and spacing take 20 of the width. At 50 the minimums stay and overflow. At 130 there
    // are 110 to share: 60 go to the minimums, and the other 50 meet half of the missing 80 and
    // 20, giving 60 and 50. At 180 both get what they prefer. At 220 the spare 40 is split 1 to 3.
    for (auto c : {Case{50, 20, 40}, {130, 60, 50}, {180, 100, 60}, {220, 110, 90}}) {
        row.SetSize(kHorizontal, c.row);
        engine.RunFrame();
        EXPECT_TRUE(Covers(a.GetRect(), {5, 0}, {c.a, 50})) << c.row;
        EXPECT_TRUE(Covers(b.GetRect(), {15 + c.a, 0}, {c.b, 50})) << c.row;
    }
}

TEST_F(CanvasLayout, AColumnFollowsItsChildrenAsTheyComeAndGo) {
    UiRect& list = AddRect(root, "List").Pin(Align::TopLeft, {200, 0});
    list.GetNode().Add<ColumnLayout>(10).SetChildAlignment(Align::Top);
    list.GetNode().Add<SizeFitter>(kVertical);
    auto& first = AddWidget<LayoutElement>(list.GetNode(), "").SetFixed(kVertical, 30);
    auto& second = AddWidget<LayoutElement>(list.GetNode(), "").SetFixed({50, 40});
    // An ignored element takes no slot and adds neither height nor spacing, yet still covers the
    // whole list.
    auto& backdrop = AddWidget<LayoutElement>(list.GetNode(), "").SetIgnored(true);
    engine.RunFrame();
    // The list hangs from the top at 640, so the first child starts at 610 and the second at 640 -
    // 30 - 10 - 40 = 560. The second is 50 wide and centred in 200, at 75.
    EXPECT_TRUE(Covers(first.GetRect(), {0, 610}, {200, 30}));
    EXPECT_TRUE(Covers(second.GetRect(), {75, 560}, {50, 40}));
    EXPECT_TRUE(Covers(backdrop.GetRect(), {0, 560}, {200, 80}));

    second.GetNode().MoveToFirst();
    engine.RunFrame();
    EXPECT_TRUE(Covers(first.GetRect(), {0, 560}, {200, 30}));
    first.GetNode().SetActive(false);
    engine.RunFrame();
    // An inactive child gives up its spacing as well as its height, leaving just the 40 of the
    // other.
    EXPECT_EQ(list.Height(), 40);
    second.GetNode().Destroy();
    engine.RunFrame();
    EXPECT_EQ(list.Height(), 0);
}

// The new height has to pass from the text through the row to the list within one frame. It
// depends on the wrapping width, so widths must be settled before heights.
TEST_F(CanvasLayout, WrappedTextDeepInsideGrowsItsListInOneFrame) {
    UiRect& list = Place(root, {0, 0}, {200, 0});
    list.GetNode().Add<ColumnLayout>();
    list.GetNode().Add<SizeFitter>(kVertical);
    Node& row = AddWidget<RowLayout>(list.GetNode(), "Row").GetNode();
    Text& text = AddWidget<Text>(row, "Text", "Short", TextStyle{.wrap = true});
    engine.RunFrame();
    const float oneLine = list.Height();
    // Guards the comparison below, which two heights of zero would also pass.
    EXPECT_GT(oneLine, 20);

    text.SetText("A sentence that needs a second line");
    engine.RunFrame();
    EXPECT_NEAR(list.Height(), 2 * oneLine, 0.01f);
}

TEST_F(CanvasLayout, AGridWrapsAtItsWidthAndCanBeRebuiltWhileInactive) {
    UiRect& grid = Place(root, {0, 0}, {290, 0});
    grid.GetNode().SetActive(false);
    grid.GetNode().Add<GridLayout>(Vec2(90, 40), Vec2(10));
    grid.GetNode().Add<SizeFitter>(kVertical);
    for (int i = 0; i < 7; ++i) AddRect(grid.GetNode(), "Cell");
    const UiRect& sixth = UiRect::Of(grid.GetNode().Child(5));
    // The grid is inactive and no frame runs, so this call alone must do the layout.
    RebuildLayout(grid);
    // Three cells fill the width exactly, 3 * 90 + 2 * 10 = 290, so seven make three rows: 3 * 40
    // + 2 * 10 = 140. The sixth is the last of the middle row, at x = 200 and y = 140 - 50 - 40 =
    // 50.
    EXPECT_EQ(grid.Height(), 140);
    EXPECT_TRUE(Covers(sixth, {200, 50}, {90, 40}));

    // Two columns share the width out.
    UiRect& shared = Place(root, {0, 0}, {290, 0});
    shared.GetNode().Add<GridLayout>(Vec2(0, 40), Vec2(10), 2);
    shared.GetNode().Add<SizeFitter>(kVertical);
    for (int i = 0; i < 7; ++i) AddRect(shared.GetNode(), "Cell");
    RebuildLayout(shared);
    // The cell width of 0 becomes (290 - 10) / 2 = 140. Seven cells make four rows, 190 high, and
    // the sixth is on the right of the third: 190 - 2 * 50 - 40 = 50.
    EXPECT_TRUE(Covers(UiRect::Of(shared.GetNode().Child(5)), {150, 50}, {140, 40}));
}

TEST_F(CanvasLayout, NothingRunsWhileNothingChanges) {
    struct CountingColumn : ColumnLayout {
        void Arrange(CanvasAxis axis) override {
            ++runs;
            ColumnLayout::Arrange(axis);
        }
        int runs = 0;
    };
    auto& column = AddWidget<CountingColumn>(root, "Column");
    Text& text = AddWidget<Text>(column.GetNode(), "Text", "Sizes itself");
    // The fitter resizes a child of the column. If that marked the column again on every frame,
    // the count below would not stay at zero.
    text.GetNode().Add<SizeFitter>(kHorizontal);
    engine.RunFrame();
    // Reads the count and resets it. Without any run here, the zero at the end would prove
    // nothing.
    EXPECT_GT(std::exchange(column.runs, 0), 0);

    // Setting an equal text and moving the column change no size, so neither may cause another
    // layout.
    text.SetText("Sizes itself");
    column.GetRect().SetAnchoredPosition({30, 0});
    engine.RunFrames(3);
    Draw();
    EXPECT_EQ(column.runs, 0);
}

}  // namespace
}  // namespace dravelin
