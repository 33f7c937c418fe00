#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace dravelin {

/// Throws when the file cannot be read.
std::string ReadSource(const std::filesystem::path& path);

/// Makes the folders on the way. Throws when the file cannot be written.
void WriteOutput(const std::filesystem::path& path, std::string_view bytes);

/// Runs a tool's work on one source and gives its exit code. Whatever `convert` throws is printed
/// after the source's name.
int RunConversion(const std::filesystem::path& source, const std::function<void()>& convert);

/// Prints how to call the tool and gives its exit code.
int FailWithUsage(std::string_view usage);

}  // namespace dravelin
