/*
 * Answers a request path with a file's bytes from one of two folders, keeping what it has read in
 * a map under one lock. Serve turns the path into a file name, and BytesOf reads the disk only
 * when the file's time or size differs from the kept copy. Bytes replaced in the map live on until
 * the last answer that holds them is gone.
 */
#include "server/net/static_files.h"

#include <fstream>
#include <sstream>

#include "server/core/texts.h"

namespace dravelin::server {
namespace {

constexpr std::string_view kPicturesPrefix = "pictures/";

const char* ContentTypeOf(const std::filesystem::path& file) {
    constexpr std::pair<const char*, const char*> kTypes[] = {
        {".plist", "application/xml"}, {".json", "application/json"}, {".png", "image/png"}};
    for (const auto& [extension, type] : kTypes) {
        if (file.extension() == extension) return type;
    }
    return "application/octet-stream";
}

bool StaysInFolder(std::string_view name) {
    // Appending an absolute path would replace the folder, so a leading slash is refused, and "//"
    // too: "pictures//a" would leave "/a" once its prefix is cut off.
    return IsPlain(name, "_-./") && !name.starts_with('/') && name.find("..") == name.npos &&
           name.find("//") == name.npos;
}

}  // namespace

HostedFiles::HostedFiles(std::filesystem::path contentFolder)
    : contentFolder_(std::move(contentFolder)) {}

HttpResponse HostedFiles::Serve(std::string_view path) {
    // The prefix is cut by length, not compared: "/files/pictures/a.png" gives "pictures/a.png",
    // which becomes "textures/hosted/a.png".
    const std::string_view name = path.substr(kFilesPath.size());
    // One copy, however the name is spelled ("a/./b").
    const auto file = (name.starts_with(kPicturesPrefix) ? contentFolder_ / "textures/hosted" /
                                                               name.substr(kPicturesPrefix.size())
                                                         : contentFolder_ / "backend/files" / name)
                          .lexically_normal();
    auto bytes = StaysInFolder(name) ? BytesOf(file) : nullptr;
    if (!bytes) return ErrorResponse({BackendError::kNotFound, "No such file"});
    HttpResponse response{.contentType = ContentTypeOf(file)};
    response.sharedBody = std::move(bytes);
    return response;
}

std::shared_ptr<const std::string> HostedFiles::BytesOf(const std::filesystem::path& file) {
    std::error_code error;
    if (!is_regular_file(file, error)) return nullptr;
    const auto written = last_write_time(file, error);
    // Skipped after a failed time query, since a successful call would clear that error.
    const auto size = error ? 0 : file_size(file, error);
    if (error) return nullptr;

    // Held through the read, so simultaneous requests for a new file read it once.
    const std::lock_guard lock(mutex_);
    const auto found = copies_.find(file);
    if (found != copies_.end() && found->second.written == written && found->second.size == size) {
        return found->second.bytes;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream.is_open()) return nullptr;
    std::ostringstream read;
    read << stream.rdbuf();
    auto bytes = std::make_shared<const std::string>(std::move(read).str());
    copies_[file] = {.written = written, .size = size, .bytes = bytes};
    return bytes;
}

}  // namespace dravelin::server
