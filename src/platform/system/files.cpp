/*
 * Reads whole files into memory and replaces files by way of a temporary one. ReplaceFile writes
 * and syncs the temporary, renames it over the target and then syncs the folder; in that order a
 * crash leaves either the old bytes or the new under the real name. ReadContent finds shipped
 * files from the place of the running program.
 */
#include "platform/system/files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace dravelin {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::span<const std::byte> data) {
    while (!data.empty()) {
        const ssize_t written = ::write(file, data.data(), data.size());
        // A signal can interrupt the call before a byte is written. That is no failure, so the
        // same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        // The system may take fewer bytes than offered: if it takes 60 of 100, the last 40 go
        // round again.
        data = data.subspan(written);
    }
    return true;
}

bool WriteToDisk(const fs::path& path, std::span<const std::byte> data) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    const bool written = WriteAll(file, data) && ::fsync(file) == 0;
    // The close stands first in the condition, so that it also happens after a failed write.
    return ::close(file) == 0 && written;
}

// A rename survives a power cut only once its folder is on disk too.
void FlushFolderOf(const fs::path& path) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::fsync(file);
    ::close(file);
}

}  // namespace

std::optional<Bytes> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;

    Bytes bytes(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!file) return std::nullopt;
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::span<const std::byte> data, fs::path temporary) {
    if (temporary.empty()) temporary = path.string() + ".tmp";
    // A rename works only within one file system, so a `temporary` on another one makes this fail.
    if (!WriteToDisk(temporary, data) || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    FlushFolderOf(path);
    return true;
}

fs::path ContentPath(std::string_view name) {
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
    return folder / name;
}

Bytes ReadContent(std::string_view name) {
    auto bytes = ReadFile(ContentPath(name));
    if (!bytes) throw ContentError(ContentPath(name).string(), "cannot be read");
    return std::move(*bytes);
}

}  // namespace dravelin
