/*
 * Reads and writes whole files as raw bytes, and turns a tool's outcome into an exit code: 0 for
 * success, 1 for a failed conversion, 2 for a wrong call.
 */
#include "content/tool.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

namespace dravelin {

std::string ReadSource(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteOutput(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes what is still buffered, so the check below also catches a write that fails
    // only at the end.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

int RunConversion(const std::filesystem::path& source, const std::function<void()>& convert) {
    try {
        convert();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << source.string() << ": error: " << error.what() << '\n';
        return 1;
    }
}

int FailWithUsage(std::string_view usage) {
    std::cerr << "Usage: " << usage << '\n';
    return 2;
}

}  // namespace dravelin
