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
    return IsPlain(name, "_-./") && !name.starts_with('/') && name.find("..") == name.npos &&
           name.find("//") == name.npos;
}

}  // namespace

HttpResponse ServeFile(const std::filesystem::path& contentFolder, std::string_view path) {
    const std::string_view name = path.substr(kFilesPath.size());
    const auto file = name.starts_with(kPicturesPrefix)
                          ? contentFolder / "textures/hosted" / name.substr(kPicturesPrefix.size())
                          : contentFolder / "backend/files" / name;
    std::error_code error;
    std::ifstream stream;
    if (StaysInFolder(name) && is_regular_file(file, error)) stream.open(file, std::ios::binary);
    if (!stream.is_open()) return ErrorResponse({BackendError::kNotFound, "No such file"});

    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return {std::move(bytes).str(), ContentTypeOf(file)};
}

}  // namespace dravelin::server
