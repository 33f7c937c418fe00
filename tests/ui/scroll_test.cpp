/*
 * Checks the paged and the free scroll views with real drags, key presses and focus changes on
 * lists of 100-unit buttons. Lists builds the widgets; SnapList and FreeList each add their view
 * and a way to read the scroll position. As the sizes are round, expected pages and positions
 * follow from simple sums. Layout and glides need frames, so tests run the game before they
 * measure.
 */
#include "platform/canvas/layout/layout_element.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/canvas/layout/size_fitter.h"
#include "ui/scroll/scroll_helpers.h"
#include "ui/scroll/scroll_indicators.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/ui_fixture.h"

namespace dravelin {
namespace {

using testing::ElementsAre;

const Vec2 kMiddle{568, 320};

class Lists : public UiTest {
protected:
    /// Buttons "0", "1", ... that are 100 units long, in the middle of the screen.
    void NewList(CanvasAxis axis, int count, float length) {
        scroller = AddWidget<ScrollRect>(canvas(), "List", axis);
        scroller->GetRect().Pin(Align::Center, Vec2(length));
        scroller->content = AddRect(scroller->GetNode(), "Content");
        if (axis == kHorizontal) {
            Content().Add<RowLayout>();
        } else {
            Content().Add<ColumnLayout>();
        }
        for (int i = 0; i < count; ++i) {
            NewButton(Content(), std::to_string(i))
                .GetNode()
                .Add<LayoutElement>()
                .SetFixed(Vec2(100));
        }
    }
    Node& Content() { return scroller->content->GetNode(); }
    void Focus(int index) { Content().Child(index).Get<Button>()->Select(); }

    Handle<ScrollRect> scroller;
};

class SnapList : public Lists, public IGameEngineSnapScrollViewSelection {
protected:
    GameEngineSnapScrollView& NewSnapList(int count, int visible, CanvasAxis axis = kHorizontal) {
        NewList(axis, count, 100.0f * static_cast<float>(visible));
        auto& view = scroller->GetNode().Add<GameEngineSnapScrollView>();
        view.itemsVisibleAtOnce = visible;
        view.onPageChange.Subscribe(view, [this](int page, Node*) { events.push_back(page); });
        game.RunFrames();
        return view;
    }
    // How far the content has moved left past the viewport's edge; page 3 at rest gives 300.
    float Offset() {
        return scroller->GetRect().ScreenRect().min.x - scroller->content->ScreenRect().min.x;
    }
    void Drag(float way, int frames) {
        game.Drag(kMiddle, kMiddle + Vec2(way, 0), frames);
        game.RunSeconds(1);
    }
    int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView&) override {
        return picked;
    }

    std::vector<int> events;
    int picked = -1;
};

TEST_F(SnapList, CountsAndClampsPages) {
    struct Case {
        int count, visible, pages;
    };
    // Pages are the possible first items, count - visible + 1: nine items with three visible give
    // 7. A list shorter than its window has one page, an empty one none, and its selected page is
    // still 0.
    for (auto c : {Case{5, 1, 5}, {9, 3, 7}, {2, 3, 1}, {0, 1, 0}}) {
        auto& view = NewSnapList(c.count, c.visible);
        EXPECT_EQ(view.pages(), c.pages);
        view.ScrollTo(99, true);
        EXPECT_EQ(view.selectedPage, std::max(c.pages - 1, 0));
        EXPECT_EQ(view.CurrentPage(), view.selectedPage);
        view.ScrollTo(-2, true);
        EXPECT_EQ(view.selectedPage, 0);
    }
}

TEST_F(SnapList, AGlideIsAnnouncedTwiceAndHalvesRoundToEven) {
    auto& view = NewSnapList(6, 1);
    view.ScrollTo(2, false);
    game.RunSeconds(1);
    EXPECT_THAT(events, ElementsAre(2, 2));
    EXPECT_FLOAT_EQ(Offset(), 200);
    EXPECT_EQ(view.selectedTransform, &Content().Child(2));

    // From 200 this makes 250, or 2.5 pages, which rounds to 2. The next 100 make 3.5, which
    // rounds to 4.
    Content().SetLocalPosition(Content().LocalPosition() - Vec3(50, 0, 0));
    EXPECT_EQ(view.CurrentPage(), 2);
    Content().SetLocalPosition(Content().LocalPosition() - Vec3(100, 0, 0));
    EXPECT_EQ(view.CurrentPage(), 4);

    Content().Child(0).SetActive(false);
    game.RunFrames();
    EXPECT_EQ(view.pages(), 5);
    EXPECT_FLOAT_EQ(Offset(), 200) << "a rebuild returns to the selected page";
}

TEST_F(SnapList, ASwipeTurnsAWindowAndASlowDragSettles) {
    auto& view = NewSnapList(9, 3);
    view.ScrollTo(2, true);
    struct Case {
        float way;
        int frames, page;
    };
    // A quick swipe turns three pages, as many as are visible: 2 to 5, then 8 is cut to the last
    // page, 6, and back to 3. Slow drags settle on the nearest page: from 300, a drag of 40 leaves
    // 260 and returns to 3, while 130 leaves 170 and ends at 2.
    for (auto c : {Case{-60, 4, 5},
                   {-60, 4, 6},
                   {-60, 4, 6},
                   {-500, 40, 6},
                   {60, 4, 3},
                   {40, 30, 3},
                   {130, 30, 2}}) {
        Drag(c.way, c.frames);
        EXPECT_EQ(view.selectedPage, c.page) << c.way;
        EXPECT_NEAR(Offset(), 100.0f * static_cast<float>(c.page), 0.1f) << c.way;
    }
}

TEST_F(SnapList, SurvivesHavingNoSizeAndContentThatIsTooLong) {
    auto& view = NewSnapList(3, 1);
    Content().Add<SizeFitter>(kHorizontal);
    Content().Child(2).Get<LayoutElement>()->SetFixed(kHorizontal, 400);
    view.RebuildContent();
    Drag(-450, 30);
    EXPECT_EQ(view.selectedPage, 2);

    scroller->GetRect().SetSize({0, 0});
    // With no size left, asking for the first child must not move the list off page 2.
    game.RunFrames();
    view.EnsureVisible(&Content().Child(0), true, false);
    EXPECT_EQ(view.CurrentPage(), 2);
}

TEST_F(SnapList, FollowsTheFocusAndTheControllersButtons) {
    auto& view = NewSnapList(9, 3);
    view.autoscrollToFocusNode = true;
    // The view moves just far enough: 2 is already visible from page 0, 6 needs page 4 (items 4 to
    // 6), 5 is visible there, and 1 becomes the first item.
    for (auto [node, page] : {std::pair{2, 0}, {6, 4}, {5, 4}, {1, 1}}) {
        Focus(node);
        game.RunFrames(2);
        EXPECT_EQ(view.selectedPage, page) << node;
    }

    view.buttonAxisScrollRight = "SwitchParachute";
    view.buttonAxisSelectLeft = "SwitchJump";
    view.selectionInterface = this;
    game.Press(Key::E);
    EXPECT_EQ(view.selectedPage, 1) << "the list itself lacks the focus";
    GameEngineInput::Instance()->SelectObject(&view.GetNode());
    game.Press(Key::E);
    EXPECT_EQ(view.selectedPage, 2);

    picked = 1;
    // Q clicks the item to the left of the index that the fixture reports, so 1 leads to child 0,
    // and the view follows to page 0.
    Content().Child(0).Get<Button>()->onClick.Subscribe(view, [&] { picked = 0; });
    game.Press(Key::Q);
    EXPECT_EQ(picked, 0);
    EXPECT_EQ(view.selectedPage, 0);
}

TEST_F(SnapList, DotsCountFromTheTopAndHideForOnePage) {
    auto& view = NewSnapList(4, 1, kVertical);
    Node& dots = AddRect(canvas(), "Dots").GetNode();
    view.scrollIndicators = dots.Add<GameEngineScrollIndicators>();
    view.ScrollTo(0, true);
    ASSERT_EQ(dots.ChildCount(), 4);
    // Vertical lists fill the dots from the other end: page 0 of 4 is dot 3.
    EXPECT_EQ(dots.Child(3).Get<Graphic>()->GetColor(), view.scrollIndicators->colorSelected);
    EXPECT_EQ(dots.Child(0).Get<Graphic>()->GetColor(), view.scrollIndicators->colorNotSelected);
    view.scrollIndicators->SetPage(0, 1);
    EXPECT_FALSE(dots.GetInChildren<Graphic>());
}

class FreeList : public Lists {
protected:
    FreeList() {
        NewList(kVertical, 10, 400);
        Content().Add<SizeFitter>(kVertical);
        view = scroller->GetNode().Add<GameEngineScrollView>();
        // Ten buttons make 1000 units in a window of 400, so Position runs from -300 at the
        // beginning to 300 at the end.
        view->Scroll(ScrollEnd::Beginning, false);
    }
    float Position() { return scroller->content->AnchoredPosition().y; }

    Handle<GameEngineScrollView> view;
};

TEST_F(FreeList, ScrollsToItsEndsAndJustFarEnoughForTheFocus) {
    EXPECT_FLOAT_EQ(Position(), -300);
    // Node 5 ends at 600, so the list moves 600 - 400 = 200, from -300 to -100. Node 3 is then
    // still visible; node 1 starts at 100 and gives -200.
    for (auto [node, position] : {std::pair{3, -300}, {5, -100}, {3, -100}, {1, -200}, {9, 300}}) {
        Focus(node);
        game.RunSeconds(1.5f);
        EXPECT_NEAR(Position(), position, 0.1f) << node;
    }
}

TEST_F(FreeList, ComesToRestOnANodeOrAtTheEndItWasPulledTo) {
    game.Drag(kMiddle, kMiddle + Vec2(0, 90), 20);
    const float released = Position();
    game.RunSeconds(6);
    EXPECT_GT(Position(), released + 30) << "it coasts";
    // At rest a node sits in the middle of the window: -250 is 50 units from the beginning, which
    // puts the window's middle at 250, the centre of node 2.
    EXPECT_NEAR(std::remainder(Position() - 50, 100.0f), 0, 0.5f);

    game.Drag(kMiddle + Vec2(0, 150), kMiddle - Vec2(0, 300), 20);
    game.RunSeconds(6);
    EXPECT_NEAR(Position(), -300, 0.5f);
}

TEST_F(FreeList, AHeldKeyScrollsAndDragsAreHandedOnPastAThreshold) {
    view->Reset();
    scroller->GetNode().Add<ScrollRectController>().speed = 1;
    game.Press(Key::Down, 30);
    // Half a second at speed 1 covers half of the 600-unit range, from -300 to 0. The tolerance
    // allows for one frame, about 10 units.
    EXPECT_NEAR(Position(), 0, 11);

    auto& propagator =
        AddWidget<Graphic>(canvas(), "Cover").GetNode().Add<GameEngineOnDragPropagator>();
    propagator.targets = {scroller};
    // Only the sideways part of a drag counts here: 20 is held back despite the 100 upwards, while
    // 100 is passed on and scrolls the list vertically.
    propagator.thresholdHorizonal = 30;
    const float before = Position();
    game.Drag(kMiddle, kMiddle + Vec2(20, 100));
    EXPECT_EQ(Position(), before);
    game.Drag(kMiddle, kMiddle + Vec2(100, 100));
    EXPECT_GT(Position(), before + 50);
    EXPECT_FALSE(scroller->IsDragging());
}

}  // namespace
}  // namespace dravelin
