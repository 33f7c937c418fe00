/*
 * Turns SVG text into a raster of straight-alpha pixels and writes such rasters out as PNG files.
 * Both RasteriseSvg overloads go through Parse and Draw; they differ only in where the size comes
 * from. Draw lets librsvg paint through cairo into premultiplied 32-bit words, converts these to
 * RGBA bytes, then spreads colour into the clear pixels. Failures of librsvg arrive as a GError
 * and leave as std::runtime_error. The choice of fonts is state of the whole process, held by
 * fontconfig.
 */
#include "content/svg_rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

namespace dravelin {
namespace {

constexpr int kLargestSide = 4096;
constexpr double kCssDotsPerInch = 96;
constexpr int kAlpha = 3;

using Document = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

[[noreturn]] void Throw(GError* error) {
    // The text belongs to the GError, so it is copied before the error is freed. The error must
    // not be null.
    const std::string reason = error->message;
    g_error_free(error);
    throw std::runtime_error(reason);
}

Document Parse(std::string_view svg) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(svg.data());
    if (svg.empty()) throw std::runtime_error("the document is empty");
    Document document(rsvg_handle_new_from_data(bytes, svg.size(), &error), g_object_unref);
    if (!document) Throw(error);
    // The resolution decides how physical units become pixels: at 96 dots per inch a width of 1in
    // is 96 pixels. It has to be set before NaturalSize or Draw asks for a measure.
    rsvg_handle_set_dpi(document.get(), kCssDotsPerInch);
    return document;
}

RsvgRectangle NaturalSize(const Document& document) {
    RsvgRectangle size{};
    if (rsvg_handle_get_intrinsic_size_in_pixels(document.get(), &size.width, &size.height)) {
        return size;
    }
    // Reached when width and height give no pixel size by themselves, as with percentages. The
    // view box then supplies the size, and only its width and height are used by the caller.
    gboolean hasViewBox = false;
    rsvg_handle_get_intrinsic_dimensions(document.get(), nullptr, nullptr, nullptr, nullptr,
                                         &hasViewBox, &size);
    if (!hasViewBox) throw std::runtime_error("it needs a width and a height, or a viewBox");
    return size;
}

Raster::Pixel FromPremultipliedArgb(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Undoes the premultiplication, with half of alpha added to round to nearest. With alpha
        // 128 and a stored 64 this gives (64 * 255 + 64) / 128 = 128. The cap on the next line
        // keeps a channel larger than its alpha from wrapping round.
        const std::uint32_t value = ((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha;
        return static_cast<std::uint8_t>(std::min(value, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

// Each sweep carries the colour of the last visible pixel on over the clear ones that follow.
void BleedColours(Raster& raster) {
    constexpr std::uint8_t kFar = 255;
    // Steps to the visible pixel whose colour a pixel holds: 0 for visible ones, kFar for those
    // not reached yet.
    std::vector<std::uint8_t> distance(raster.pixels.size());
    for (std::size_t i = 0; i < distance.size(); ++i) {
        distance[i] = raster.pixels[i][kAlpha] > 0 ? 0 : kFar;
    }
    const auto carry = [&](int from, int to) {
        // Only a strictly shorter way replaces a colour, so visible pixels keep theirs. The sum is
        // an int and cannot wrap at 255, which stops the spread after 254 steps.
        if (distance[from] + 1 >= distance[to]) return;
        distance[to] = distance[from] + 1;
        // Copies the three colour channels and leaves alpha alone, so a clear pixel stays clear.
        std::copy_n(raster.pixels[from].begin(), kAlpha, raster.pixels[to].begin());
    };
    const int width = raster.width;
    const int count = width * raster.height;
    for (int i = 0; i < count; ++i) {
        if (i % width > 0) carry(i - 1, i);
        if (i >= width) carry(i - width, i);
    }
    // The first sweep reaches only rightwards and downwards, so this one runs backwards to cover
    // left and up.
    for (int i = count - 1; i >= 0; --i) {
        if (i % width < width - 1) carry(i + 1, i);
        if (i + width < count) carry(i + width, i);
    }
}

Raster Draw(const Document& document, double width, double height) {
    if (!(std::min(width, height) >= 1 && std::max(width, height) <= kLargestSide)) {
        throw std::runtime_error("each side must come to 1 to " + std::to_string(kLargestSide) +
                                 " pixels");
    }
    Raster raster{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
    // Starts as zeros, which is fully transparent, and cairo paints straight into it. It must
    // therefore outlive the surface.
    std::vector<std::uint32_t> argb(raster.width * raster.height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(argb.data()), CAIRO_FORMAT_ARGB32, raster.width,
        raster.height, raster.width * sizeof(std::uint32_t));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, std::round(width), std::round(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(document.get(), context, &viewport, &error);
    cairo_destroy(context);
    // Finishing the surface completes any pending drawing before argb is read. The cairo objects
    // are released ahead of the check for failure, since Throw does not return.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    if (!drawn) Throw(error);

    raster.pixels.resize(argb.size());
    std::ranges::transform(argb, raster.pixels.begin(), FromPremultipliedArgb);
    BleedColours(raster);
    return raster;
}

}  // namespace

void UseOnlyFontsIn(const std::filesystem::path& folder) {
    // A configuration made this way starts empty, without the system's font folders, so only the
    // files added below can be found.
    FcConfig* config = FcConfigCreate();
    for (const auto& font : std::filesystem::directory_iterator(folder)) {
        if (!FcConfigAppFontAddFile(config,
                                    reinterpret_cast<const FcChar8*>(font.path().c_str()))) {
            throw std::runtime_error("cannot load the font " + font.path().string());
        }
    }
    FcConfigSetCurrent(config);
    FcConfigDestroy(config);
}

Raster RasteriseSvg(std::string_view svg) {
    const Document document = Parse(svg);
    const RsvgRectangle size = NaturalSize(document);
    return Draw(document, size.width * kPixelsPerSvgUnit, size.height * kPixelsPerSvgUnit);
}

Raster RasteriseSvg(std::string_view svg, int width, int height) {
    // The size is taken in pixels as given, without kPixelsPerSvgUnit, and a document with neither
    // size nor view box is accepted here.
    return Draw(Parse(svg), width, height);
}

void WritePng(const std::filesystem::path& path, const Raster& raster) {
    // Made absolute first because a bare file name has an empty parent path.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, raster.width, raster.height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) throw std::runtime_error(SDL_GetError());
    // One copy is enough because rows of 32-bit pixels have no padding. The raster must hold
    // exactly width * height pixels.
    std::memcpy(surface->pixels, raster.pixels.data(),
                raster.pixels.size() * sizeof(Raster::Pixel));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

}  // namespace dravelin
