#pragma once

#include "platform/canvas/widget.h"

/// Layout runs in `Phase::Layout` and before drawing, only where something has changed: first all
/// widths from the top down, then all heights, so that a height may depend on a width.
namespace dravelin {

/// What a rectangle asks for along one axis.
struct LayoutSize {
    static constexpr float kUnset = -1;

    float min = kUnset;
    float preferred = kUnset;
    /// Its weight when the space beyond all preferred sizes is shared out.
    float flexible = kUnset;

    bool operator==(const LayoutSize&) const = default;
};

/// A component that has wishes for its node's size.
class LayoutSource {
public:
    /// Each value comes from the highest source on the node that sets it.
    enum class Rank { Content, Group, Explicit };

    virtual LayoutSize Measure(CanvasAxis axis) = 0;
    virtual Rank LayoutRank() const { return Rank::Content; }

protected:
    ~LayoutSource() = default;
};

/// A widget that sizes its own rectangle. It acts before a layout group on the same node, and a
/// group above leaves that axis to it.
class SelfSizer : public Widget {
public:
    virtual bool SizesAlong(CanvasAxis axis) const = 0;
    /// Called only for an axis that it sizes.
    virtual void ApplySize(CanvasAxis axis) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

/// The wishes of the node's enabled sources. No value is unset, and preferred is at least min.
LayoutSize MeasureLayout(const UiRect& rect, CanvasAxis axis);

/// Has the layouts that depend on this rectangle run again before the next picture.
void MarkLayoutDirty(UiRect& rect);

/// Runs the layouts that are due, now.
void UpdateLayouts();

/// Runs every layout on and below this rectangle now, due or not, also while it is inactive.
void RebuildLayout(UiRect& rect);

}  // namespace dravelin
