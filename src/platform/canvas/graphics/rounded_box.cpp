#include "platform/canvas/graphics/rounded_box.h"

#include <array>

namespace dravelin {
namespace {

/// `over` painted on `under`.
Color Composite(Color over, Color under) {
    const float alpha = over.a + under.a * (1 - over.a);
    return alpha > 0 ? Lerp(under, over, over.a / alpha).WithAlpha(alpha) : over;
}

/// Builds a box out of closed contours that run at some distance from its edge, from the inside
/// out, with a band of triangles between neighbours. No pixel is drawn twice.
class Contours {
public:
    /// `reach` is the greatest distance outside the edge that will be asked for.
    Contours(CanvasMesh& mesh, const Rect& rect, const BoxStyle& style, float pixelsPerUnit,
             float reach)
        : mesh_(mesh), center_(rect.Center()), half_(rect.Size() * 0.5f), slant_(style.slant) {
        half_.x = std::max(half_.x - std::abs(slant_) * half_.y, 0.0f);
        const CornerRadii& r = style.radius;
        const std::array radii{r.topRight, r.topLeft, r.bottomLeft, r.bottomRight};
        for (int corner = 0; corner < 4; ++corner) {
            const float radius = std::clamp(radii[corner], 0.0f, MaxInset());
            AddCorner(corner, radius, (radius + reach) * pixelsPerUnit);
        }
    }

    /// `distance` is positive outside the edge; `paint` gives the colour at a point.
    template <class Paint>
    void Add(float distance, const Paint& paint) {
        distance = std::max(distance, -MaxInset());
        const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
        for (const Spoke& spoke : spokes_) {
            const float radius = std::max(spoke.radius + distance, 0.0f);
            Vec2 point = spoke.side * (half_ + distance - radius) + spoke.direction * radius;
            point.x += slant_ * point.y;
            mesh_.AddVertex(center_ + point, paint(center_ + point));
        }
        if (latest_) AddBand(*latest_, first);
        latest_ = first;
    }

    /// Fills the latest contour. Cutting off ever larger corners avoids the long slivers of a fan,
    /// which are slow to draw in software.
    void Fill() {
        const std::uint32_t count = Count();
        for (std::uint32_t step = 1; step < count; step *= 2) {
            for (std::uint32_t i = 0; i + step < count; i += 2 * step) {
                const std::uint32_t last = i + 2 * step < count ? i + 2 * step : 0;
                if (last != i)
                    mesh_.AddTriangle(*latest_ + i, *latest_ + i + step, *latest_ + last);
            }
        }
    }

private:
    struct Spoke {
        /// The signs of the corner's place.
        Vec2 side;
        Vec2 direction;
        float radius;
    };

    float MaxInset() const { return std::min(half_.x, half_.y); }
    std::uint32_t Count() const { return static_cast<std::uint32_t>(spokes_.size()); }

    void AddCorner(int corner, float radius, float radiusInPixels) {
        const Vec2 side(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
        // So many chords stay within an eighth of a pixel of the arc.
        const int chords =
            std::clamp(static_cast<int>(std::ceil(1.6f * std::sqrt(radiusInPixels))), 1, 32);
        for (int i = 0; i <= chords; ++i) {
            const float angle = (corner + static_cast<float>(i) / chords) * kPi / 2;
            spokes_.push_back({side, {std::cos(angle), std::sin(angle)}, radius});
        }
    }

    void AddBand(std::uint32_t inner, std::uint32_t outer) {
        for (std::uint32_t i = 0; i < Count(); ++i) {
            const std::uint32_t next = (i + 1) % Count();
            mesh_.AddTriangle(inner + i, outer + i, outer + next);
            mesh_.AddTriangle(inner + i, outer + next, inner + next);
        }
    }

    CanvasMesh& mesh_;
    Vec2 center_;
    Vec2 half_;
    float slant_;
    std::vector<Spoke> spokes_;
    std::optional<std::uint32_t> latest_;
};

Color FillAt(const BoxStyle& style, const Rect& rect, Vec2 point) {
    const Vec2 direction = style.gradientDirection;
    const float span = std::abs(direction.x) + std::abs(direction.y);
    if (!style.fillEnd || span == 0) return style.fill;
    const float share = 0.5f + glm::dot((point - rect.Center()) / rect.Size(), direction) / span;
    return Lerp(style.fill, *style.fillEnd, Clamp01(share));
}

/// Behind an opaque box the middle is left out.
void AddShadow(CanvasMesh& mesh, const Rect& rect, const BoxStyle& style, float alpha,
               float pixelsPerUnit) {
    constexpr float kFalloff[] = {1, 0.84f, 0.5f, 0.16f, 0};
    // A soft edge hides the corners of a coarser arc.
    constexpr float kCoarseness = 0.25f;
    const float blur = std::max(style.shadowBlur, 1 / pixelsPerUnit);
    const Vec2 offset = style.shadowOffset;
    Contours contours(mesh, {rect.min + offset, rect.max + offset}, style,
                      pixelsPerUnit * (blur > 4 ? kCoarseness : 1), blur / 2);
    const auto shade = [&](float strength) {
        return [&, strength](Vec2) {
            return style.shadowColor.WithAlpha(style.shadowColor.a * alpha * strength);
        };
    };

    contours.Add(-blur / 2 - glm::length(offset) - 1, shade(1));
    if (alpha * std::min(style.fill.a, style.fillEnd.value_or(style.fill).a) < 1) contours.Fill();
    float distance = -blur / 2;
    for (float strength : kFalloff) {
        contours.Add(distance, shade(strength));
        distance += blur / (std::size(kFalloff) - 1);
    }
}

void AddBody(CanvasMesh& mesh, const Rect& rect, const BoxStyle& style, Color color,
             float pixelsPerUnit) {
    const float halfPixel = 0.5f / pixelsPerUnit;
    const bool hasBorder = style.borderWidth > 0;
    const bool hasFill = style.fill.a > 0 || (style.fillEnd && style.fillEnd->a > 0);
    if (!hasBorder && !hasFill) return;
    const auto fill = [&](Vec2 point) {
        return (hasFill ? FillAt(style, rect, point) : style.borderColor.WithAlpha(0)) * color;
    };
    const auto edge = [&](Vec2 point) {
        if (!hasBorder) return fill(point);
        return Composite(style.borderColor, FillAt(style, rect, point)) * color;
    };

    Contours contours(mesh, rect, style, pixelsPerUnit, halfPixel);
    const float border = hasBorder ? std::max(style.borderWidth, 2 * halfPixel) : 0;
    contours.Add(-border - halfPixel, fill);
    if (hasFill) contours.Fill();
    if (hasBorder) {
        contours.Add(-border + halfPixel, edge);
        contours.Add(-halfPixel, edge);
    }
    contours.Add(halfPixel, [&](Vec2 point) { return edge(point).WithAlpha(0); });
}

}  // namespace

void RoundedBox::SetStyle(const BoxStyle& style) {
    if (Change(style_, style)) MarkMeshDirty();
}

void RoundedBox::BuildMesh(CanvasMesh& mesh) {
    const Rect rect = GetRect().LocalRect();
    if (rect.IsEmpty()) return;
    if (style_.shadowColor.a > 0) AddShadow(mesh, rect, style_, GetColor().a, PixelsPerUnit());
    AddBody(mesh, rect, style_, GetColor(), PixelsPerUnit());
}

}  // namespace dravelin
