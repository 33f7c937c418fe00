#include "framework/audio/audio.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/clipper.h"
#include "platform/canvas/layout/line_layout.h"
#include "platform/canvas/layout/size_fitter.h"
#include "ui/scroll/scroll_helpers.h"
#include "ui/scroll/scroll_indicators.h"
#include "ui/scroll/scroll_view.h"
#include "ui/scroll/snap_scroll_view.h"
#include "ui/theme/box.h"

namespace dravelin::theme {
namespace {

/// Room around a window for the focus rings and shadows of what it shows.
constexpr Insets kWindowReach = Insets::All(-7);
constexpr float kListRowHeight = 64;
constexpr float kTableRowHeight = 36;
constexpr float kDotsHeight = 12;
constexpr float kEmptyPictureSize = 96;
constexpr float kEmptyPictureAlpha = 0.6f;

/// Shows which share of a list is in view, while there is more than that.
class ScrollThumb : public Component {
public:
    explicit ScrollThumb(ScrollRect& scroller) : scroller_(scroller) {}

    void OnLateFrame() override {
        constexpr float kShortest = 0.1f;
        const float shown =
            scroller_.Viewport().Height() / std::max(scroller_.content->Height(), 1.0f);
        const float length = std::clamp(shown, kShortest, 1.0f);
        const float foot = Clamp01(scroller_.NormalizedPosition(kVertical)) * (1 - length);
        UiRect::Of(GetNode()).SetAnchors({1, foot}, {1, foot + length});
        GetNode().Get<Graphic>()->tint = length < 1 ? kWhite : kClear;
    }

private:
    ScrollRect& scroller_;
};

/// Takes the focus for a list that has more than it shows and no control, and scrolls it by moves.
class ScrollStop : public Selectable {
public:
    explicit ScrollStop(GameEngineScrollView& view, ScrollRect& scroller)
        : view_(view), scroller_(scroller) {}

    void ShowIfNeeded() {
        GetNode().SetActive(Overflow() > 1 &&
                            !scroller_.content->GetNode().GetInChildren<Selectable>());
    }

    void OnMove(MoveDirection direction) override {
        constexpr float kShareOfWindow = 0.5f;
        const float position = scroller_.NormalizedPosition(Axis());
        const float step = ToVector(direction)[Axis()] * kShareOfWindow * GetRect().Size()[Axis()];
        const float target = Clamp01(position + step / Overflow());
        if (std::abs(target - position) * Overflow() < kSmallGap)
            return Selectable::OnMove(direction);
        view_.scrollSpeed = view_.scrollSpeedOnFocusSelect;
        view_.SetVerticalNormalizedPosition(target);
    }

private:
    CanvasAxis Axis() const { return scroller_.vertical ? kVertical : kHorizontal; }
    float Overflow() const {
        return (scroller_.content->Size() - scroller_.Viewport().Size())[Axis()];
    }

    GameEngineScrollView& view_;
    ScrollRect& scroller_;
};

/// Gives each child an equal share of the width, as the pages of a carousel need it.
class EvenRow : public LayoutGroup {
public:
    explicit EvenRow(float gap) : gap_(gap) {}

    LayoutSize Measure(CanvasAxis) override { return {}; }

    void Arrange(CanvasAxis axis) override {
        const std::vector<UiRect*> pages = LayoutChildren();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (axis == kVertical) {
                PlaceChild(*pages[i], axis, 0, InnerLength(axis));
            } else {
                const float share = InnerLength(axis) / pages.size();
                PlaceChild(*pages[i], axis, i * share + gap_ / 2, share - gap_);
            }
        }
    }

private:
    float gap_;
};

/// `makeContent` adds the content to the viewport that it is given.
ScrollRect& AddScroller(Box parent, CanvasAxis axis, const std::function<Box(Box)>& makeContent) {
    const Area window = parent.Stack().Named("List").Grow();
    auto& scroller = window.node().Add<ScrollRect>(axis);
    const Area viewport = window.Stack().Named("Viewport");
    viewport.node().Add<Clipper>(kWindowReach);
    Node& content = makeContent(viewport).node();
    content.name = "Content";
    content.Add<SizeFitter>(axis);
    scroller.content = UiRect::Of(content).Dock(axis == kVertical ? Align::Top : Align::Left, 0);
    if (axis == kVertical) {
        window.Shape({.fill = kQuiet.WithAlpha(0.5f), .radius = kRound})
            .Dock(Align::Right, 4, {.right = -12})
            .node()
            .Add<ScrollThumb>(scroller);
    }
    return scroller;
}

GameEngineScrollView& AddScrollView(ScrollRect& scroller) {
    auto& view = scroller.GetNode().Add<GameEngineScrollView>();
    view.useUnscaledDeltaTime = true;

    Node& node = Box(scroller.GetNode()).Stack().Named("ScrollStop").Hidden().node();
    auto& stop = node.Add<ScrollStop>(view, scroller);
    auto& face = node.Add<Graphic>();
    Dress(stop, face, kSmallGap, Moves::Own);
    face.catchesPointer = false;
    for (UiRect* rect : {scroller.content.Get(), &scroller.Viewport()}) {
        // Not at once: the layout that resizes it is still at work.
        rect->onResized.Subscribe(stop, [&stop] {
            stop.After(
                0, [&stop] { stop.ShowIfNeeded(); }, TimeBase::Unscaled);
        });
    }
    return view;
}

/// An arrow of a carousel stands only while there is a page to turn to: with one page, or none,
/// it would page nothing. It keeps its place, so that the pages keep their width.
class ArrowWhilePages : public Component {
public:
    explicit ArrowWhilePages(GameEngineSnapScrollView& view) : view_(&view) {}

    void OnLateFrame() override {
        if (!view_) return;
        auto& group = GetNode().GetOrAdd<CanvasGroup>();
        const bool turns = view_->pages() > 1;
        group.alpha = turns ? 1 : 0;
        group.interactable = group.blocksPointer = turns;
    }

private:
    Handle<GameEngineSnapScrollView> view_;
};

void AddArrow(Box row, std::string_view art, GameEngineSnapScrollView& view, int step) {
    const auto arrow = row.IconButton(art, [&view, step] {
        GameEngineAudio::Instance()->Click(false);
        view.ScrollTo(view.selectedPage + step, false);
    });
    arrow.node().name = step < 0 ? "PreviousPage" : "NextPage";
    arrow.node().Add<ArrowWhilePages>(view);
    if (step < 0) arrow.node().MoveToFirst();
}

Element<Text> AddCell(Box row, const Box::TableColumn& column, std::string text, Type type) {
    const auto cell = row.Label(std::move(text), type).Aligned(column.align).Verbatim();
    return column.width > 0 ? cell.Width(column.width) : cell.Grow();
}

Area AddTableLine(Box table) { return table.Row(kSmallGap).Padded(Insets::Symmetric(12, 0)); }

}  // namespace

Element<GameEngineScrollView> Box::List(CanvasAxis axis, float gap) const {
    return AddScrollView(AddScroller(*this, axis, [&](Box viewport) {
        return axis == kVertical ? viewport.Column(gap) : viewport.Row(gap);
    }));
}

Element<GameEngineScrollView> Box::GridList(int columns, float cellHeight) const {
    return AddScrollView(AddScroller(
        *this, kVertical, [&](Box viewport) { return viewport.Grid(columns, cellHeight); }));
}

Element<GameEngineSnapScrollView> Box::Carousel(int visibleAtOnce, Arrows arrows, float gap) const {
    const Area carousel = Column(12).Named("Carousel").Grow();
    const Area row = carousel.Row().Grow();
    // The outer halves of the gaps between pages lie outside the carousel.
    const Area window =
        row.Stack().Grow().Stack().Named("Pages").Stretch(Insets::Symmetric(-gap / 2, 0));
    window.node().Add<Clipper>(Insets{.top = -12, .bottom = -12});
    auto& scroller = window.node().Add<ScrollRect>(kHorizontal);
    scroller.content = window.Stack().Named("Content").Dock(Align::Left, 0);
    scroller.content->GetNode().Add<EvenRow>(gap);
    scroller.inertia = false;
    scroller.wheelStep = 0;

    auto& view = window.node().Add<GameEngineSnapScrollView>();
    view.itemsVisibleAtOnce = visibleAtOnce;
    view.autoscrollToFocusNode = true;
    const Area dots = carousel.Row(kSmallGap).Named("Dots").Centered().Height(kDotsHeight);
    view.scrollIndicators = dots.node().Add<GameEngineScrollIndicators>();
    if (arrows == Arrows::Yes) {
        AddArrow(row, icon::kBack, view, -1);
        AddArrow(row, icon::kForward, view, 1);
    }
    return {carousel.node(), view};
}

Box Box::Content() const {
    return node().GetInChildren<ScrollRect>(Search::IncludeInactive)->content->GetNode();
}

Element<Text> Box::ScrollingText(std::string text) const {
    ScrollRect& scroller = AddScroller(*this, kVertical, [&](Box viewport) {
        return viewport.Label(std::move(text), Type::Body).Aligned(Align::TopLeft);
    });
    scroller.GetNode().Add<ScrollRectController>();
    return {scroller.GetNode(), *scroller.content->GetNode().Get<Text>()};
}

Element<ChoiceButton> Box::ListRow(Action action) const {
    const auto row = Plate(std::move(action)).Named("ListRow").Height(kListRowHeight);
    row.node().Add<RowLayout>(kGap);
    return row.Aligned(Align::Left).Padded(Insets::Symmetric(kGap, kSmallGap));
}

Element<Text> Box::EmptyNotice(std::string text, std::string_view art) const {
    const Area notice = Column(kSmallGap).Named("EmptyNotice").Stretch().Centered();
    notice.Padded(Insets::All(kGap)).Icon(art, kEmptyPictureSize)->SetAlpha(kEmptyPictureAlpha);
    return {notice.node(), *notice.Label(std::move(text), Type::Lead).Centered().Tinted(kQuiet)};
}

Element<Text> Box::EmptyLabel(std::string text, std::string_view art) const {
    const auto label = Label(std::move(text), Type::Lead)
                           .Centered()
                           .Tinted(kQuiet)
                           .Stretch(Insets::All(kGap * 2))
                           .Named("EmptyLabel");
    label.Art(art)
        .Pin(Align::Center, Vec2(kEmptyPictureSize), {0, kEmptyPictureSize})
        ->SetAlpha(kEmptyPictureAlpha);
    return label;
}

Area Box::TableHeader(std::span<const TableColumn> columns) const {
    const Area header = AddTableLine(*this).Named("TableHeader").Height(24);
    for (const TableColumn& column : columns)
        AddCell(header, column, column.caption, Type::Caption);
    return header;
}

Element<Cells> Box::TableRow(std::span<const TableColumn> columns,
                             std::vector<std::string> texts) const {
    const Area row = AddTableLine(*this).Named("TableRow").Height(kTableRowHeight);
    auto& cells = row.node().Add<Cells>();
    cells.face = row.node().Add<RoundedBox>();
    cells.face->catchesPointer = false;
    cells.SetHighlighted(false);
    texts.resize(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        cells.texts.push_back(AddCell(row, columns[i], std::move(texts[i]), Type::Strong));
    }
    return cells;
}

}  // namespace dravelin::theme
