/*
 * Turns PNG and JPEG files into RGBA pictures and back, and scales pictures. Decoding asks for the
 * declared size first and refuses a file by it, before SDL_image spends time and memory on the
 * pixels. Both encoders share one path, which lends the pixels to a surface without a copy and
 * gathers the output in a vector through a hand-made SDL stream. Scaling samples with colours
 * weighted by alpha, and shrinking repeats it in halves.
 */
#include "platform/formats/picture.h"

#include <cstring>
#include <limits>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/formats/picture_header.h"

namespace dravelin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

std::optional<Picture> CopyRows(const SDL_Surface& rgba) {
    Picture picture({rgba.w, rgba.h});
    for (int y = 0; y < rgba.h; ++y) {
        // SDL may pad its rows, so `pitch` can exceed four bytes a pixel. The rows of a `Picture`
        // have no gaps, hence a copy row by row.
        const auto* row =
            static_cast<const std::byte*>(rgba.pixels) + std::ptrdiff_t{y} * rgba.pitch;
        std::memcpy(&picture.At(0, y), row, rgba.w * sizeof(Pixel));
    }
    return picture;
}

// A palette or a colour key needs a surface conversion to become alpha. Any other format converts
// straight into the picture, so that a large picture is never held three times over.
std::optional<Picture> FromSurface(SDL_Surface& surface) {
    const Uint32 format = surface.format->format;
    if (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(&surface)) {
        const Surface rgba = Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        return rgba ? CopyRows(*rgba) : std::nullopt;
    }
    if (format == SDL_PIXELFORMAT_RGBA32) return CopyRows(surface);
    Picture picture({surface.w, surface.h});
    const int pitch = surface.w * static_cast<int>(sizeof(Pixel));
    if (SDL_ConvertPixels(surface.w, surface.h, format, surface.pixels, surface.pitch,
                          SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) != 0) {
        return std::nullopt;
    }
    return picture;
}

// Stands in for a stream's write function: `data1` holds the vector that `Encode` put there.
// Returning `count` reports that all the items were written.
std::size_t AppendToFile(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& file = *static_cast<std::vector<std::byte>*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::byte*>(data);
    file.insert(file.end(), bytes, bytes + size * count);
    return count;
}

/// Empty when `save` fails.
template <class Save>
std::vector<std::byte> Encode(const Picture& picture, Save save) {
    if (picture.pixels.empty()) return {};
    // The surface borrows the picture's pixels, so the picture must outlive it. The cast only
    // satisfies SDL's signature, as saving reads the pixels.
    const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.pixels.data()), picture.size.x, picture.size.y, 32,
        picture.size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    std::vector<std::byte> file;
    SDL_RWops stream{};
    stream.write = AppendToFile;
    // The output only grows at its end, so the stream answers that it cannot seek.
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.hidden.unknown.data1 = &file;
    // A failed save may have written some bytes already; they are dropped, so that a caller never
    // gets half a file.
    if (!surface || save(surface.get(), &stream) != 0) return {};
    return file;
}

/// Weighted by alpha, so that the colour of invisible pixels does not bleed into an edge.
Vec4 Premultiplied(Pixel pixel) {
    return {Vec3(pixel.r, pixel.g, pixel.b) * static_cast<float>(pixel.a), pixel.a};
}

// `at` counts from pixel centres: (0, 0) is the middle of the first pixel. Clamping it, and `high`
// with it, repeats the border pixels for samples that fall outside.
Pixel SampleBilinear(const Picture& picture, Vec2 at) {
    at = glm::clamp(at, Vec2(0), Vec2(picture.size - 1));
    const Vec2i low(at);
    const Vec2i high = glm::min(low + 1, picture.size - 1);
    const Vec2 t = at - Vec2(low);
    const auto row = [&](int y) {
        return Lerp(Premultiplied(picture.At(low.x, y)), Premultiplied(picture.At(high.x, y)), t.x);
    };
    // Halfway between opaque red and a fully transparent green, the sums are (32512.5, 0, 0,
    // 127.5). Dividing by alpha gives back pure red, with an alpha of 128 once rounded.
    const Vec4 mix = Lerp(row(low.y), row(high.y), t.y);
    // With no alpha there is no colour to recover, and the division below would be by zero.
    if (mix.a <= 0) return {};
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
    };
    return {channel(mix.r / mix.a), channel(mix.g / mix.a), channel(mix.b / mix.a), channel(mix.a)};
}

}  // namespace

std::optional<Picture> DecodePicture(std::span<const std::byte> file, int maxSide) {
    const auto header = ReadPictureHeader(file);
    // `SDL_RWFromConstMem` takes the length as an int.
    if (!header || file.size() > std::numeric_limits<int>::max()) return std::nullopt;
    // A negative `maxSide` becomes 0, which refuses any picture, instead of wrapping round to a
    // huge unsigned bound.
    const auto sideBound = static_cast<std::uint32_t>(std::clamp(maxSide, 0, Picture::kMaxSide));
    for (const auto side : {header->width, header->height}) {
        if (side == 0 || side > sideBound) return std::nullopt;
    }
    // Two sides within bounds can still be too many pixels: 4096 x 1000 just fits, 4096 x 1001
    // does not.
    if (std::int64_t{header->width} * header->height > Picture::kMaxPixels) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return std::nullopt;
    const Surface surface =
        Own(header->format == PictureFormat::Png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream));
    // The loaders leave the stream open, whether they succeed or fail.
    SDL_RWclose(stream);
    return surface ? FromSurface(*surface) : std::nullopt;
}

std::vector<std::byte> EncodePng(const Picture& picture) {
    return Encode(picture, [](SDL_Surface* surface, SDL_RWops* stream) {
        // The 0 keeps SDL_image from closing the stream, which is a local of `Encode` and has no
        // close function.
        return IMG_SavePNG_RW(surface, stream, 0);
    });
}

std::vector<std::byte> EncodeJpeg(const Picture& picture, int quality) {
    return Encode(picture, [quality](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, quality);
    });
}

// For 5000 x 3000 and a `maxSide` of 1000, the halvings give 2500 x 1500 and 1250 x 750, and the
// last step 1000 x 600. The lower bound of 1 keeps a very thin picture from losing its short side.
Picture ShrunkToFit(Picture picture, int maxSide) {
    const auto longer = [&picture] { return std::max(picture.size.x, picture.size.y); };
    if (maxSide < 1 || longer() <= maxSide) return picture;
    // Each halving takes the mean of four pixels; the last step takes what is left.
    while (longer() >= 2 * maxSide) picture = Resized(picture, glm::max(picture.size / 2, 1));
    const Vec2i fitted = glm::max(picture.size * maxSide / longer(), 1);
    return fitted == picture.size ? picture : Resized(picture, fitted);
}

Picture Resized(const Picture& picture, Vec2i size) {
    Picture resized(size);
    // An empty source has nothing to sample and gives a transparent picture of the wanted size.
    if (picture.pixels.empty()) return resized;
    const Vec2 step = Vec2(picture.size) / Vec2(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The halves convert between pixel corners and centres. Shrinking 4 pixels to 2
            // samples at 0.5 and 2.5, each midway between two source pixels.
            resized.At(x, y) = SampleBilinear(picture, (Vec2(x, y) + 0.5f) * step - 0.5f);
        }
    }
    return resized;
}

}  // namespace dravelin
