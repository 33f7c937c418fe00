#pragma once

#include <filesystem>

#include "data/content/game_content.h"
#include "platform/system/files.h"

namespace dravelin {

/// Reads teams/ and definitions/ below `folder`; docs/world.md describes the files. No picture is
/// decoded. Throws a `ContentError` that names the file and the record for anything unsound: an
/// unknown member, a value out of range, a missing picture, a dangling or duplicate id.
GameContent LoadGameContent(const std::filesystem::path& folder = ContentPath(""));

}  // namespace dravelin
