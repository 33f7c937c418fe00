/*
 * Makes a scroll rectangle rest on pages by keeping one content position for each page and moving
 * between them. A late frame measures the list again if it has changed, and only then advances a
 * glide, so the glide works with current anchors. `ScrollTo` moves and announces the page at once,
 * while `ScrollToIntern` only moves; a glide that arrives announces the page it reached. Glides
 * work in the content's local positions, jumps in normalised ones.
 */
#include "ui/scroll/snap_scroll_view.h"

#include "framework/helpers/numbers.h"
#include "framework/input/input.h"
#include "platform/canvas/controls/button.h"
#include "platform/canvas/events/selection.h"
#include "platform/canvas/layout/layout_element.h"
#include "ui/scroll/scroll_indicators.h"

namespace dravelin {

// The wheel is left to `OnWheel`, which turns whole pages.
void GameEngineSnapScrollView::OnCreate() { Scroller().wheelStep = 0; }

void GameEngineSnapScrollView::OnLateFrame() {
    // `Measures` does not include `itemsVisibleAtOnce` or `itemsPerPage`, so after changing
    // either, call `RebuildContent` directly.
    if (Measure() != measures_) RebuildContent();
    if (lerpTarget_) Glide();
    if (swipe_) ++swipe_->frames;
    if (autoscrollToFocusNode) FollowFocus();
}

// Measuring

int GameEngineSnapScrollView::GetActiveChildren() const {
    return static_cast<int>(std::ranges::count_if(content().Children(), &Node::IsActiveSelf));
}

Node* GameEngineSnapScrollView::GetActiveChild(int index) const {
    for (Node* child : content().Children()) {
        // The index goes down only at active children, so hidden ones take no number. An index
        // past the last active child gives null.
        if (child->IsActiveSelf() && index-- == 0) return child;
    }
    return nullptr;
}

auto GameEngineSnapScrollView::Measure() const -> Measures {
    return {GetActiveChildren(), Scroller().GetRect().Size(), autoLayoutChildren};
}

// The order matters: layouts settle before the sizes are read, and the axis is known before the
// content is sized along it. An empty list ends up with no pages. Listeners are not told of the
// jump at the end.
void GameEngineSnapScrollView::RebuildContent() {
    UpdateLayouts();
    axis_ = Scroller().horizontal ? kHorizontal : kVertical;
    measures_ = Measure();
    itemSize_ = measures_.size[axis_] / static_cast<float>(itemsVisibleAtOnce);
    SizeContent();
    pagesAnchorPosition_.clear();
    if (measures_.countItems > 0) MeasurePages();
    ScrollToIntern(selectedPage, true);
    UpdateIndicators();
}

void GameEngineSnapScrollView::SizeContent() {
    const CanvasAxis across = axis_ == kHorizontal ? kVertical : kHorizontal;
    for (Node* child : content().Children()) {
        if (!autoLayoutChildren || !child->IsActiveSelf()) continue;
        child->GetOrAdd<LayoutElement>().SetMin(axis_, itemSize_).SetMin(across, 0);
    }
    // The division keeps fractions: 5 items at 2 to a page, with an item size of 100, make a
    // content length of 250.
    const float items = static_cast<float>(measures_.countItems) / static_cast<float>(itemsPerPage);
    Scroller().content->SetSize(axis_, itemSize_ * items);
}

void GameEngineSnapScrollView::MeasurePages() {
    // Visits both ends and reads where the content comes to lie. `contentSize_` is thus the
    // distance it can travel, not its length. The list is left at the far end, so the caller has
    // to put it back on its page.
    Scroller().SetNormalizedPosition(axis_, 0);
    contentMaxPosition_ = ContentPosition();
    Scroller().SetNormalizedPosition(axis_, 1);
    contentSize_ = contentMaxPosition_ - ContentPosition();

    // With 6 items, 3 visible and 1 to a page, there are 4 pages, the last of which begins at the
    // fourth item. Fewer items than fit would give zero or less, which the loop raises to one
    // page.
    const int count = itemsVisibleAtOnce == 1
                          ? measures_.countItems
                          : measures_.countItems / itemsPerPage - itemsVisibleAtOnce + 1;
    for (int page = 0; page < std::max(count, 1); ++page) {
        // A glide to a place beyond the end would never arrive.
        const float offset = std::min(static_cast<float>(page) * itemSize_, contentSize_);
        // Content moves against the direction of view, so later pages have lower positions.
        pagesAnchorPosition_.push_back(contentMaxPosition_ - offset);
    }
}

int GameEngineSnapScrollView::CurrentPage() const {
    if (itemSize_ <= 0) return ClampPage(selectedPage);
    // Capped like the anchors. With items of 100, an offset of 160 is 1.6 items and counts as page
    // 2.
    const float offset = std::min(contentMaxPosition_ - ContentPosition(), contentSize_);
    return ClampPage(RoundedInt(offset / itemSize_).value_or(0));
}

// Scrolling

void GameEngineSnapScrollView::ScrollTo(int page, bool immediate) {
    if (pages() == 0) return;
    // The move is set up before the event, so that a listener that scrolls elsewhere has the last
    // word.
    ScrollToIntern(page, immediate);
    PageChanged(ClampPage(page));
}

void GameEngineSnapScrollView::ScrollTo(ScrollEnd end, bool immediate) {
    ScrollTo(end == ScrollEnd::Beginning ? 0 : pages() - 1, immediate);
}

void GameEngineSnapScrollView::ScrollToNode(const Node* node, bool immediate) {
    if (!node || node->Parent() != &content()) return;
    // Pages count active nodes only: a node at sibling index 3 with one hidden sibling before it
    // is on page 2.
    const auto before = content().Children().first(node->SiblingIndex());
    ScrollTo(static_cast<int>(std::ranges::count_if(before, &Node::IsActiveSelf)), immediate);
}

void GameEngineSnapScrollView::EnsureFirstVisible(const Node* node, bool immediate) {
    if (!node || node->Parent() != &content()) return;
    const int index = node->SiblingIndex();
    ScrollTo(index < itemsVisibleAtOnce ? 0 : index, immediate);
}

void GameEngineSnapScrollView::EnsureVisible(const Node* node, bool immediately,
                                             bool scrollEntirePage) {
    const UiRect* rect = node ? node->Get<UiRect>() : nullptr;
    if (!rect || itemSize_ < 1) return;
    UpdateLayouts();
    // By its middle, which rounding cannot push into the neighbour's place.
    const Vec3 middle = content().ToLocal(node->ToWorld({rect->LocalRect().Center(), 0}));
    const float start = Scroller().content->LocalRect().min[axis_];
    const int index = SaturatedInt((middle[axis_] - start) / itemSize_);

    // The lowest page that still shows the node. With 3 visible and index 5, pages 3 to 5 show it.
    // From page 1 the list goes to 3, or to 5 with `scrollEntirePage`; from page 7 it goes to 5,
    // or to 3.
    const int first = std::max(0, index - itemsVisibleAtOnce + 1);
    if (selectedPage < first) {
        ScrollTo(scrollEntirePage ? index : first, immediately);
    } else if (index < selectedPage) {
        ScrollTo(scrollEntirePage ? first : index, immediately);
    }
}

void GameEngineSnapScrollView::ScrollToIntern(int page, bool immediate) {
    page = ClampPage(page);
    if (pages() > 0 && !immediate) {
        lerpTarget_ = pagesAnchorPosition_[page];
        return;
    }
    lerpTarget_.reset();
    // Page 1 of 4 lies at a third of the way. A single page divides by 1 rather than 0.
    const float share = static_cast<float>(page) / static_cast<float>(std::max(pages() - 1, 1));
    Scroller().SetNormalizedPosition(axis_, share);
}

void GameEngineSnapScrollView::PageChanged(int page) {
    selectedPage = page;
    onPageChange.Raise(page, GetActiveChild(page));
    // A listener may have destroyed the list, and then nothing below may run.
    if (!IsAlive()) return;
    // A listener may have scrolled on.
    selectedTransform = GetActiveChild(selectedPage);
    UpdateIndicators();
}

void GameEngineSnapScrollView::UpdateIndicators() const {
    if (!scrollIndicators) return;
    const int page = ClampPage(selectedPage);
    // Page 0 of a vertical list is at the bottom, so its dots count backwards: of 4 pages, page 0
    // lights dot 3.
    scrollIndicators->SetPage(axis_ == kHorizontal ? page : pages() - 1 - page, pages());
}

void GameEngineSnapScrollView::SetContentPosition(float position) {
    Vec3 moved = content().LocalPosition();
    moved[axis_] = position;
    content().SetLocalPosition(moved);
}

void GameEngineSnapScrollView::Glide() {
    constexpr float kArrivalDistance = 1;
    // The throw that began this glide would pull against it.
    Scroller().StopMovement();
    // Unscaled time keeps the glide going while the game's time scale is zero. At speed 15 a
    // sixtieth of a second covers a quarter of the remaining way.
    const float share = Clamp01(Time::Delta(TimeBase::Unscaled) * lerpSpeed);
    SetContentPosition(Lerp(ContentPosition(), *lerpTarget_, share));
    // Shares of a shrinking distance hardly ever reach the target exactly, so the last unit is
    // jumped.
    if (std::abs(*lerpTarget_ - ContentPosition()) >= kArrivalDistance) return;

    SetContentPosition(*lerpTarget_);
    // Cleared before the event, because a listener may set a new target that a later reset would
    // wipe out.
    lerpTarget_.reset();
    PageChanged(CurrentPage());
}

// Finger and wheel

void GameEngineSnapScrollView::OnBeginDrag(const PointerEvent& event) {
    // Taking off the first movement gives the place where the finger went down.
    swipe_ = Swipe{.start = event.position - event.delta, .page = CurrentPage()};
}

void GameEngineSnapScrollView::OnDrag(const PointerEvent& event) {
    if (!swipe_) OnBeginDrag(event);
    lerpTarget_.reset();
}

void GameEngineSnapScrollView::OnEndDrag(const PointerEvent& event) {
    // Taken and cleared in one step, so that no early return leaves an old swipe behind.
    const std::optional<Swipe> swipe = std::exchange(swipe_, std::nullopt);
    if (!swipe || pages() == 0) return;
    // Positive when the finger moved left or down, which leads to a later page. From 500 to 440 is
    // 60, enough for a fast swipe at the default threshold of 10.
    const float way = (swipe->start - event.position)[axis_];
    const bool isFast = useFastSwipe && swipe->frames <= fastSwipeTarget &&
                        std::abs(way) > static_cast<float>(fastSwipeThreshold);
    // A slow drag settles on the nearest page, which is announced only on arrival.
    if (!isFast) return ScrollToIntern(CurrentPage(), false);

    const int target =
        ClampPage(swipe->page + (way > 0 ? itemsVisibleAtOnce : -itemsVisibleAtOnce));
    if (target != swipe->page) ScrollTo(target, false);
}

void GameEngineSnapScrollView::OnWheel(Vec2 notches) {
    const float turn = axis_ == kHorizontal ? notches.x - notches.y : notches.y;
    // Only the sign counts, so several notches in one event still turn a single page. At either
    // end the target equals the selected page and no event is raised.
    const int target = ClampPage(selectedPage + (turn > 0) - (turn < 0));
    if (!swipe_ && target != selectedPage) ScrollTo(target, false);
}

// Controller

void GameEngineSnapScrollView::OnFrame() {
    GameEngineInput& input = *GameEngineInput::Instance();
    const auto isPressed = [&](const std::string& action) {
        return !action.empty() && input.IsObjectSelected(&GetNode(), false) &&
               input.GetButtonDown(action, GameEngineInput::kAnyPlayer);
    };
    if (isPressed(buttonAxisScrollLeft)) ScrollPrev(false);
    if (isPressed(buttonAxisScrollRight)) ScrollNext(false);
    if (isPressed(buttonAxisSelectRight)) SelectNeighbor(1);
    if (isPressed(buttonAxisSelectLeft)) SelectNeighbor(-1);
}

void GameEngineSnapScrollView::SelectNeighbor(int step) {
    if (!selectionInterface) return;
    const int selected = selectionInterface->GameEngineSnapScrollViewGetSelectedIndex(*this);
    // The index covers hidden children too, so it goes to `Child` and not to `GetActiveChild`. The
    // selection is asked for anew on each call and is not stored here.
    const int next = selected + step;
    if (selected < 0 || next < 0 || next >= content().ChildCount()) return;
    Node& child = content().Child(next);
    EnsureVisibleOnSelect(&child);
    if (child.Get<Button>()) Selection::Submit(child);
}

void GameEngineSnapScrollView::FollowFocus() {
    const Node* focused = GameEngineInput::Instance()->justSelectedObject.Get();
    // The focused node may lie deep inside an item; `EnsureVisible` finds the item's place from
    // the node's middle.
    if (focused && focused != &content() && focused->IsWithin(content()))
        EnsureVisibleOnSelect(focused);
}

}  // namespace dravelin
