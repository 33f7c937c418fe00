#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

/// Everything here throws `std::runtime_error` with the reason when it fails.
namespace dravelin {

/// Pixels for each unit of an SVG, so that art stays sharp in a window twice the reference size.
inline constexpr int kPixelsPerSvgUnit = 2;

struct Raster {
    /// Red, green, blue and straight alpha.
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0;
    int height = 0;
    /// Rows from the top.
    std::vector<Pixel> pixels;
};

/// Hides the machine's fonts, so that text comes out the same everywhere, whatever family it names.
/// Call it before the first drawing.
void UseOnlyFontsIn(const std::filesystem::path& folder);

/// Draws at `kPixelsPerSvgUnit` times the document's width and height, or else its view box. Clear
/// pixels beside a shape take its colour, so that filtering leaves no dark rim.
Raster RasteriseSvg(std::string_view svg);

/// Draws into the given size, fitted as the document's `preserveAspectRatio` says.
Raster RasteriseSvg(std::string_view svg, int width, int height);

void WritePng(const std::filesystem::path& path, const Raster& raster);

}  // namespace dravelin
