/*
 * Builds a picture as one quad or as nine patches. BuildMesh decides where the art lies, and
 * AddPatch cuts it to the visible part and shifts the texture coordinates to match. A new texture,
 * region or slicing also marks the layout dirty, since Measure depends on them; the fit changes
 * only the mesh.
 */
#include "platform/canvas/graphics/image.h"

namespace dravelin {

void Image::SetTexture(TextureRef texture) {
    if (!Change(texture_, std::move(texture))) return;
    MarkMeshDirty();
    MarkLayoutDirty(GetRect());
}

void Image::SetFit(Fit fit) {
    if (Change(fit_, fit)) MarkMeshDirty();
}

void Image::SetRegion(Rect region) {
    if (!Change(region_, region)) return;
    MarkMeshDirty();
    MarkLayoutDirty(GetRect());
}

void Image::SetSlices(Insets borders) {
    if (!Change(slices_, borders)) return;
    MarkMeshDirty();
    MarkLayoutDirty(GetRect());
}

Vec2 Image::NaturalSize() const {
    if (!texture_) return Vec2(0);
    // The absolute value keeps the size positive for a mirrored region. Half the width of a 200 by
    // 100 texture measures 50 by 50 units.
    return Vec2(texture_->Size()) * glm::abs(region_.Size()) / kArtPixelsPerUnit;
}

LayoutSize Image::Measure(CanvasAxis axis) {
    return {.preferred = slices_ == Insets{} ? NaturalSize()[axis] : slices_.Total(axis)};
}

void Image::BuildMesh(CanvasMesh& mesh) {
    mesh.texture = texture_;
    const Rect rect = GetRect().LocalRect();
    const Vec2 natural = NaturalSize();
    const bool hasShape = natural.x > 0 && natural.y > 0;
    // Contain and Cover divide by the natural size, so they need one; Stretch can do without and
    // fills plain colour.
    if (rect.IsEmpty() || (fit_ != Fit::Stretch && !hasShape)) return;
    if (hasShape && slices_ != Insets{}) return AddSlices(mesh, rect);

    Rect picture = rect;
    if (fit_ != Fit::Stretch) {
        // Art of 50 by 50 in a 100 by 50 rectangle has ratios 2 and 1. Contain takes 1 and stays
        // 50 wide; Cover takes 2, and 25 units are cut off above and below.
        const Vec2 ratio = rect.Size() / natural;
        const float scale =
            fit_ == Fit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        picture = {rect.Center() - natural * scale * 0.5f, rect.Center() + natural * scale * 0.5f};
    }
    AddPatch(mesh, picture, region_, picture.Intersection(rect));
}

void Image::AddSlices(CanvasMesh& mesh, const Rect& rect) const {
    const Vec2 low(slices_.left, slices_.bottom), high(slices_.right, slices_.top);
    // Borders that do not fit shrink together.
    const Vec2 squeeze = rect.Size() / glm::max(low + high, rect.Size());
    const Vec2 uvPerUnit = region_.Size() / NaturalSize();
    const Vec2 cuts[] = {rect.min, rect.min + low * squeeze, rect.max - high * squeeze, rect.max};
    // These cuts ignore the squeeze, so tight borders show all their art, only smaller. Borders of
    // 30 and 30 in a width of 40 become 20 each.
    const Vec2 uvs[] = {region_.min, region_.min + low * uvPerUnit, region_.max - high * uvPerUnit,
                        region_.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AddPatch(mesh, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                     {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, rect);
        }
    }
}

void Image::AddPatch(CanvasMesh& mesh, const Rect& patch, const Rect& uv, const Rect& shown) const {
    const Rect part = patch.Intersection(shown);
    if (part.IsEmpty()) return;
    // A part that starts a quarter into the patch starts a quarter into its texture range. The
    // return above rules out a division by zero.
    const auto uvAt = [&](Vec2 p) { return uv.min + uv.Size() * (p - patch.min) / patch.Size(); };
    mesh.AddQuad(part, GetColor(), {uvAt(part.min), uvAt(part.max)});
}

}  // namespace dravelin
