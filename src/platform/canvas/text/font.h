#pragma once

#include <memory>
#include <unordered_map>

#include "platform/formats/picture.h"

namespace dravelin {

enum class FontFace { Regular, Bold, BoldItalic };

struct GlyphPicture {
    /// White, with the coverage as alpha.
    Picture picture;
    /// Its lower left corner from the pen on the baseline, in pixels.
    Vec2i offset{0};
};

/// One typeface. Its measures are shares of the font size and know nothing of pixels, so a text
/// wraps alike on every screen.
class Font {
public:
    /// Loaded on first use. Throws `ContentError` when its file is missing or broken.
    static Font& Get(FontFace face);

    explicit Font(FontFace face);
    ~Font();

    float LineHeight() const { return lineHeight_; }
    float CapHeight() const { return capHeight_; }
    /// From `character` to `next` with their kerning; `next` is 0 at the end of a line.
    float Advance(char32_t character, char32_t next = 0);
    /// `shift` moves the glyph to the right by a part of a pixel.
    GlyphPicture Rasterize(char32_t character, float pixelSize, float shift);

private:
    struct Libraries;

    std::unique_ptr<Libraries> libraries_;
    std::unordered_map<std::uint64_t, float> advances_;
    float lineHeight_ = 0;
    float capHeight_ = 0;
};

}  // namespace dravelin
