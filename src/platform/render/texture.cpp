/*
 * Decodes pictures late and shares textures by name. FindTexture makes a Texture that knows only
 * its name, and the first call of Pixels, Size or Edit reads and decodes the file. The cache
 * belongs to the engine's run and holds weak pointers, so a texture lives only as long as its
 * users hold it.
 */
#include "platform/render/texture.h"

#include <map>
#include <tuple>

#include "platform/formats/log.h"
#include "platform/scene/engine.h"
#include "platform/system/files.h"

namespace dravelin {
namespace {

std::string FileOf(std::string_view name) { return "textures/" + std::string(name) + ".png"; }

struct LoadedTextures : Service {
    std::map<std::tuple<std::string, bool, bool>, std::weak_ptr<Texture>> byNameAndSampling;
};

}  // namespace

Texture::Texture(Picture picture, Sampling sampling, std::string name)
    : name_(std::move(name)), sampling_(sampling), picture_(std::move(picture)) {}

Texture::Texture(std::string name, Sampling sampling)
    : name_(std::move(name)), sampling_(sampling) {}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, Sampling sampling) {
    auto texture = std::make_shared<Texture>(std::string(), sampling);
    texture->file_ = std::move(file);
    return texture;
}

const Picture& Texture::Pixels() const {
    if (!picture_ && !file_.empty()) {
        const auto bytes = ReadFile(file_);
        picture_ = bytes ? DecodePicture(*bytes) : std::nullopt;
        if (!picture_) {
            LogWarning("Texture: {} is no longer a picture", file_.string());
            picture_ = Picture({1, 1});
        }
    }
    if (!picture_) picture_ = DecodePicture(ReadContent(FileOf(name_)));
    if (!picture_) throw ContentError(FileOf(name_), "not a picture");
    return *picture_;
}

Picture& Texture::Edit() {
    // Decodes first, so that there is a picture to hand out; if that throws, the version stays as
    // it was.
    Pixels();
    ++version_;
    return *picture_;
}

TextureRef FindTexture(std::string_view name, Sampling sampling) {
    auto& loaded = Engine::Get<LoadedTextures>().byNameAndSampling;
    // Sampling is part of the key because a texture keeps the one it was made with: one name with
    // and without repeat gives two textures.
    auto& shared = loaded[{std::string(name), sampling.repeat, sampling.mipmaps}];
    if (TextureRef texture = shared.lock()) return texture;

    if (!std::filesystem::is_regular_file(ContentPath(FileOf(name)))) return nullptr;
    auto texture = std::make_shared<Texture>(std::string(name), sampling);
    shared = texture;
    return texture;
}

TextureRef LoadTexture(std::string_view name, Sampling sampling) {
    TextureRef texture = FindTexture(name, sampling);
    if (!texture) throw ContentError(FileOf(name), "no such texture");
    return texture;
}

}  // namespace dravelin
