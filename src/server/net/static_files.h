#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "server/net/http_message.h"

namespace dravelin::server {

inline constexpr std::string_view kFilesPath = "/files/";

/// The hosted files of a content folder. Each is read once and its bytes are shared by every
/// answer that sends it, so that clients that read slowly hold no copies of their own; a file
/// that changes on disk is read again. From any thread.
class HostedFiles {
public:
    explicit HostedFiles(std::filesystem::path contentFolder);

    /// The hosted file at `path`, which begins with `kFilesPath`. No path leads to any other file.
    HttpResponse Serve(std::string_view path);

private:
    struct Copy {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        std::shared_ptr<const std::string> bytes;
    };

    /// Null when the file cannot be read.
    std::shared_ptr<const std::string> BytesOf(const std::filesystem::path& file);

    std::filesystem::path contentFolder_;
    std::mutex mutex_;
    /// Only files that exist, so no more than the folders hold.
    std::map<std::filesystem::path, Copy> copies_;
};

}  // namespace dravelin::server
