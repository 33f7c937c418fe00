#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dravelin {

using Bytes = std::vector<std::byte>;

inline std::span<const std::byte> AsBytes(std::string_view text) {
    return std::as_bytes(std::span(text));
}

inline std::string_view AsText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Nothing when the file is missing, unreadable or no regular file.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

/// Replaces the file only once the new bytes are on disk. False leaves the old file as it was.
/// Only its owner can read the new one.
/// `temporary` is where the bytes go first: by default, the path with ".tmp" added.
[[nodiscard]] bool ReplaceFile(const std::filesystem::path& path, std::span<const std::byte> data,
                               std::filesystem::path temporary = {});

/// A shipped file is missing or broken. That is a fault of the build, so it ends the program.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view reason)
        : std::runtime_error(std::string(file) + ": " + std::string(reason)) {}
};

/// Where the content build put `name`, as "fonts/regular.ttf": content/ beside the program's
/// folder.
std::filesystem::path ContentPath(std::string_view name);

/// Throws `ContentError` when it cannot be read.
Bytes ReadContent(std::string_view name);

}  // namespace dravelin
