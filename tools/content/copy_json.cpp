// Copies a JSON file as it is, but only when it parses, so that a typo stops the build.

#include <nlohmann/json.hpp>

#include "content/tool.h"

int main(int argc, char** argv) {
    using namespace dravelin;
    if (argc != 3) return FailWithUsage("copy-json SOURCE.json OUTPUT.json");
    return RunConversion(argv[1], [argv] {
        const std::string text = ReadSource(argv[1]);
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
        WriteOutput(argv[2], text);
    });
}
