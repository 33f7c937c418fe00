#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/formats/picture.h"

namespace dravelin {

struct Sampling {
    bool repeat = false;
    bool mipmaps = true;
};

/// A picture for drawing. It is plain memory, so it works without a window; the renderer keeps a
/// copy on the graphics card and follows changes. Texture coordinates run from the lower left
/// (0, 0) to the upper right (1, 1).
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = {}, std::string name = {});
    /// The content file `textures/<name>.png`, decoded only when its pixels are first needed.
    Texture(std::string name, Sampling sampling);
    /// The picture file at `file`, decoded only when its pixels are first needed, so that a
    /// picture that is seldom shown holds no memory meanwhile. A file that is gone or broken by
    /// then shows as one clear pixel.
    static std::shared_ptr<Texture> FromFile(std::filesystem::path file, Sampling sampling = {});

    const std::string& Name() const { return name_; }
    Sampling GetSampling() const { return sampling_; }
    Vec2i Size() const { return Pixels().size; }
    const Picture& Pixels() const;
    /// Whatever is changed before the next drawing is shown by it.
    Picture& Edit();
    /// Grows with every `Edit`.
    std::uint32_t Version() const { return version_; }

private:
    std::string name_;
    /// Empty for a content texture or one made from pixels.
    std::filesystem::path file_;
    Sampling sampling_;
    mutable std::optional<Picture> picture_;
    std::uint32_t version_ = 1;
};

using TextureRef = std::shared_ptr<Texture>;

/// The texture built from `content/art/<name>.svg`, shared with everyone who holds it already.
/// Throws `ContentError` when there is none.
TextureRef LoadTexture(std::string_view name, Sampling sampling = {});

/// The same, but null when there is none.
TextureRef FindTexture(std::string_view name, Sampling sampling = {});

}  // namespace dravelin
