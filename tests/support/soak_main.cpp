// Plays the game without a window for a long stretch of game time, and fails when it crashes,
// hangs, strands the player or keeps taking memory:
//
//   dravelin-soak [--mode autoplay|random] [--minutes N] [--seed N] [--data-dir DIR]
//                 [--report-seconds N] [--silence-limit N] [--least-matches N] [--log FILE]
//
// In autoplay mode the game's own automatic test mode works the menus and plays its matches in
// demo mode; in random mode seeded taps and key presses do, and a quit that they ask for starts
// the game again on the same data folder. One JSON line a game minute tells the game time, the
// wall time, the screens seen, the matches finished, the screen shown and for how long, the
// spinner time and the resident memory.
//
// The game runs in a child process, so that a crash or a frame that never ends is seen as well.
// The exit status is 0 for a sound run; otherwise 1, with the reason and the game's last lines
// on the standard error.

#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/formats/json.h"
#include "support/soak/soak_run.h"
#include "support/temporary_folder.h"

namespace dravelin {
namespace {

constexpr std::size_t kLastLines = 60;

struct Supervision {
    /// Every line of the game goes here too, when it is set.
    std::string logFile;
    /// Wall seconds without a line from the game after which it counts as hung. The game writes
    /// a line at every change of screen and at least once a game minute, which takes seconds even
    /// under the sanitizers.
    int silenceLimit = 300;
};

void Say(const Json& line) {
    std::puts(line.dump().c_str());
    std::fflush(stdout);
}

/// The child: plays and reports. Its log and its lines go to the same pipe.
[[noreturn]] void PlayInChild(const SoakOptions& options, int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    const std::string fault = RunSoak(options, SoakBounds{}, Say);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(fault.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

class Watcher {
public:
    Watcher(int pid, int output, Supervision supervision)
        : pid_(pid), output_(output), supervision_(std::move(supervision)) {
        if (!supervision_.logFile.empty())
            log_.reset(std::fopen(supervision_.logFile.c_str(), "w"));
    }

    int Watch() {
        while (ReadLines()) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        if (!hung_.empty()) return Failed(hung_);
        if (WIFSIGNALED(status)) {
            return Failed(fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
        }
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (code == EXIT_SUCCESS) return EXIT_SUCCESS;
        return Failed(failure_.empty() ? fmt::format("the game ended with status {}", code)
                                       : failure_);
    }

private:
    /// False at the end of the output.
    bool ReadLines() {
        pollfd ready{output_, POLLIN, 0};
        const int waiting = poll(&ready, 1, supervision_.silenceLimit * 1000);
        if (waiting == 0) {
            hung_ = fmt::format("the game said nothing for {} s: a frame never ends",
                                supervision_.silenceLimit);
            kill(pid_, SIGKILL);
            return false;
        }
        char bytes[4096];
        const ssize_t size = read(output_, bytes, sizeof bytes);
        if (size <= 0) return false;
        pending_.append(bytes, static_cast<std::size_t>(size));
        for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            Take(pending_.substr(0, end));
            pending_.erase(0, end + 1);
        }
        return true;
    }

    void Take(std::string line) {
        const Json report = Json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (report.is_object() && report.contains("gameSeconds")) {
            Say(report);
            if (report.contains("failure")) failure_ = report["failure"];
        }
        if (log_) std::fputs((line + '\n').c_str(), log_.get());
        last_.push_back(std::move(line));
        if (last_.size() > kLastLines) last_.pop_front();
    }

    int Failed(const std::string& reason) const {
        fmt::print(stderr, "dravelin-soak: {}\nThe game's last lines:\n", reason);
        for (const std::string& line : last_) fmt::print(stderr, "  {}\n", line);
        if (!pending_.empty()) fmt::print(stderr, "  {}\n", pending_);
        return EXIT_FAILURE;
    }

    int pid_;
    int output_;
    Supervision supervision_;
    std::string pending_;
    std::deque<std::string> last_;
    std::string failure_;
    std::string hung_;
    std::unique_ptr<std::FILE, decltype(&std::fclose)> log_{nullptr, std::fclose};
};

}  // namespace
}  // namespace dravelin

int main(int argc, char** argv) {
    using namespace dravelin;
    SoakOptions options;
    Supervision supervision;
    CLI::App app(
        "Plays the game without a window for a long time, and fails on a crash, a hang, "
        "a screen or spinner that never ends, or memory that keeps growing.",
        "dravelin-soak");
    app.add_option("--mode", options.mode,
                   "Who plays: the game's automatic test mode, or "
                   "seeded random taps and keys")
        ->transform(CLI::CheckedTransformer(std::map<std::string, SoakMode>{
            {"autoplay", SoakMode::Autoplay}, {"random", SoakMode::RandomInput}}));
    app.add_option("--minutes", options.gameMinutes, "Minutes of game time")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "Seeds the game and the random input");
    app.add_option("--data-dir", options.dataFolder,
                   "Play on this data folder (default: a new "
                   "temporary one)");
    app.add_option("--report-seconds", options.reportSeconds,
                   "Game seconds between two report lines")
        ->check(CLI::PositiveNumber);
    app.add_option("--silence-limit", supervision.silenceLimit,
                   "Wall seconds without output after which the game counts as hung")
        ->check(CLI::PositiveNumber);
    app.add_option("--least-matches", options.leastMatches,
                   "Fail unless at least this many matches were finished");
    app.add_option("--log", supervision.logFile, "Also write every line of the game to this file");
    CLI11_PARSE(app, argc, argv);
    // Made here, so that it goes also when the game crashes.
    std::optional<TemporaryFolder> folder;
    if (options.dataFolder.empty()) options.dataFolder = folder.emplace().Path();

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return EXIT_FAILURE;
    const int pid = fork();
    if (pid < 0) return EXIT_FAILURE;
    if (pid == 0) {
        close(output[0]);
        PlayInChild(options, output[1]);
    }
    close(output[1]);
    return Watcher(pid, output[0], supervision).Watch();
}
