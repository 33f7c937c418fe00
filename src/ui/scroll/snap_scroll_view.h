#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/controls/scroll_rect.h"
#include "ui/scroll/scroll_end.h"

namespace dravelin {

class GameEngineScrollIndicators;
class GameEngineSnapScrollView;

/// A menu that keeps a selection of its own among a snap list's nodes.
class IGameEngineSnapScrollViewSelection {
public:
    /// Among all children of the content, active or not; -1 for none.
    virtual int GameEngineSnapScrollViewGetSelectedIndex(GameEngineSnapScrollView& view) = 0;

protected:
    ~IGameEngineSnapScrollViewSelection() = default;
};

/// Sits beside a `ScrollRect` and makes it stop on whole pages. It sizes the content along the
/// axis; a layout on the content places the nodes. Page 0 is the left or the bottom end.
class GameEngineSnapScrollView : public Component, public DragListener, public WheelListener {
public:
    /// After the scroll rectangle, so that a glide has the last word.
    static constexpr int kOrder = 10;

    int itemsVisibleAtOnce = 1;
    int itemsPerPage = 1;
    /// Asks the content's layout for one item's length for each node.
    bool autoLayoutChildren = false;
    bool useFastSwipe = true;
    /// A swipe turns the page when it covers more pixels than this, in at most that many frames.
    int fastSwipeThreshold = 10;
    int fastSwipeTarget = 10;
    float lerpSpeed = 15;
    /// Keeps the node that takes the focus in view.
    bool autoscrollToFocusNode = false;
    Handle<GameEngineScrollIndicators> scrollIndicators;

    // Input actions, which count while the list itself has the focus

    std::string buttonAxisScrollLeft, buttonAxisScrollRight;
    /// These click the neighbour of the node that `selectionInterface` names.
    std::string buttonAxisSelectLeft, buttonAxisSelectRight;
    /// Must outlast the list, as the menu around it does.
    IGameEngineSnapScrollViewSelection* selectionInterface = nullptr;

    int selectedPage = 0;
    Handle<Node> selectedTransform;
    /// With the page and its node, which may be null. An animated scroll raises it twice: when it
    /// sets out and when it arrives.
    Event<int, Node*> onPageChange;

    Node& content() const { return Scroller().content->GetNode(); }
    int pages() const { return static_cast<int>(pagesAnchorPosition_.size()); }
    bool IsGliding() const { return lerpTarget_.has_value(); }
    /// The one nearest to where the content is now.
    int CurrentPage() const;
    int GetActiveChildren() const;
    Node* GetActiveChild(int index) const;

    /// Measures the list again and jumps to `selectedPage`. It also runs by itself, late in a frame
    /// in which the list has changed.
    void RebuildContent();

    // Scrolling. Pages are clamped, and a list without any ignores all of it.

    void ScrollTo(int page, bool immediate);
    void ScrollTo(ScrollEnd end, bool immediate);
    void ScrollNext(bool immediate) { ScrollTo(selectedPage + 1, immediate); }
    void ScrollPrev(bool immediate) { ScrollTo(selectedPage - 1, immediate); }
    void ScrollToNode(const Node* node, bool immediate);
    /// Makes it the first visible node, unless page 0 shows it.
    void EnsureFirstVisible(const Node* node, bool immediate);
    /// Scrolls as little as it takes, or with `scrollEntirePage` as far as the node stays in view.
    void EnsureVisible(const Node* node, bool immediately, bool scrollEntirePage);
    void EnsureVisibleOnSelect(const Node* node) { EnsureVisible(node, false, false); }
    /// Clicks the node that many places from the one that `selectionInterface` names.
    void SelectNeighbor(int step);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// A notch turns a page.
    void OnWheel(Vec2 notches) override;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// What the pages depend on.
    struct Measures {
        int countItems = 0;
        Vec2 size{0};
        bool autoLayoutChildren = false;
        bool operator==(const Measures&) const = default;
    };
    struct Swipe {
        Vec2 start;
        int page = 0;
        int frames = 0;
    };

    ScrollRect& Scroller() const { return *GetNode().Get<ScrollRect>(); }
    Measures Measure() const;
    float ContentPosition() const { return content().LocalPosition()[axis_]; }
    void SetContentPosition(float position);
    void SizeContent();
    void MeasurePages();
    int ClampPage(int page) const { return std::clamp(page, 0, std::max(pages() - 1, 0)); }
    void ScrollToIntern(int page, bool immediate);
    void PageChanged(int page);
    void UpdateIndicators() const;
    void Glide();
    void FollowFocus();

    CanvasAxis axis_ = kHorizontal;
    Measures measures_;
    float itemSize_ = 0;
    float contentMaxPosition_ = 0;
    float contentSize_ = 0;
    /// The content's local positions along the axis.
    std::vector<float> pagesAnchorPosition_;
    std::optional<float> lerpTarget_;
    std::optional<Swipe> swipe_;
};

}  // namespace dravelin
