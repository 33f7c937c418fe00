#include "support/soak/soak_run.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <random>
#include <set>
#include <vector>

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime gives the bytes it has handed out and not got back; not every
// compiler ships the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "match/rules/game.h"
#include "match/rules/global.h"
#include "match/stadium_scene.h"
#include "platform/formats/log.h"
#include "platform/scene/scene_loader.h"
#include "platform/system/screen.h"
#include "support/game_driver.h"
#include "support/soak/memory_trend.h"
#include "ui/dialog/dialog.h"
#include "ui/menu/game_engine_menu.h"
#include "ui/menu/game_engine_menu_manager.h"

namespace dravelin {
namespace {

using WallClock = std::chrono::steady_clock;

/// The share of the run whose memory counts as warm-up: every screen has been seen and a match
/// played by then, so the caches of textures, teams and sounds are full.
constexpr double kWarmUpShare = 0.25;
/// Memory is sampled once a game second. A sample every frame would keep 16 MB of samples over
/// ten hours, which the run would then count as the game's growth.
constexpr long kFramesPerMemorySample = 60;

/// Random input: on average one action in this many frames, a few a second as a restless player.
constexpr int kFramesPerAction = 20;
/// A key is held for up to this many frames, so that a run key moves a figure some way.
constexpr int kLongestPressFrames = 40;
/// Taps win over keys in this many of 100 actions.
constexpr int kTapPercent = 50;

/// Navigation, Enter and Escape; then the match's run, pass, shoot, sprint, trick, replay and
/// pause keys.
constexpr std::array kRandomKeys{Key::Left,   Key::Right, Key::Up, Key::Down, Key::Enter,
                                 Key::Escape, Key::J,     Key::K,  Key::L,    Key::Space,
                                 Key::F,      Key::Tab,   Key::P};

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

/// What the allocator has handed out and not got back: unlike resident memory, this does not
/// count freed memory that the allocator keeps. Large blocks are mapped on their own and counted
/// apart from the arenas. The address sanitizer brings an allocator of its own, which keeps its
/// own count.
double HeapMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    const auto bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    const auto bytes = info.uordblks + info.hblkhd;
#endif
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

/// The memory whose trend tells a leak. Resident memory, as the player's device sees it; but the
/// address sanitizer holds freed blocks back in a quarantine of a few hundred megabytes before
/// it reuses them, so that resident memory climbs through a whole short run. There the heap in use
/// is followed instead.
double TrendMegabytes() {
#if defined(__SANITIZE_ADDRESS__)
    return HeapMegabytes();
#else
    return ResidentMegabytes();
#endif
}

/// What the player looks at: the top menu, or the scene when no menu is up.
std::string ScreenName() {
    const std::string& scene = Engine::Get<SceneLoader>().CurrentScene();
    const GameEngineMenuManager* menus = GameEngineMenuManager::menuManager();
    if (!menus || !menus->CurrentMenu) return scene.empty() ? "(no scene)" : scene;
    std::string name = menus->CurrentMenu->GetNode().name;
    if (const auto* dialog = dynamic_cast<const Dialog*>(menus->CurrentMenu.Get())) {
        name += " " + dialog->labelHeader->GetText();
    }
    return name;
}

DriverOptions DriverFor(const SoakOptions& options) {
    DriverOptions driver;
    driver.seed = options.seed;
    driver.game.withMenus = true;
    driver.game.dataFolder = options.dataFolder;
    if (options.mode == SoakMode::Autoplay) {
        driver.game.debug = true;
        driver.game.arguments = {"AutoPlay"};
    }
    return driver;
}

class Soak {
public:
    Soak(const SoakOptions& options, const SoakBounds& bounds,
         const std::function<void(const Json&)>& report)
        : options_(options),
          bounds_(bounds),
          report_(report),
          endFrame_(static_cast<long>(options.gameMinutes * 60 / kFrameSeconds)),
          memory_(options.gameMinutes * 60 * kWarmUpShare),
          input_(options.seed),
          driver_(DriverFor(options)) {}

    std::string Run() {
        for (; frame_ < endFrame_ && fault_.empty(); ++frame_) {
            if (options_.mode == SoakMode::RandomInput) Act();
            driver_.RunFrames();
            if (Engine::Current().IsQuitRequested()) StartAgain();
            Observe();
            if (frame_ % FramesPerReport() == 0) Report();
        }
        if (fault_.empty()) fault_ = memory_.Growth().value_or("");
        if (fault_.empty() && matchesFinished_ < options_.leastMatches) {
            fault_ = fmt::format("only {} of at least {} matches were finished", matchesFinished_,
                                 options_.leastMatches);
        }
        Report();
        return fault_;
    }

private:
    long FramesPerReport() const {
        return std::max(1L, static_cast<long>(options_.reportSeconds / kFrameSeconds));
    }
    double GameSeconds() const { return static_cast<double>(frame_) * kFrameSeconds; }
    double Seconds(long frames) const { return static_cast<double>(frames) * kFrameSeconds; }

    // Random input

    void Act() {
        ReleaseKeys();
        if (Draw(0, kFramesPerAction - 1) != 0) return;
        if (Draw(0, 99) < kTapPercent) return Tap();
        const Key key = kRandomKeys[Draw<std::size_t>(0, kRandomKeys.size() - 1)];
        if (std::ranges::count(held_, key, &Held::key) > 0) return;
        driver_.KeyDown(key);
        held_.push_back({key, frame_ + Draw(1, kLongestPressFrames)});
    }

    void Tap() {
        const Vec2i size = Engine::Get<Screen>().size;
        const Vec2 point{static_cast<float>(Draw(0, size.x - 1)) + 0.5f,
                         static_cast<float>(Draw(0, size.y - 1)) + 0.5f};
        driver_.FingerDown(point);
        driver_.FingerUp(point);
    }

    void ReleaseKeys() {
        std::erase_if(held_, [this](const Held& held) {
            if (held.until > frame_) return false;
            driver_.KeyUp(held.key);
            return true;
        });
    }

    template <class Integer>
    Integer Draw(Integer low, Integer high) {
        return std::uniform_int_distribution<Integer>(low, high)(input_);
    }

    /// A quit that the input asked for ends this life of the game; the next plays on.
    void StartAgain() {
        ++lives_;
        held_.clear();
        LogInfo("Soak: the game quit; life {} begins", lives_ + 1);
        driver_.Restart();
        shown_.clear();
        spinnerSince_ = -1;
    }

    // Watching

    void Observe() {
        WatchMatch();
        WatchScreen();
        WatchSpinner();
        if (frame_ % kFramesPerMemorySample == 0) memory_.Add(GameSeconds(), TrendMegabytes());
    }

    void WatchScreen() {
        const std::string& scene = Engine::Get<SceneLoader>().CurrentScene();
        std::string screen = ScreenName();
        if (screen != shown_) {
            LogInfo("Soak: {} shows {}", scene, screen);
            shown_ = std::move(screen);
            shownSince_ = frame_;
            seen_.insert(shown_);
        }
        const bool inMatch = static_cast<bool>(match_);
        if (inMatch && Seconds(frame_ - matchSince_) > bounds_.matchScene) {
            Fail(fmt::format("the match has gone on for more than {:.0f} s", bounds_.matchScene));
        } else if (!inMatch && Seconds(frame_ - shownSince_) > bounds_.screen) {
            Fail(fmt::format("{} has been shown for more than {:.0f} s", shown_, bounds_.screen));
        }
    }

    void WatchSpinner() {
        if (!GameEngineMenu::IsAnySpinnerActive()) {
            spinnerSince_ = -1;
            return;
        }
        if (spinnerSince_ < 0) spinnerSince_ = frame_;
        if (Seconds(frame_ - spinnerSince_) > bounds_.spinner) {
            Fail(fmt::format("a spinner over {} has turned for more than {:.0f} s", shown_,
                             bounds_.spinner));
        }
    }

    /// A match that starts again, or another one, is a new `Game`.
    void WatchMatch() {
        const bool inStadium = Engine::Get<SceneLoader>().CurrentScene() == kStadiumScene;
        Global* global = inStadium ? Global::global() : nullptr;
        Game* game = global ? global->game : nullptr;
        if (game != match_.Get()) {
            match_ = game;
            matchSince_ = frame_;
            matchCounted_ = false;
        }
        if (game && game->endMatch != 0 && !matchCounted_) {
            matchCounted_ = true;
            ++matchesFinished_;
        }
    }

    void Fail(std::string reason) {
        if (fault_.empty()) fault_ = std::move(reason);
    }

    void Report() {
        Json line{
            {"gameSeconds", std::lround(GameSeconds())},
            {"wallSeconds", std::chrono::duration<double>(WallClock::now() - started_).count()},
            {"screensSeen", seen_.size()},
            {"matchesFinished", matchesFinished_},
            {"screen", shown_},
            {"screenSeconds", std::lround(Seconds(frame_ - shownSince_))},
            {"spinnerSeconds",
             spinnerSince_ < 0 ? 0 : std::lround(Seconds(frame_ - spinnerSince_))},
            {"megabytes", std::lround(ResidentMegabytes())},
            {"peakMegabytes", std::lround(memory_.PeakMegabytes())},
            {"heapMegabytes", std::lround(HeapMegabytes())},
        };
        if (options_.mode == SoakMode::RandomInput) line["lives"] = lives_ + 1;
        if (!fault_.empty()) line["failure"] = fault_;
        report_(line);
    }

    struct Held {
        Key key;
        long until;
    };

    const SoakOptions& options_;
    const SoakBounds& bounds_;
    const std::function<void(const Json&)>& report_;
    const long endFrame_;
    const WallClock::time_point started_ = WallClock::now();
    MemoryTrend memory_;
    std::mt19937_64 input_;
    GameDriver driver_;

    long frame_ = 0;
    std::string fault_;
    std::vector<Held> held_;
    int lives_ = 0;
    std::string shown_;
    long shownSince_ = 0, spinnerSince_ = -1, matchSince_ = 0;
    std::set<std::string> seen_;
    Handle<Game> match_;
    bool matchCounted_ = false;
    int matchesFinished_ = 0;
};

}  // namespace

std::string RunSoak(const SoakOptions& options, const SoakBounds& bounds,
                    const std::function<void(const Json&)>& report) {
    return Soak(options, bounds, report).Run();
}

}  // namespace dravelin
