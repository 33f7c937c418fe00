#pragma once

#include <string>

#include "platform/canvas/alignment.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"

namespace dravelin {

/// The rectangle of a node on the canvas, in canvas units with y up.
///
/// The anchors are two points of the parent's rectangle, given as shares of it. The size is the
/// distance between them plus the size delta. The pivot, a share of the own rectangle, is the
/// node's origin, and lies at the anchored position from the same share of the anchors' span.
///
/// Every change takes effect at once, on the rectangles below too. Moving the node changes the
/// anchored position, and the other way round. A move to another parent that keeps the local pose
/// keeps the anchored position.
class UiRect : public Component {
public:
    /// The node's rectangle; a new one is 100 units square and centred on its anchors.
    static UiRect& Of(Node& node);

    // Placing. Each call sets anchors, pivot and size anew.

    /// Fills the parent.
    UiRect& Stretch(Insets insets = {});
    /// Puts the rectangle's `place` on the parent's, then moves it right and up by `offset`.
    UiRect& Pin(Align place, Vec2 size, Vec2 offset = {});
    /// A bar along the whole of the parent's `Top`, `Bottom`, `Left` or `Right` edge.
    UiRect& Dock(Align edge, float thickness, Insets insets = {});
    /// Fills the part of the parent between two shares of it.
    UiRect& Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});

    // Anchors and pivot. Setting one keeps the anchored position and the size delta.

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetPivot(Vec2 pivot);

    // Position and size

    Vec2 AnchoredPosition() const;
    UiRect& SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return sizeDelta_; }
    UiRect& SetSizeDelta(Vec2 delta);
    /// The lower left corner from the lower left anchor.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
    /// The upper right corner from the upper right anchor.
    Vec2 OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (1.0f - pivot_); }
    UiRect& SetOffsets(Vec2 min, Vec2 max);
    Vec2 Size() const { return size_; }
    float Width() const { return size_.x; }
    float Height() const { return size_.y; }
    /// Keeps the anchors and the pivot's place.
    UiRect& SetSize(Vec2 size);
    UiRect& SetSize(CanvasAxis axis, float length);
    /// Anchors it to the parent's left or top edge, `start` away from it.
    void PlaceFromStart(CanvasAxis axis, float start, float length);

    // Other spaces

    UiRect* Parent() const;
    /// Around the node's origin.
    Rect LocalRect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    /// The upright bounds in screen pixels.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint, Insets insets = {}) const;

    /// After the size has changed, for whatever reason.
    Event<> onResized;

    void OnCreate() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep kept) override;

private:
    friend class LayoutQueue;

    struct Placement {
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    };

    Placement Current() const;
    UiRect& Apply(const Placement& placement);
    Rect ParentRect() const;
    Vec2 AnchorPoint(const Rect& parent) const;
    bool WasNodeMoved() const { return Vec2(GetNode().LocalPosition()) != writtenPosition_; }
    void Refresh() { Apply(Current()); }
    void RefreshChildren();

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 sizeDelta_{100};
    Vec2 size_{100};
    // Holds for as long as the node stands at `writtenPosition_`.
    Vec2 anchoredPosition_{0};
    Vec2 writtenPosition_{0};
    // Where an anchored position of zero lies in the parent's space.
    Vec2 anchorPoint_{0};
    bool queuedForLayout_ = false;
};

/// The upright bounds of a rectangle in a node's space, given that node's world matrix.
Rect BoundsOnScreen(const Rect& local, const Mat4& pose);

/// The upright bounds in screen pixels of what the node and every active child with a rectangle
/// below it draw, tags that hang out included. The node must have a rectangle.
Rect DrawnScreenRect(Node& node);

/// A new last child with a rectangle.
UiRect& AddRect(Node& parent, std::string name);

}  // namespace dravelin
