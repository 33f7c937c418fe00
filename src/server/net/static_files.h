#pragma once

#include <filesystem>
#include <string_view>

#include "server/net/http_message.h"

namespace dravelin::server {

inline constexpr std::string_view kFilesPath = "/files/";

/// The hosted file at `path`, which begins with `kFilesPath`. No path leads to any other file.
HttpResponse ServeFile(const std::filesystem::path& contentFolder, std::string_view path);

}  // namespace dravelin::server
