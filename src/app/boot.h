#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/embedded_server.h"

namespace dravelin {

struct GameOptions {
    std::filesystem::path dataFolder;
    /// As "https://example.org:8443"; empty for the embedded one.
    std::string serverUrl;
    bool television = false;
    /// Chooses the debug build configuration.
    bool debug = false;
    std::vector<std::string> arguments;
    /// Without them the menu scene is empty, for tests and tools that bring their own.
    bool withMenus = false;
    /// Without it and without an address the game has no server at all.
    bool embedServer = true;
    AdjustServer adjustServer;
};

/// Makes the current, fresh engine into the game: its first scene appears in the next frame. The
/// program, the tests and the tools all start here, having set the screen's size and the clock.
void BootGame(const GameOptions& options);

}  // namespace dravelin
