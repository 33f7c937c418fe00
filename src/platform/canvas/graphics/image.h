#pragma once

#include "platform/canvas/graphics/graphic.h"
#include "platform/canvas/layout/layout.h"

namespace dravelin {

/// Interface art is rasterised at twice the size of its SVG, whose units are canvas units.
inline constexpr float kArtPixelsPerUnit = 2;

/// A texture times a colour; without a texture, a rectangle of plain colour.
class Image : public Graphic, public LayoutSource {
public:
    enum class Fit {
        Stretch,
        /// Keeps the picture's shape, centred inside the rectangle. Nothing without a texture.
        Contain,
        /// Keeps the picture's shape, cut to fill the rectangle.
        Cover,
    };

    explicit Image(TextureRef texture = nullptr, Fit fit = Fit::Stretch)
        : texture_(std::move(texture)), fit_(fit) {}
    explicit Image(Color color) { SetColor(color); }

    const TextureRef& GetTexture() const { return texture_; }
    void SetTexture(TextureRef texture);
    void SetFit(Fit fit);
    /// The part of the texture to show, in texture coordinates.
    void SetRegion(Rect region);
    /// Borders of the art, in its units, that keep their size while the middle stretches.
    void SetSlices(Insets borders);

    /// The size of the shown art in canvas units, which is also its preferred size.
    Vec2 NaturalSize() const;
    LayoutSize Measure(CanvasAxis axis) override;
    void OnEnable() override { MarkLayoutDirty(GetRect()); }
    void OnDisable() override { MarkLayoutDirty(GetRect()); }

protected:
    void BuildMesh(CanvasMesh& mesh) override;

private:
    void AddSlices(CanvasMesh& mesh, const Rect& rect) const;
    void AddPatch(CanvasMesh& mesh, const Rect& patch, const Rect& uv, const Rect& shown) const;

    TextureRef texture_;
    Fit fit_ = Fit::Stretch;
    Rect region_ = kWholeTexture;
    Insets slices_;
};

}  // namespace dravelin
