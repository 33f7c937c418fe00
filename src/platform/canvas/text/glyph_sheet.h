#pragma once

#include <unordered_map>

#include "platform/canvas/text/font.h"
#include "platform/render/texture.h"

namespace dravelin {

/// A texture that gathers the glyphs of one face at one pixel size as they are asked for. Glyphs
/// never move and never leave, so a mesh stays right for as long as it holds the texture, also when
/// its sheet has been replaced by a fresh one.
class GlyphSheet {
public:
    /// Small glyphs come in this many versions, each a part of a pixel further right.
    static constexpr int kPhases = 3;

    struct Glyph {
        /// Pixels from the pen.
        Rect box;
        Rect uv;
    };

    /// A sheet with mipmaps leaves wider gaps.
    GlyphSheet(FontFace face, float pixelSize, int side, bool mipmaps);

    /// Null when it is new and there is no room for it.
    const Glyph* Find(char32_t character, int phase);

    const TextureRef& GetTexture() const { return texture_; }
    int Side() const { return side_; }

private:
    std::optional<Vec2i> Reserve(Vec2i size);

    FontFace face_;
    float pixelSize_;
    int side_;
    int gap_;
    TextureRef texture_;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    // The next free place in the current row, from the upper left.
    Vec2i cursor_;
    int rowHeight_ = 0;
};

}  // namespace dravelin
