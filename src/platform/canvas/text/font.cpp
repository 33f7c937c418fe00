/*
 * Loads typefaces and answers two kinds of question about them. Advances come from HarfBuzz in
 * font units, are turned into shares of the font size and are cached per pair of characters.
 * Pictures come from FreeType at a given pixel size and are made anew on each call. Both libraries
 * read the same file bytes, which each font keeps in memory.
 */
#include "platform/canvas/text/font.h"

#include <array>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "platform/scene/engine.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

// Indexed by `FontFace`, so the order must match that enum.
constexpr std::array kFontFiles{"fonts/regular.ttf", "fonts/bold.ttf", "fonts/bold_italic.ttf"};
/// FreeType counts in 64ths of a pixel.
constexpr float kSubpixels = 64;

struct Fonts : Service {
    std::array<std::unique_ptr<Font>, kFontFiles.size()> loaded;
};

// The release function is part of the deleter's type, so the pointer does not have to store it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

constexpr hb_feature_t FeatureOff(hb_tag_t tag) {
    return {tag, 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

}  // namespace

/// FreeType draws the glyphs. The fonts keep their kerning in a table that only HarfBuzz reads.
struct Font::Libraries {
    explicit Libraries(std::string_view name) : file(ReadContent(name)) {
        FT_Library newLibrary = nullptr;
        if (FT_Init_FreeType(&newLibrary)) throw ContentError(name, "FreeType did not start");
        library.reset(newLibrary);
        FT_Face newFace = nullptr;
        if (FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(file.data()),
                               static_cast<FT_Long>(file.size()), 0, &newFace)) {
            throw ContentError(name, "not a font");
        }
        face.reset(newFace);

        // The blob refers to the file's bytes without copying them. The blob and the face may go
        // at the end of the constructor, because the HarfBuzz font holds its own references.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
            AsText(file).data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
        shaper.reset(hb_font_create(shapingFace.get()));
    }

    /// In the font's own units.
    int Advance(char32_t character, char32_t next) const {
        // A ligature would merge the pair into one glyph, and the first advance would then cover
        // both characters.
        const hb_feature_t noLigatures[] = {FeatureOff(HB_TAG('l', 'i', 'g', 'a')),
                                            FeatureOff(HB_TAG('c', 'l', 'i', 'g'))};
        const std::uint32_t pair[] = {character, next};
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), pair, next ? 2 : 1, 0, -1);
        // Clearing the buffer also resets its direction, so it is set for each call. It comes
        // before the guess, which fills in only what is still unset.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(shaper.get(), buffer.get(), noLigatures, std::size(noLigatures));
        unsigned count = 0;
        const hb_glyph_position_t* glyphs = hb_buffer_get_glyph_positions(buffer.get(), &count);
        // Kerning between the two is part of the first glyph's advance, so the second glyph serves
        // only as context.
        return count > 0 ? glyphs[0].x_advance : 0;
    }

    float ToShare(long fontUnits) const {
        return static_cast<float>(fontUnits) / face->units_per_EM;
    }

    // Members are destroyed from the last to the first, and this order relies on it: the face goes
    // before its library, and both go before the bytes they read.
    Bytes file;
    FT_F26Dot6 size = 0;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
};

Font& Font::Get(FontFace face) {
    auto& font = Engine::Get<Fonts>().loaded.at(static_cast<std::size_t>(face));
    if (!font) font = std::make_unique<Font>(face);
    return *font;
}

Font::Font(FontFace face)
    : libraries_(std::make_unique<Libraries>(kFontFiles.at(static_cast<std::size_t>(face)))) {
    const FT_Face loaded = libraries_->face.get();
    lineHeight_ = libraries_->ToShare(loaded->height);
    // Unscaled loading gives the metrics in font units, as `ToShare` expects. The top of the H
    // above the baseline serves as the height of capitals.
    FT_Load_Char(loaded, 'H', FT_LOAD_NO_SCALE);
    capHeight_ = libraries_->ToShare(loaded->glyph->metrics.horiBearingY);
}

// Defined here because `Libraries` is complete only in this file, and the `unique_ptr` needs that
// to delete it.
Font::~Font() = default;

float Font::Advance(char32_t character, char32_t next) {
    // Packs both characters into one key, the first in the upper 32 bits, so that each order of a
    // pair has its own entry.
    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) entry->second = libraries_->ToShare(libraries_->Advance(character, next));
    return entry->second;
}

GlyphPicture Font::Rasterize(char32_t character, float pixelSize, float shift) {
    const FT_Face face = libraries_->face.get();
    // 12.5 pixels become 800. The resolution of 0 passed below means 72 dpi, where a point is a
    // pixel.
    const FT_F26Dot6 size = std::lround(pixelSize * kSubpixels);
    // Setting a size throws away what the hinter has worked out for it.
    if (std::exchange(libraries_->size, size) != size) FT_Set_Char_Size(face, 0, size, 0, 0);
    // Light hinting puts level strokes on pixel rows and leaves the widths alone.
    if (FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) return {};
    const FT_GlyphSlot slot = face->glyph;
    // The outline is moved before it is rendered, so the shift shows in the coverage: 0.25 becomes
    // 16 subpixels.
    FT_Outline_Translate(&slot->outline, std::lround(shift * kSubpixels), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return {};

    const Vec2i extent(slot->bitmap.width, slot->bitmap.rows);
    // FreeType gives the top edge above the baseline, so the height is taken off to reach the
    // lower one: a top of 9 with 12 rows gives -3.
    GlyphPicture glyph{Picture(extent), {slot->bitmap_left, slot->bitmap_top - extent.y}};
    for (int y = 0; y < extent.y; ++y) {
        for (int x = 0; x < extent.x; ++x) {
            // Rows lie `pitch` bytes apart, which need not equal the width.
            glyph.picture.At(x, y) = {255, 255, 255,
                                      slot->bitmap.buffer[y * slot->bitmap.pitch + x]};
        }
    }
    return glyph;
}

}  // namespace dravelin
