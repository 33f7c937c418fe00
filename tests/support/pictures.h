#pragma once

#include <filesystem>
#include <span>

#include "platform/formats/picture.h"

namespace dravelin {

/// Pictures of one size in a grid, each `scale` times as large. With as many columns as pictures it
/// is a strip.
Picture ContactSheet(std::span<const Picture> pictures, int columns, float scale = 0.5f);

/// The part within `area`, which is in screen pixels from the lower left corner.
Picture Cropped(const Picture& picture, Rect area);

/// Creates the folder when it is missing. Throws when the file cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& path);

}  // namespace dravelin
