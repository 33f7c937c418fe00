#pragma once

#include <functional>
#include <vector>

#include "platform/canvas/graphics/canvas_mesh.h"
#include "platform/canvas/widget.h"

namespace dravelin {

/// Reworks a graphic's finished mesh; see mesh_effects.h.
using MeshEffect = std::function<void(CanvasMesh&)>;

/// Something drawn in a rectangle. Its mesh is kept until it is marked dirty or the rectangle or
/// the pixel density changes, and is built only for drawing. A plain `Graphic`
/// draws nothing, which makes it a hit area.
class Graphic : public Widget {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

    /// Multiplies the finished mesh, at no cost. A control shows its state with it.
    Color tint;
    Blend blend = Blend::Alpha;
    /// A pointer event goes to the nearest listener on or above the topmost graphic that catches
    /// it.
    bool catchesPointer = true;
    /// Negative insets widen the area that catches the pointer.
    Insets hitInsets;

    void AddEffect(MeshEffect effect);
    void MarkMeshDirty() { meshDirty_ = true; }

    void Draw(const Inherited& inherited, OverlayList& list) override;
    bool CatchesPointerAt(Vec2 screenPoint) const override;

protected:
    /// Fills the empty mesh for `GetRect().LocalRect()`, in the graphic's colour.
    virtual void BuildMesh(CanvasMesh& /*mesh*/) {}
    /// The density that the mesh is built for: the canvas's own on an unscaled node. It follows the
    /// node's scale in coarse steps, so that a pulse does not rebuild the mesh.
    float PixelsPerUnit() const { return pixelsPerUnit_; }

    /// For a mesh laid out on whole pixels: puts its origin on one, unless it is turned or scaled.
    bool snapsToPixels_ = false;

private:
    void UpdateMesh(float pixelsPerUnit);

    Color color_;
    std::vector<MeshEffect> effects_;
    CanvasMesh mesh_;
    Rect meshBounds_;
    Rect builtRect_;
    float pixelsPerUnit_ = 1;
    bool meshDirty_ = true;
};

}  // namespace dravelin
