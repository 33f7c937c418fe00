/*
 * Reads a user's picture on first demand and keeps its path in the save.
 */
#include "data/definitions/custom_picture.h"

#include "framework/helpers/misc.h"
#include "framework/storage/storage.h"

namespace dravelin {
namespace {

std::filesystem::path StoredPath(const std::string& key) {
    return GameEngineStorage::Instance()->plist.getString(key, "");
}

}  // namespace

const TextureRef& CustomPicture::Get(const std::string& key) {
    if (dirty_) Load(key, StoredPath(key));
    return texture_;
}

void CustomPicture::Load(const std::string& key, const std::filesystem::path& path) {
    // Cleared before decoding, so that Get does not retry an unreadable file at each call.
    dirty_ = false;
    TextureRef loaded = GameEngineMisc::DecodeTextureFile(path);
    if (!loaded) return;
    texture_ = std::move(loaded);
    // Reached only after decoding, so a failed file leaves the earlier path in place.
    GameEngineStorage::Instance()->plist.setString(key, path.string());
}

void CustomPicture::Delete(const std::string& key) {
    std::error_code ignored;
    // With an error code, a failed removal does not throw.
    std::filesystem::remove(StoredPath(key), ignored);
    texture_.reset();
}

}  // namespace dravelin
