#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench.h"
#include "data/profile/game_profile.h"
#include "platform/formats/json.h"
#include "platform/render/graphics_settings.h"
#include "platform/services/answer_queue.h"
#include "support/match_watch.h"
#include "support/menu_steps.h"

namespace dravelin {
namespace {

struct Options {
    int matches = 1;
    std::uint64_t seed = 1;
    MatchSetup setup{.humans = 0};
    /// The quality level to draw at; empty plays whole matches without drawing.
    std::string render;
    int frames = 600;
    /// Through the title screen's login first, so that the title data's tuning applies.
    bool signedIn = false;
};

const std::vector<std::string> kLevels{"low", "medium", "high"};

Json Pair(const std::array<int, 3>& byTeam) { return {byTeam[1], byTeam[2]}; }

// A player reaches a match through the menus, long after the game's first requests (the app
// configuration, and the news pictures that it names) have been answered and handled. Here they
// would otherwise land in the match's first frames and be counted as its time and memory.
void LetStartUpSettle(GameDriver& driver) {
    constexpr int kStartUpFrames = 600;
    const auto isIdle = [] { return Engine::Get<AnswerQueue>().IsIdle(); };
    if (!driver.RunUntil(isIdle, kStartUpFrames)) {
        throw std::runtime_error("the game's first requests were never answered");
    }
}

// `seconds` and `matchMegabytes` are the match's own, from StartMatch to the final whistle, in the
// whole booted game with its embedded server. `megabytes` is the whole process's peak, start-ups
// and earlier matches included.
void PlayMatch(const Options& options, std::uint64_t seed) {
    DriverOptions driverOptions = options.signedIn ? WithMenus() : DriverOptions();
    driverOptions.seed = seed;
    GameDriver driver(driverOptions);
    if (options.signedIn) PassTheGate(driver);
    LetStartUpSettle(driver);
    const bool measuresMatch = ResetRecentPeak();
    const Stopwatch stopwatch;
    const Game& game = StartMatch(driver, options.setup);
    const MatchWatch watch = WatchMatch(driver, game);
    const MatchResult& result = game.pp->matchResults;

    Json figures{{"seed", seed},
                 {"finished", watch.finished},
                 {"frames", watch.frames},
                 {"seconds", stopwatch.Seconds()},
                 {"stateHash", fmt::format("{:016x}", watch.stateHash)},
                 {"score", Pair(result.score)},
                 {"shots", Pair(result.shotsOnGoal)},
                 {"passes", Pair(result.passes)},
                 {"passesCompleted", Pair(result.passesCompleted)},
                 {"corners", Pair(result.corners)},
                 {"throwIns", Pair(result.throwin)},
                 {"fouls", Pair(watch.fouls)},
                 {"freeKicks", Pair(result.freekicks)},
                 {"penalties", Pair(result.penalties)},
                 {"goalKicks", watch.goalKicks},
                 {"megabytes", PeakMegabytes()}};
    if (measuresMatch) figures["matchMegabytes"] = RecentPeakMegabytes();
    if (!watch.finished) figures["fault"] = watch.fault;
    Report(figures);
}

// Counts frames of open play only, each with its logic, its drawing and the wait for its pixels.
void DrawOpenPlay(const Options& options, std::uint64_t seed) {
    GameDriver driver({.seed = seed});
    const auto level = std::ranges::find(kLevels, options.render) - kLevels.begin();
    Engine::Get<GraphicsSettings>().SetLevel(static_cast<int>(level));
    driver.Screenshot();

    const Stopwatch loading;
    Game& game = StartMatch(driver, options.setup);
    driver.Screenshot();
    const double loadSeconds = loading.Seconds();
    SkipToKickoff(driver, game);

    int frames = 0;
    double seconds = 0;
    RenderStats most;
    while (frames < options.frames && !game.endMatch) {
        const Stopwatch frame;
        driver.RunFrames();
        if (!game.isGameRunning() || game.end) continue;
        driver.Screenshot();
        seconds += frame.Seconds();
        ++frames;
        most.triangles = std::max(most.triangles, driver.LastDrawn().triangles);
        most.drawCalls = std::max(most.drawCalls, driver.LastDrawn().drawCalls);
    }
    Report({{"seed", seed},
            {"render", options.render},
            {"frames", frames},
            {"fps", frames / seconds},
            {"triangles", most.triangles},
            {"drawCalls", most.drawCalls},
            {"loadSeconds", loadSeconds},
            {"megabytes", PeakMegabytes()}});
}

}  // namespace

void AddMatchBench(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& match = *app.add_subcommand("match", "The computer plays four-minute matches");
    match.add_option("--matches", options->matches, "How many")->check(CLI::PositiveNumber);
    match.add_option("--seed", options->seed, "Of the first; the others count up");
    match.add_option("--difficulty", options->setup.difficulty)->check(CLI::Range(0, 3));
    match.add_option("--home", options->setup.home, "A team's id");
    match.add_option("--away", options->setup.away, "A team's id");
    match.add_option("--render", options->render, "Draw open play at 1136x640 at this quality")
        ->check(CLI::IsMember(kLevels));
    match.add_option("--frames", options->frames, "How many to draw")->check(CLI::PositiveNumber);
    match.add_flag("--signed-in", options->signedIn,
                   "Log in first, so that the title data's tuning applies");
    match.callback([options] {
        const auto run = options->render.empty() ? PlayMatch : DrawOpenPlay;
        for (int i = 0; i < options->matches; ++i) run(*options, options->seed + i);
    });
}

}  // namespace dravelin
