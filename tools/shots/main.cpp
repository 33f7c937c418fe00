#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/size_option.h"
#include "platform/formats/log.h"
#include "shots.h"
#include "support/text_check.h"
#include "ui/theme/palette.h"

namespace dravelin {
namespace {

/// Stands for every shot of the menus, from the splash to the last dialog.
constexpr std::string_view kMenus = "menus";
/// The sheet's columns, and the share of a picture's size that each cell has.
constexpr int kSheetColumns = 6;
constexpr float kSheetScale = 1.0f / 3;

/// "menu" stands for "menu-options" too.
bool IsMeantBy(const Shot& shot, const std::string& name) {
    if (name == kMenus) return shot.options.game.withMenus;
    return shot.name == name || shot.name.starts_with(name + "-");
}

Shots AllShots() {
    Shots all;
    for (const auto topic : kShotTopics) std::ranges::move(topic(), std::back_inserter(all));
    return all;
}

std::string CheckName(const std::string& name) {
    if (name == kMenus) return "";
    const auto isMeant = [&name](const Shot& shot) { return IsMeantBy(shot, name); };
    return std::ranges::any_of(AllShots(), isMeant) ? "" : "there is no shot named " + name;
}

std::string ListOfShots() {
    std::string list = fmt::format("Shots ({} takes all that boot into the menus):", kMenus);
    for (const Shot& shot : AllShots()) list += "\n  " + shot.name;
    return list;
}

/// Tells of every text that the screen shows too small in pixels, cut or upside down; whether there
/// was none.
bool CheckTexts(const Shot& shot) {
    const std::vector<TextFault> faults = FindTextFaults(theme::kSmallestText);
    for (const TextFault& fault : faults) fmt::print("{}: {}\n", shot.name, Describe(fault));
    return faults.empty();
}

/// Answers the picture, or nothing when the shot could not be taken. With `textsRead` it checks the
/// texts too, and clears it when one does not read.
std::optional<Picture> Take(const Shot& shot, Vec2i size, const std::filesystem::path& folder,
                            bool* textsRead) try {
    DriverOptions options = shot.options;
    options.screenSize = size;
    GameDriver game(options);
    const auto path = folder / (shot.name + ".png");
    Picture picture = shot.take(game);
    SavePng(picture, path);
    fmt::print("{}\n", path.string());
    if (textsRead && !CheckTexts(shot)) *textsRead = false;
    return picture;
} catch (const std::exception& error) {
    fmt::print(stderr, "dravelin-shots: {}: {}\n", shot.name, error.what());
    return std::nullopt;
}

/// Every picture of the run in one file, in the order of the list, row by row.
void SaveSheet(const std::vector<Picture>& pictures, const std::filesystem::path& folder) {
    if (pictures.empty()) return;
    const auto path = folder / "sheet.png";
    SavePng(ContactSheet(pictures, kSheetColumns, kSheetScale), path);
    fmt::print("{}\n", path.string());
}

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    using namespace dravelin;
    std::filesystem::path folder;
    Vec2i size = DriverOptions().screenSize;
    std::vector<std::string> names;
    bool sheet = false;
    bool checkTexts = false;
    CLI::App app("Walks through the game and writes pictures of it.", "dravelin-shots");
    app.add_option("--out", folder, "Where the pictures go")->type_name("DIR")->required();
    AddSizeOption(app, size);
    app.add_flag("--sheet", sheet, "Also writes sheet.png, with all the pictures of the run");
    app.add_flag("--check-text", checkTexts,
                 "Fails for texts that are cut, upside down, or drawn smaller than the theme's "
                 "least size draws on a screen of the reference size");
    app.add_option("NAME", names, "Shots, or their first words (default: all)")->check(CheckName);
    app.footer(ListOfShots());
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    SetLogLevel(LogLevel::Warning);
    bool allTaken = true;
    bool textsRead = true;
    std::vector<Picture> taken;
    for (const Shot& shot : AllShots()) {
        const auto means = [&shot](const std::string& name) { return IsMeantBy(shot, name); };
        if (!names.empty() && !std::ranges::any_of(names, means)) continue;
        std::optional<Picture> picture =
            Take(shot, size, folder, checkTexts ? &textsRead : nullptr);
        allTaken &= picture.has_value();
        if (picture && sheet) taken.push_back(std::move(*picture));
    }
    try {
        SaveSheet(taken, folder);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dravelin-shots: {}\n", error.what());
        allTaken = false;
    }
    return allTaken && textsRead ? EXIT_SUCCESS : EXIT_FAILURE;
}
