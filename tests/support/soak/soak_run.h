#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/formats/json.h"

namespace dravelin {

enum class SoakMode {
    /// The game's own automatic test mode walks the menus and plays its matches in demo mode.
    Autoplay,
    /// Seeded taps anywhere on the canvas and presses of navigation keys, Enter, Escape and the
    /// match buttons.
    RandomInput,
};

struct SoakOptions {
    SoakMode mode = SoakMode::Autoplay;
    double gameMinutes = 5;
    std::uint64_t seed = 1;
    /// Empty stands for a temporary one. Every life of the game plays on the same folder.
    std::filesystem::path dataFolder;
    /// Game time between two report lines.
    double reportSeconds = 60;
    /// Fewer finished matches than this fail the run: the walk never reached them.
    int leastMatches = 0;
};

/// How long something may stay, in seconds of game time.
struct SoakBounds {
    /// A match at the longest setting is 16 minutes of play, and a third more with extra time; its
    /// clock stands still through the intro, breaks, restarts, goals and replays, a shoot-out and
    /// the pause menu. Twice the longest play leaves room for all of those.
    double matchScene = 60 * 60;
    /// Every screen either has an automatic step that leaves it within seconds or, under random
    /// input, a back button that Escape presses.
    double screen = 10 * 60;
    /// A spinner waits for an answer from the server on this machine, which the driver awaits
    /// before every frame, or for a scene load; the longest designed wait is a time-out of 30 s.
    double spinner = 60;
};

/// Plays the game without a window for the given game time and reports a JSON line now and then
/// through `report`. Ends with the reason for the first fault it sees: a screen or spinner that
/// outstays its bound, memory that keeps growing, or a game that will not boot. Empty when the run
/// was sound.
std::string RunSoak(const SoakOptions& options, const SoakBounds& bounds,
                    const std::function<void(const Json&)>& report);

}  // namespace dravelin
