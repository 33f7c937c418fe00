/*
 * Turns the text after `--size` into a `Vec2i` while the command line is parsed, and writes it
 * through a reference that must stay valid until then.
 */
#include "app/size_option.h"

#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace dravelin {
namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;

Vec2i ParseSize(const std::string& text) {
    std::istringstream stream(text);
    Vec2i size;
    char between = 0;
    // Reading the height must run into the end of the text: `640x480` passes, `640x480p` does not.
    if (!(stream >> size.x >> between >> size.y) || between != 'x' || !stream.eof() ||
        size != glm::clamp(size, kSmallestSide, kLargestSide)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
    }
    return size;
}

}  // namespace

void AddSizeOption(CLI::App& app, Vec2i& size) {
    app.add_option_function<std::string>(
           "--size", [&size](const std::string& text) { size = ParseSize(text); },
           fmt::format("The size of the picture (default: {}x{})", size.x, size.y))
        ->type_name("WxH");
}

}  // namespace dravelin
