/*
 * Moves pictures between textures, PNG or JPEG bytes, Base64 text and PNG files in the data
 * folder. Loading ends in DecodeTexture or, for avatars, in DecodeAvatar with its limits on size.
 * Writing as text goes through InFormat and ShrunkToFit, which encodes at ever smaller sizes until
 * the text fits. The functions that take a file name first have DataFile turn it into a path or
 * refuse it.
 */
#include <algorithm>

#include "framework/helpers/misc.h"
#include "framework/storage/crypt.h"
#include "platform/formats/log.h"
#include "platform/render/material.h"
#include "platform/system/folders.h"

namespace dravelin::GameEngineMisc {
namespace {

namespace fs = std::filesystem;

/// Nothing for a name that leads out of the data folder.
std::optional<fs::path> DataFile(std::string_view fileName) {
    // Dropping the root puts "/a.png" at "a.png" in the data folder. Normalizing folds "a/../b"
    // into "b" and leaves surplus ".." parts at the front, so looking at the first part is enough.
    const fs::path relative = fs::path(fileName).relative_path().lexically_normal();
    if (relative.empty() || relative == "." || *relative.begin() == "..") return std::nullopt;
    // System calls that take C strings would end the path at the zero character.
    if (fileName.find('\0') != fileName.npos) return std::nullopt;
    return Engine::Get<Folders>().Data() / relative;
}

Picture InFormat(Picture picture, PixelFormat format) {
    if (format == PixelFormat::RGB24) {
        // The pixels keep their four channels; RGB24 only makes them opaque.
        for (Pixel& pixel : picture.pixels) pixel.a = 255;
    }
    return picture;
}

std::string ToBase64(const Picture& picture, bool jpeg) {
    const Bytes file = EncodePicture(picture, jpeg);
    // TextureToString catches this and answers with nothing.
    if (file.empty()) throw std::runtime_error("the picture cannot be encoded");
    return GameEngineCrypt::ToBase64(AsText(file));
}

std::optional<std::string> ShrunkToFit(const Picture& picture, bool jpeg, int maxLength) {
    // The first pass uses the picture as it is, and without a limit it is also the last. Later
    // passes scale the original again and not the previous result, so losses do not add up. At one
    // tenth, 1000 x 5 becomes 100 x 1, because the 0 from the integer division is raised to 1.
    for (int tenths = 10; tenths >= 1; --tenths) {
        const bool isShrunk = tenths < 10;
        const Vec2i size = glm::max(picture.size * tenths / 10, 1);
        std::string text = ToBase64(isShrunk ? Resized(picture, size) : picture, jpeg);
        // The limit counts Base64 characters, which outnumber the bytes of the encoded file by
        // about a third.
        if (maxLength > 0 && std::ssize(text) > maxLength) {
            LogInfo("TextureToString: image to big ( {}), allowed is {}, scale down...",
                    text.size(), maxLength);
            continue;
        }
        if (isShrunk) {
            LogInfo("TextureToString: image was too big, scaled down by {}, final size: {}",
                    tenths / 10.0, text.size());
        }
        return text;
    }
    // Even a tenth of the size was too long.
    return std::nullopt;
}

}  // namespace

TextureRef DecodeTexture(std::span<const std::byte> file) {
    std::optional<Picture> picture = DecodePicture(file);
    return picture ? std::make_shared<Texture>(std::move(*picture)) : nullptr;
}

TextureRef DecodeAvatar(std::span<const std::byte> file) {
    std::optional<Picture> picture = DecodePicture(file, kMaxAvatarSide);
    if (!picture) return nullptr;
    // This ShrunkToFit takes a side length, unlike the one above, which takes a text length. A
    // picture 800 wide passes the first limit and is then reduced to the second.
    return std::make_shared<Texture>(ShrunkToFit(std::move(*picture), kKeptAvatarSide));
}

TextureRef DecodeTextureFile(const std::filesystem::path& path) {
    const auto file = ReadFile(path);
    return file ? DecodeTexture(*file) : nullptr;
}

Bytes EncodePicture(const Picture& picture, bool jpeg) {
    constexpr int kJpegQuality = 75;
    return jpeg ? EncodeJpeg(picture, kJpegQuality) : EncodePng(picture);
}

void SaveTextureToFile(const TextureRef& texture, std::string_view fileName) {
    const auto path = DataFile(fileName);
    // Writes PNG whatever extension the name has. The cast drops the result, so the caller does
    // not learn of a failed write.
    if (texture && path) static_cast<void>(ReplaceFile(*path, EncodePng(texture->Pixels())));
}

TextureRef LoadTextureFromFile(std::string_view fileName) {
    const auto path = DataFile(fileName);
    return path ? DecodeTextureFile(*path) : nullptr;
}

void RemoveTexture(std::string_view fileName) {
    std::error_code ignored;
    // With an error code passed in, a failed removal does not throw.
    if (const auto path = DataFile(fileName)) fs::remove(*path, ignored);
}

std::optional<std::string> TextureToString(const TextureRef& texture, PixelFormat format, bool jpeg,
                                           int maxLength) {
    if (!texture) return std::nullopt;
    // One failed encoding ends the whole attempt; no smaller size is tried after it.
    try {
        return ShrunkToFit(InFormat(texture->Pixels(), format), jpeg, maxLength);
    } catch (const std::exception& error) {
        LogError("GameEngineMisc: TextureToString failed with {}", error.what());
        return std::nullopt;
    }
}

TextureRef StringToTexture(std::string_view texture) {
    const auto file = GameEngineCrypt::FromBase64(texture);
    return file ? DecodeTexture(AsBytes(*file)) : nullptr;
}

TextureRef StringToAvatar(std::string_view texture) {
    const auto file = GameEngineCrypt::FromBase64(texture);
    return file ? DecodeAvatar(AsBytes(*file)) : nullptr;
}

void SpriteFromAtlasToMaterial(const TextureRef& atlas, SizedRect sprite, Material& material) {
    const Vec2 size(atlas->Size());
    material.texture = atlas;
    // Offset and scale are fractions of the atlas, which must not be null: a sprite 64 wide at x =
    // 128 in an atlas 256 wide gets offset 0.5 and scale 0.25.
    material.textureOffset = Vec2(sprite.x, sprite.y) / size;
    material.textureScale = Vec2(sprite.width, sprite.height) / size;
}

}  // namespace dravelin::GameEngineMisc
