#pragma once

#include <filesystem>
#include <string>

#include "platform/render/texture.h"

namespace dravelin {

/// A picture that the user put in place of a built-in one. It is a file whose path the save holds
/// under `key`, and it is read when it is first needed.
class CustomPicture {
public:
    /// Null while there is none, or it has not been read yet.
    const TextureRef& Loaded() const { return texture_; }
    /// Null when there is none.
    const TextureRef& Get(const std::string& key);
    /// Takes the file and remembers its path. One that cannot be read changes nothing.
    void Load(const std::string& key, const std::filesystem::path& path);
    /// Deletes the file; the key stays.
    void Delete(const std::string& key);

private:
    TextureRef texture_;
    bool dirty_ = true;
};

}  // namespace dravelin
