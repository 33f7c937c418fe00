/*
 * Works out the default data folder from the environment and holds the folder that SetData was
 * given, which Data then hands out.
 */
#include "platform/system/folders.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/formats/log.h"

namespace dravelin {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

fs::path Folders::DefaultData() {
    fs::path base = PathFromEnvironment("XDG_DATA_HOME");
    // An unset variable gives an empty path, which is not absolute, so it takes this way just as a
    // relative value does.
    if (!base.is_absolute()) base = PathFromEnvironment("HOME") / ".local" / "share";
    return base / "dravelin";
}

void Folders::SetData(const fs::path& folder) {
    // Made absolute at once, so that a later change of the working directory does not move it.
    data_ = fs::absolute(folder);
    std::error_code error;
    fs::create_directories(data_, error);
    if (error) LogWarning("Cannot create the data folder {}: {}", data_.string(), error.message());
}

const fs::path& Folders::Data() const {
    if (data_.empty()) throw std::logic_error("Folders::SetData has not been called");
    return data_;
}

}  // namespace dravelin
