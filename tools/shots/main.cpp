#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/size_option.h"
#include "platform/system/log.h"
#include "shots.h"

namespace dravelin {
namespace {

/// "menu" stands for "menu-options" too.
bool IsMeantBy(const Shot& shot, const std::string& name) {
    return shot.name == name || shot.name.starts_with(name + "-");
}

Shots AllShots() {
    Shots all;
    for (const auto topic : kShotTopics) std::ranges::move(topic(), std::back_inserter(all));
    return all;
}

std::string CheckName(const std::string& name) {
    const auto isMeant = [&name](const Shot& shot) { return IsMeantBy(shot, name); };
    return std::ranges::any_of(AllShots(), isMeant) ? "" : "there is no shot named " + name;
}

std::string ListOfShots() {
    std::string list = "Shots:";
    for (const Shot& shot : AllShots()) list += "\n  " + shot.name;
    return list;
}

bool Take(const Shot& shot, Vec2i size, const std::filesystem::path& folder) try {
    DriverOptions options = shot.options;
    options.screenSize = size;
    GameDriver game(options);
    const auto path = folder / (shot.name + ".png");
    SavePng(shot.take(game), path);
    fmt::print("{}\n", path.string());
    return true;
} catch (const std::exception& error) {
    fmt::print(stderr, "dravelin-shots: {}: {}\n", shot.name, error.what());
    return false;
}

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    using namespace dravelin;
    std::filesystem::path folder;
    Vec2i size = DriverOptions().screenSize;
    std::vector<std::string> names;
    CLI::App app("Walks through the game and writes pictures of it.", "dravelin-shots");
    app.add_option("--out", folder, "Where the pictures go")->type_name("DIR")->required();
    AddSizeOption(app, size);
    app.add_option("NAME", names, "Shots, or their first words (default: all)")->check(CheckName);
    app.footer(ListOfShots());
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    SetLogLevel(LogLevel::Warning);
    bool allTaken = true;
    for (const Shot& shot : AllShots()) {
        const auto means = [&shot](const std::string& name) { return IsMeantBy(shot, name); };
        if (names.empty() || std::ranges::any_of(names, means))
            allTaken &= Take(shot, size, folder);
    }
    return allTaken ? EXIT_SUCCESS : EXIT_FAILURE;
}
