/*
 * Turns laid-out text into textured quads, for the canvas and for the world. Both ways lead
 * through `BuildGlyphs`, which picks the shared sheet for a face, pixel size and mipmap choice and
 * lets `AddGlyphs` fill the mesh from it. A mesh draws from a single texture, so when a sheet runs
 * full the mesh is begun anew on its replacement.
 */
#include "platform/canvas/text/text_mesh.h"

#include <bit>
#include <map>
#include <tuple>
#include <utility>

#include "platform/canvas/text/glyph_sheet.h"

namespace dravelin {
namespace {

/// Larger text is drawn enlarged.
constexpr float kMaxPixelSize = 256;
/// From this size on, a third of a pixel no longer shows in the spacing.
constexpr float kWholePixelsFrom = 40;
// World text is rasterized at this size whatever its size in the world, so texts of one face can
// share a sheet.
constexpr float kWorldPixelSize = 64;
constexpr int kMaxSheetSide = 2048;
constexpr std::size_t kMaxSheets = 96;

struct Raster {
    FontFace face;
    float pixelsPerUnit;
    bool mipmaps;
};

struct GlyphSheets : Service {
    std::map<std::tuple<FontFace, float, bool>, GlyphSheet> current;
};

/// False when the sheet runs full.
bool AddGlyphs(CanvasMesh& mesh, GlyphSheet& sheet, const TextLayout& layout, Color color,
               float pixelsPerUnit) {
    const float phases =
        layout.fontSize * pixelsPerUnit < kWholePixelsFrom ? GlyphSheet::kPhases : 1;
    // An earlier try may have stopped halfway, with quads that belong to another sheet.
    mesh.Clear();
    mesh.texture = sheet.GetTexture();
    for (const auto& [character, pen] : layout.characters) {
        // At 10.4 pixels and 3 phases this gives 31 steps: pixel 10, phase 1. Rounding down also
        // suits places left of the origin, where -1 step becomes pixel -1, phase 2.
        const float steps = std::round(pen.x * pixelsPerUnit * phases);
        const Vec2 pixel(std::floor(steps / phases), std::round(pen.y * pixelsPerUnit));
        const int phase =
            std::clamp(static_cast<int>(steps - pixel.x * phases), 0, GlyphSheet::kPhases - 1);
        const GlyphSheet::Glyph* glyph = sheet.Find(character.code, phase);
        if (!glyph) return false;
        mesh.AddQuad(
            {(pixel + glyph->box.min) / pixelsPerUnit, (pixel + glyph->box.max) / pixelsPerUnit},
            character.color ? *character.color * kWhite.WithAlpha(color.a) : color, glyph->uv);
    }
    return true;
}

/// A full sheet gives way to a larger one. A text with more different glyphs than the largest
/// holds is drawn coarser, so there is no text that cannot be drawn.
void BuildGlyphs(CanvasMesh& mesh, const TextLayout& layout, Color color, Raster raster) {
    // Quarter pixels let nearly equal sizes share a sheet: 17.3 becomes 17.25.
    const float pixelSize = std::round(layout.fontSize * raster.pixelsPerUnit * 4) / 4;
    if (layout.characters.empty() || pixelSize < 1) return mesh.Clear();

    auto& sheets = Engine::Get<GlyphSheets>().current;
    if (sheets.size() >= kMaxSheets) {
        // A count of 1 means that just the sheet itself holds its texture and no mesh draws from
        // it. Sheets in use stay, even beyond the limit.
        std::erase_if(sheets,
                      [](const auto& entry) { return entry.second.GetTexture().use_count() == 1; });
    }
    const int firstSide =
        std::clamp<int>(std::bit_ceil(static_cast<unsigned>(pixelSize * 8)), 128, 1024);
    GlyphSheet& sheet = sheets
                            .try_emplace({raster.face, pixelSize, raster.mipmaps}, raster.face,
                                         pixelSize, firstSide, raster.mipmaps)
                            .first->second;
    for (bool wasLargest = false; !AddGlyphs(mesh, sheet, layout, color, raster.pixelsPerUnit);) {
        // A largest sheet may be full of other texts' glyphs, so a fresh one of the same side is
        // tried first. The density is halved when that one runs full as well.
        if (wasLargest) {
            raster.pixelsPerUnit /= 2;
            return BuildGlyphs(mesh, layout, color, raster);
        }
        const int side = std::min(sheet.Side() * 2, kMaxSheetSide);
        sheet = GlyphSheet(raster.face, pixelSize, side, raster.mipmaps);
        wasLargest = side == kMaxSheetSide;
    }
}

}  // namespace

void BuildTextMesh(CanvasMesh& mesh, const TextLayout& layout, FontFace face, Color color,
                   float pixelsPerUnit) {
    if (layout.fontSize <= 0) return;
    // At font size 200 and 2 pixels per unit the density drops to 1.28, which makes 256 pixels.
    // The quads are divided by the same density, so the text keeps its size.
    BuildGlyphs(mesh, layout, color,
                {face, std::min(pixelsPerUnit, kMaxPixelSize / layout.fontSize), false});
}

WorldText MakeWorldText(std::string_view text, TextStyle style, Color color) {
    // Reads the wanted size and replaces it in one step: a size of 0.32 becomes 64, with 0.005
    // units to the pixel.
    const float unitsPerPixel = std::exchange(style.size, kWorldPixelSize) / kWorldPixelSize;
    style.wrap = false;
    style.minSize = 0;
    CanvasMesh flat;
    // In an empty rectangle at the origin, the alignment alone decides how the text lies around
    // that point.
    BuildGlyphs(flat, LayOutText(ParseText(text, style.colorTags), style, {}), color,
                {style.face, 1, true});

    auto mesh = std::make_shared<Mesh>();
    for (const OverlayVertex& vertex : flat.vertices) {
        mesh->vertices.push_back(
            {Vec3(vertex.position * unitsPerPixel, 0), -kForward, vertex.uv, vertex.color});
    }
    mesh->indices = std::move(flat.indices);
    return {mesh, flat.texture};
}

}  // namespace dravelin
