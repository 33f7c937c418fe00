/*
 * Rasterizes a glyph the first time it is asked for, packs it into a square texture row by row,
 * and answers later requests from a map. Places are never given back, so a null answer from `Find`
 * means that the caller has to go on with another sheet.
 */
#include "platform/canvas/text/glyph_sheet.h"

#include <utility>

namespace dravelin {

GlyphSheet::GlyphSheet(FontFace face, float pixelSize, int side, bool mipmaps)
    : face_(face),
      pixelSize_(pixelSize),
      side_(side),
      gap_(mipmaps ? 8 : 2),
      // Clear white, so that filtering gives the glyphs no dark rim.
      texture_(std::make_shared<Texture>(Picture(Vec2i(side), {255, 255, 255, 0}),
                                         Sampling{.mipmaps = mipmaps}, "glyphs")),
      cursor_(gap_) {}

const GlyphSheet::Glyph* GlyphSheet::Find(char32_t character, int phase) {
    // Unique as long as `phase` stays below `kPhases`: 'A' (65) in phase 2 gives 197, and 'B'
    // starts at 198.
    const std::uint32_t key = character * kPhases + phase;
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) return &known->second;

    const auto [picture, offset] =
        Font::Get(face_).Rasterize(character, pixelSize_, static_cast<float>(phase) / kPhases);
    if (picture.pixels.empty()) return &glyphs_[key];
    const std::optional<Vec2i> corner = Reserve(picture.size);
    if (!corner) return nullptr;

    Picture& sheet = texture_->Edit();
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            sheet.At(corner->x + x, corner->y + y) = picture.At(x, y);
        }
    }
    // A clear rim of one pixel keeps the edges smooth when the text is turned or scaled.
    const Vec2 size = Vec2(picture.size) + 2.0f;
    const Vec2 min = Vec2(offset) - 1.0f;
    // Texture coordinates run up while sheet rows run down: with a side of 256, ten rows from row
    // 2 on begin 244 from the bottom, less one for the rim.
    const Vec2 texel = Vec2(corner->x, side_ - corner->y - picture.size.y) - 1.0f;
    const auto side = static_cast<float>(side_);
    return &(glyphs_[key] = {{min, min + size}, {texel / side, (texel + size) / side}});
}

std::optional<Vec2i> GlyphSheet::Reserve(Vec2i size) {
    const Vec2i room = size + gap_;
    // A new row starts below the tallest glyph of the last one, whose height already includes the
    // gap.
    if (cursor_.x + room.x > side_) cursor_ = {gap_, cursor_.y + std::exchange(rowHeight_, 0)};
    if (cursor_.x + room.x > side_ || cursor_.y + room.y > side_) return std::nullopt;
    rowHeight_ = std::max(rowHeight_, room.y);
    return std::exchange(cursor_, cursor_ + Vec2i(room.x, 0));
}

}  // namespace dravelin
