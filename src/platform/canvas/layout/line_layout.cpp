/*
 * Lays children out in a line by collecting a size for each, joining these into a total and
 * dividing the room by it. `Measure` and `ArrangeAlong` use the same two helpers, so what a line
 * asks for matches what it hands out. Across the line there is nothing to share, and each child is
 * fitted to the breadth by itself.
 */
#include "platform/canvas/layout/line_layout.h"

#include "platform/canvas/layout/layout_element.h"

namespace dravelin {
namespace {

bool IsFixed(const UiRect& rect, CanvasAxis axis) {
    const auto* element = rect.GetNode().Get<LayoutElement>();
    // Only an explicit 0 counts. An unset weight is negative and leaves the child free to stretch.
    return element && element->IsEnabled() && element->Wish(axis).flexible == 0;
}

}  // namespace

LineLayout::LineLayout(CanvasAxis direction, float spacing)
    : direction_(direction), spacing_(spacing) {}

void LineLayout::SetSpacing(float spacing) {
    if (Change(spacing_, spacing)) MarkDirty();
}

LayoutSize LineLayout::Measure(CanvasAxis axis) {
    const LayoutSize content = Combine(MeasureChildren(LayoutChildren(), axis), axis);
    const float padding = Padding().Total(axis);
    // Filling its breadth is no reason for a row to grow inside a column.
    const bool onlyFills = axis != direction_;
    return {content.min + padding, content.preferred + padding, onlyFills ? 0 : content.flexible};
}

void LineLayout::Arrange(CanvasAxis axis) {
    axis == direction_ ? ArrangeAlong() : ArrangeAcross(axis);
}

std::vector<LayoutSize> LineLayout::MeasureChildren(std::span<UiRect* const> children,
                                                    CanvasAxis axis) const {
    std::vector<LayoutSize> sizes;
    for (const UiRect* child : children) {
        if (SizesItself(*child, axis)) {
            // A child that sizes itself enters with its present length as both minimum and
            // preferred, so the line can neither shrink nor stretch it.
            sizes.push_back({child->Size()[axis], child->Size()[axis], 0});
            continue;
        }
        LayoutSize& size = sizes.emplace_back(MeasureLayout(*child, axis));
        if (axis != direction_ && !IsFixed(*child, axis)) {
            size.flexible = std::max(size.flexible, 1.0f);
        }
    }
    return sizes;
}

LayoutSize LineLayout::Combine(std::span<const LayoutSize> sizes, CanvasAxis axis) const {
    const bool along = axis == direction_;
    const auto join = [along](float a, float b) { return along ? a + b : std::max(a, b); };
    // The size is unsigned, so without the check for empty, 0 - 1 would wrap to a huge number of
    // gaps.
    const float gaps = along && !sizes.empty() ? spacing_ * (sizes.size() - 1) : 0;
    // Gaps count in the minimum and in the preferred total alike, so a tight line shrinks its
    // children and not its spacing.
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& size : sizes) {
        total = {join(total.min, size.min), join(total.preferred, size.preferred),
                 join(total.flexible, size.flexible)};
    }
    return total;
}

void LineLayout::ArrangeAlong() {
    const std::vector<UiRect*> children = LayoutChildren();
    const std::vector<LayoutSize> sizes = MeasureChildren(children, direction_);
    const LayoutSize total = Combine(sizes, direction_);
    const float room = InnerLength(direction_);

    const float give = total.preferred - total.min;
    // The share of the way from minimum to preferred that every child gets: with totals of 100 and
    // 300 and a room of 200 it is 0.5. When the two totals are equal there is nothing to divide
    // by.
    const float granted = give > 0 ? Clamp01((room - total.min) / give) : 1;
    const float surplus = std::max(room - total.preferred, 0.0f);
    const float perWeight = total.flexible > 0 ? surplus / total.flexible : 0;

    // Flexible children use up the surplus, so the line then fills the room and alignment has no
    // effect. Otherwise the surplus is left over for the alignment to distribute. A line too long
    // for the room has no surplus and starts at the padding.
    float start = StartOffset(direction_, total.flexible > 0 ? room : room - surplus);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float length =
            Lerp(sizes[i].min, sizes[i].preferred, granted) + sizes[i].flexible * perWeight;
        PlaceChild(*children[i], direction_, start, length);
        start += length + spacing_;
    }
}

void LineLayout::ArrangeAcross(CanvasAxis axis) {
    const std::vector<UiRect*> children = LayoutChildren();
    const std::vector<LayoutSize> sizes = MeasureChildren(children, axis);
    const float room = InnerLength(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const float wanted = sizes[i].flexible > 0 ? room : std::min(room, sizes[i].preferred);
        // The minimum is applied last, so it wins over the room and the child may stick out.
        const float length = std::max(wanted, sizes[i].min);
        PlaceChild(*children[i], axis, StartOffset(axis, length), length);
    }
}

}  // namespace dravelin
