#pragma once

#include <string>

#include "platform/canvas/widget.h"

namespace dravelin {

/// The root of a piece of interface. Its rectangle covers the screen, scaled so that the reference
/// area just fits; a wider or taller screen gives it more units along that side. The world position
/// of a node on it is in screen pixels.
///
/// Parents are drawn before their children, and those in their order. Canvases do not nest.
class Canvas : public Widget {
public:
    static constexpr int kOrder = -100;
    static inline const Vec2 kReferenceSize{1136, 640};

    explicit Canvas(int order = 0) : sortOrder(order) {}

    /// A canvas on a new node, which has its size at once, also inside a `Build`.
    static Canvas& Create(std::string name, int sortOrder = 0, Node* parent = nullptr);

    /// Pixels to a unit, on every canvas.
    static float PixelsPerUnit();
    /// Pixels to a unit of a text's least size: those of a screen of the reference size, so that a
    /// screen narrower than the reference shape, where a unit is smaller, still draws small text
    /// as large. Only a screen smaller than the reference both ways draws it smaller, in step with
    /// the side that comes nearer.
    static float ReadingPixelsPerUnit();
    /// How much a text's least size grows here to keep its reading pixels: 1 on a screen of the
    /// reference shape or wider, more on a narrower one (about 1.18 at 4:3).
    static float TextScale();

    /// Follows a change of the screen's size. Every frame does so.
    void FitToScreen();

    /// A higher one lies on top.
    int sortOrder;

    void OnCreate() override;
    void OnEnable() override { FitToScreen(); }

private:
    Vec2i screenSize_{0};
};

/// Appends every canvas as it stands. The renderer's `Overlay` calls this by itself.
void DrawCanvases(OverlayList& list);

/// The topmost node that catches a pointer at that screen point.
Node* HitTestCanvases(Vec2 screenPoint);

}  // namespace dravelin
