/*
 * Opens four pages of the widget gallery in turn in one game and reports how many frames a second
 * each is drawn and read back at.
 */
#include <CLI/CLI.hpp>

#include "bench.h"
#include "platform/formats/json.h"
#include "support/gallery/gallery.h"

namespace dravelin {
namespace {

/// Each picture is read back too, which a window does not need.
void DrawGallery() {
    constexpr int kPictures = 120;
    GameDriver game;
    for (const char* page : {"Hub", "Controls", "Lists", "Shelves"}) {
        Gallery::Open(game, page);
        // The page's first picture is drawn before the clock starts, which keeps its one-time
        // costs out.
        game.Screenshot();
        const Stopwatch watch;
        for (int i = 0; i < kPictures; ++i) {
            game.RunFrames();
            game.Screenshot();
        }
        Report(
            {{"bench", "menus"}, {"page", page}, {"framesPerSecond", kPictures / watch.Seconds()}});
    }
}

}  // namespace

void AddMenuBench(CLI::App& app) {
    app.add_subcommand("menus", "Draws the pages of the widget gallery")->callback(DrawGallery);
}

}  // namespace dravelin
