/*
 * Works out a node's size and local position from its anchors, pivot and offsets. The setters
 * build a `Placement` and pass it to `Apply`, which measures it against the parent's rectangle,
 * moves the node and carries a new size or pivot on to the children. Code elsewhere may move the
 * node directly; a position other than the one last written here is then read back as a new
 * anchored position.
 */
#include "platform/canvas/ui_rect.h"

#include "platform/canvas/layout/layout.h"

namespace dravelin {

UiRect& UiRect::Of(Node& node) {
    if (UiRect* existing = node.Get<UiRect>()) return *existing;
    UiRect& rect = node.Add<UiRect>();
    // Inside a `Build` the creation hook comes later than the builder's first question.
    rect.Refresh();
    // A new rectangle often comes out at its initial size, and then `Refresh` does not reach the
    // children. Those that had rectangles before have to learn that they now have a parent to go
    // by.
    rect.RefreshChildren();
    return rect;
}

UiRect& AddRect(Node& parent, std::string name) {
    return UiRect::Of(parent.AddChild(std::move(name)));
}

// Placing

UiRect& UiRect::Stretch(Insets insets) { return Span(Vec2(0), Vec2(1), insets); }

UiRect& UiRect::Pin(Align place, Vec2 size, Vec2 offset) {
    // With both anchors and the pivot at the same share, the size delta is the whole size and an
    // offset of 0 puts like point on like point.
    const Vec2 point = AlignmentPoint(place);
    return Apply({point, point, point, offset, size});
}

UiRect& UiRect::Dock(Align edge, float thickness, Insets insets) {
    const Vec2 point = AlignmentPoint(edge);
    const CanvasAxis across = point.x == 0.5f ? kVertical : kHorizontal;
    // Shrinking an empty rectangle turns insets into corner offsets. Insets of 10 left and right
    // give a width of -20, which as a size delta takes 20 off the parent's width.
    const Rect offsets = insets.Shrink({});
    Placement bar{Vec2(0), Vec2(1), point, glm::mix(offsets.min, offsets.max, point),
                  offsets.Size()};
    // Across the bar both anchors meet at the edge, so there the thickness is the whole size.
    bar.anchorMin[across] = bar.anchorMax[across] = point[across];
    bar.sizeDelta[across] = thickness;
    return Apply(bar);
}

UiRect& UiRect::Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
    const Rect offsets = insets.Shrink({});
    return Apply({anchorMin, anchorMax, Vec2(0.5f), offsets.Center(), offsets.Size()});
}

void UiRect::PlaceFromStart(CanvasAxis axis, float start, float length) {
    Placement next = Current();
    next.anchorMin[axis] = next.anchorMax[axis] = axis == kHorizontal ? 0 : 1;
    next.sizeDelta[axis] = length;
    // With y up, a vertical start counts down from the top. A start of 10, a length of 30 and a
    // pivot of 0.5 give -25, and the upper edge lies at -10.
    next.position[axis] =
        axis == kHorizontal ? start + length * pivot_.x : -start - length * (1 - pivot_.y);
    Apply(next);
}

// Single values

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max) {
    return Apply({min, max, pivot_, AnchoredPosition(), sizeDelta_});
}

UiRect& UiRect::SetPivot(Vec2 pivot) {
    return Apply({anchorMin_, anchorMax_, pivot, AnchoredPosition(), sizeDelta_});
}

Vec2 UiRect::AnchoredPosition() const {
    // `anchorPoint_` is still the one from the last `Apply`, so this has to be read before a new
    // placement is stored.
    return WasNodeMoved() ? Vec2(GetNode().LocalPosition()) - anchorPoint_ : anchoredPosition_;
}

UiRect& UiRect::SetAnchoredPosition(Vec2 position) {
    return Apply({anchorMin_, anchorMax_, pivot_, position, sizeDelta_});
}

UiRect& UiRect::SetSizeDelta(Vec2 delta) {
    return Apply({anchorMin_, anchorMax_, pivot_, AnchoredPosition(), delta});
}

UiRect& UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -10 give a size delta of -20 and, with a pivot of 0.5, a position of 0.
    return Apply({anchorMin_, anchorMax_, pivot_, min + (max - min) * pivot_, max - min});
}

UiRect& UiRect::SetSize(Vec2 size) {
    // The reverse of the sum in `Apply`: for a width of 300 between anchors 0 and 1 of a parent
    // 800 wide, the delta is -500.
    return SetSizeDelta(size - ParentRect().Size() * (anchorMax_ - anchorMin_));
}

UiRect& UiRect::SetSize(CanvasAxis axis, float length) {
    Vec2 delta = sizeDelta_;
    delta[axis] = length - ParentRect().Size()[axis] * (anchorMax_ - anchorMin_)[axis];
    return SetSizeDelta(delta);
}

// Other spaces

UiRect* UiRect::Parent() const {
    // Goes up a single step, so a node without a rectangle in between cuts the tie to those above
    // it.
    const Node* parent = GetNode().Parent();
    return parent ? parent->Get<UiRect>() : nullptr;
}

Rect UiRect::ScreenRect() const { return BoundsOnScreen(LocalRect(), GetNode().WorldMatrix()); }

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const {
    const Mat4& pose = GetNode().WorldMatrix();
    const Vec2 x(pose[0]), y(pose[1]), point = screenPoint - Vec2(pose[3]);
    // The determinant of the two axes, by which the pose is inverted in the plane. It is 0 when
    // they fall on one line and no single answer exists.
    const float area = x.x * y.y - x.y * y.x;
    if (area == 0) return Vec2(0);
    return Vec2(point.x * y.y - point.y * y.x, x.x * point.y - x.y * point.x) / area;
}

bool UiRect::ContainsScreenPoint(Vec2 screenPoint, Insets insets) const {
    const Rect area = insets.Shrink(LocalRect());
    const Rect bounds = BoundsOnScreen(area, GetNode().WorldMatrix());
    // The upright bounds of a turned rectangle have corners outside it, which the local test rules
    // out.
    return !bounds.IsEmpty() && bounds.Contains(screenPoint) &&
           area.Contains(ScreenToLocal(screenPoint));
}

Rect BoundsOnScreen(const Rect& local, const Mat4& pose) {
    const Vec2 center(pose * Vec4(local.Center(), 0, 1));
    const Vec2 half = local.Size() * 0.5f;
    // The absolute values keep the reach positive however the axes point. Turned by 90 degrees,
    // half sizes of 50 and 10 become a reach of 10 and 50.
    const Vec2 reach = glm::abs(Vec2(pose[0])) * half.x + glm::abs(Vec2(pose[1])) * half.y;
    return {center - reach, center + reach};
}

// Keeping in step

void UiRect::OnEnable() { MarkLayoutDirty(*this); }

void UiRect::OnDisable() {
    if (UiRect* parent = Parent()) MarkLayoutDirty(*parent);
}

void UiRect::OnParentChanged(Keep kept) {
    if (kept == Keep::WorldPose) {
        // Both values are set before `Refresh`, which would otherwise take the node for moved and
        // measure it from the old parent's anchor point.
        writtenPosition_ = Vec2(GetNode().LocalPosition());
        anchoredPosition_ = writtenPosition_ - AnchorPoint(ParentRect());
    }
    Refresh();
}

UiRect::Placement UiRect::Current() const {
    return {anchorMin_, anchorMax_, pivot_, AnchoredPosition(), sizeDelta_};
}

Rect UiRect::ParentRect() const {
    const UiRect* parent = Parent();
    // Without a parent rectangle the anchors add nothing, and the size is the size delta.
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 UiRect::AnchorPoint(const Rect& parent) const {
    return parent.min + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

UiRect& UiRect::Apply(const Placement& placement) {
    const Vec2 oldSize = size_;
    const Vec2 oldPivot = pivot_;
    anchorMin_ = placement.anchorMin;
    anchorMax_ = placement.anchorMax;
    pivot_ = placement.pivot;
    anchoredPosition_ = placement.position;
    sizeDelta_ = placement.sizeDelta;

    const Rect parent = ParentRect();
    // In a parent 400 wide, anchors at 0.25 and 0.75 and a delta of 20 make a width of 220.
    size_ = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    anchorPoint_ = AnchorPoint(parent);
    writtenPosition_ = anchorPoint_ + anchoredPosition_;
    // Asked after `writtenPosition_` has changed, this tells whether the node still has to go
    // there. Its depth is kept.
    if (WasNodeMoved()) GetNode().SetLocalPosition({writtenPosition_, GetNode().LocalPosition().z});

    const bool resized = size_ != oldSize;
    // A new pivot shifts the local rectangle that the children are anchored to, even at the same
    // size. They are in place before `onResized` is raised.
    if (resized || pivot_ != oldPivot) RefreshChildren();
    if (resized) {
        MarkLayoutDirty(*this);
        onResized.Raise();
    }
    return *this;
}

void UiRect::RefreshChildren() {
    // A copy, because whoever hears of a new size may change the tree.
    const auto children = GetNode().Children();
    for (const Node* child : std::vector(children.begin(), children.end())) {
        UiRect* rect = child->IsAlive() ? child->Get<UiRect>() : nullptr;
        if (!rect) continue;
        // Its layout may go by the parent's size even when its own stays the same.
        MarkLayoutDirty(*rect);
        // Goes further down only where the child's own size or pivot changes.
        rect->Refresh();
    }
}

Rect DrawnScreenRect(Node& node) {
    Rect bounds = UiRect::Of(node).ScreenRect();
    for (Node* child : node.Children()) {
        // A child without a rectangle is left out with everything below it, and testing for one
        // first keeps `Of` from adding it.
        if (!child->IsActiveSelf() || !child->Get<UiRect>()) continue;
        const Rect inner = DrawnScreenRect(*child);
        bounds = {glm::min(bounds.min, inner.min), glm::max(bounds.max, inner.max)};
    }
    return bounds;
}

}  // namespace dravelin
