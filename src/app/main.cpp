/*
 * Runs the game as a desktop program: it reads the command line into the game and window options,
 * opens the window, boots the engine and stays in the main loop until that ends. Exceptions that
 * reach main become a message on stderr and a failing exit code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/boot.h"
#include "app/size_option.h"
#include "platform/audio/audio.h"
#include "platform/system/folders.h"
#include "platform/system/screen.h"
#include "platform/window/main_loop.h"
#include "platform/window/window.h"

namespace dravelin {
namespace {

constexpr const char* kTitle = "Dravelin Football";

std::string CheckServerUrl(const std::string& url) {
    const bool fits = url.starts_with("http://") || url.starts_with("https://");
    return fits ? "" : "expected an address that begins with http:// or https://";
}

// The options are bound by reference and written during parsing, so game and window must outlive
// it. dataFolder must already hold its default, which the help text quotes.
void AddOptions(CLI::App& app, GameOptions& game, WindowOptions& window) {
    app.add_option("--server", game.serverUrl, "Play on this server instead of the built-in one")
        ->option_text("URL")
        ->check(CheckServerUrl);
    app.add_option("--data-dir", game.dataFolder,
                   fmt::format("Keep the save here (default: {})", game.dataFolder.string()))
        ->type_name("DIR");
    AddSizeOption(app, window.size);
    app.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    app.add_flag("--tv", game.television, "Behave as on a television, played with gamepads");
    app.add_flag("--debug", game.debug, "Use the debug build configuration");
    app.add_option("mode", game.arguments, "With --debug, let the game work its own menus")
        ->check(CLI::IsMember({"AutoPlay"}))
        ->option_text("AutoPlay");
    app.set_version_flag("--version", fmt::format("{} {}", kTitle, DRAVELIN_VERSION));
    app.failure_message(CLI::FailureMessage::help);
}

void Play(const GameOptions& game, const WindowOptions& windowOptions) {
    // Declared before the engine and so destroyed after it.
    Window window(windowOptions);
    Engine engine(std::random_device{}());
    // Has to follow the engine's construction, since the service belongs to it, and precede
    // BootGame, which expects the size to be set.
    Engine::Get<Screen>().size = window.PixelSize();
    window.ConnectServices();
    Audio::Get().OpenDevice();
    BootGame(game);
    RunMainLoop(window);
}

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    using namespace dravelin;
    try {
        // Menus are off by default in GameOptions, so the program has to ask for them.
        GameOptions game{.dataFolder = Folders::DefaultData(), .withMenus = true};
        WindowOptions window{.title = kTitle};
        CLI::App app(fmt::format("{}: arcade football with stick figures.", kTitle), "dravelin");
        AddOptions(app, game, window);
        // This macro returns from main by itself on a parse error, and also after --help or
        // --version, so Play is not reached then.
        CLI11_PARSE(app, argc, argv);
        Play(game, window);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dravelin: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
