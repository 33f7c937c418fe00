#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/math.h"

namespace dravelin {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory with straight alpha, top row first.
struct Picture {
    /// No larger picture is decoded: a side, and all its pixels, 16 MiB once decoded. The largest
    /// picture the game shows is a full-screen news-feed picture, kept at most 2,560 wide; the
    /// pictures of other players are held to a smaller side.
    static constexpr int kMaxSide = 4096;
    static constexpr std::int64_t kMaxPixels = std::int64_t{2560} * 1600;

    Picture() = default;
    explicit Picture(Vec2i pictureSize, Pixel fill = {})
        : size(pictureSize), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }

    Vec2i size{0};
    std::vector<Pixel> pixels;
};

/// Reads PNG or JPEG. Nothing for any other format, a file that is cut short, or one that declares
/// a side above `maxSide` (at most `Picture::kMaxSide`) or more than `Picture::kMaxPixels`, which
/// costs no decoding.
std::optional<Picture> DecodePicture(std::span<const std::byte> file,
                                     int maxSide = Picture::kMaxSide);

std::vector<std::byte> EncodePng(const Picture& picture);
std::vector<std::byte> EncodeJpeg(const Picture& picture, int quality);

/// Bilinear.
Picture Resized(const Picture& picture, Vec2i size);
/// A copy whose longer side is at most `maxSide`, in the same proportions, halved step by step so
/// that every pixel counts; the picture itself when it fits.
Picture ShrunkToFit(Picture picture, int maxSide);

}  // namespace dravelin
