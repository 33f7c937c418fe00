/*
 * Runs `battle-side` as a child process, with its standard output on a pipe and its standard error
 * in a log file. `ReadLines` is the one place that takes bytes off the pipe, and it appends whole
 * lines to `lines_`, which `Await` and `Lines` search. The pipe is read only while `Await`, `Now`
 * or `Wait` runs, so `Lines` sees just what those have collected. Lines are never removed, so a
 * stage that came earlier can still be found.
 */
#include "support/battle_side_process.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dravelin {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kLogTailBytes = 3000;
constexpr std::ptrdiff_t kLastStages = 6;
// `ReadLines` also returns true when nothing has come, so for a living side this bound is what
// ends the loop in `Now`.
constexpr int kMostReadsAtOnce = 16;

std::string StageOf(const Json& line) {
    return line.is_object() && line.contains("stage") && line["stage"].is_string()
               ? line["stage"].get<std::string>()
               : std::string();
}

}  // namespace

BattleSideProcess::BattleSideProcess(const std::string& serverUrl, std::uint64_t seed,
                                     std::filesystem::path logFile,
                                     std::vector<std::string> arguments)
    : logFile_(std::move(logFile)) {
    // The side's program must lie in the same folder as the running test program.
    const auto program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("battle-side");
    arguments.insert(arguments.begin(),
                     {program.string(), "--server", serverUrl, "--seed", std::to_string(seed),
                      "--data-dir", data_.Path().string()});
    // These pointers lead into the strings of `arguments`, which must not change from here until
    // `execv`.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
    const int log = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (log < 0 || (pid_ = fork()) < 0) throw std::runtime_error("Cannot start a process");
    if (pid_ == 0) {
        // Linux sends this when the thread that forked ends, so the object belongs on a thread
        // that outlives its use.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by `dup2` lack the close-on-exec flag, so these two stay open in the new
        // program while the originals close.
        dup2(output[1], STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only if `execv` fails. `_exit` skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, `read` would never report the end of the output.
    close(output[1]);
    close(log);
    output_ = output[0];
}

Json BattleSideProcess::Await(const std::vector<std::string>& stages, std::chrono::seconds limit) {
    const std::string named = "\"" + fmt::format("{}", fmt::join(stages, "\" or \"")) + "\"";
    const auto end = Clock::now() + limit;
    // Each call starts from the first line, so a stage already passed returns at once. A wanted
    // stage is checked before "error", so "error" itself can be awaited.
    for (std::size_t seen = 0;;) {
        for (; seen < lines_.size(); ++seen) {
            if (std::ranges::find(stages, StageOf(lines_[seen])) != stages.end()) {
                return lines_[seen];
            }
            if (StageOf(lines_[seen]) == "error") {
                failure_ = "it failed before " + named + ": " + lines_[seen].dump() +
                           "\nits log ends:\n" + LogTail();
                return {};
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0) {
            failure_ = "no " + named + " within " + std::to_string(limit.count()) +
                       " s\nits log ends:\n" + LogTail();
            return {};
        }
        if (!ReadLines(left) && seen == lines_.size()) {
            failure_ = "it ended before " + named + "\nits log ends:\n" + LogTail();
            return {};
        }
    }
}

std::string BattleSideProcess::Now() {
    // Each read takes at most one pipe's worth, and one that finds nothing waits for nothing.
    for (int reads = 0; reads < kMostReadsAtOnce && ReadLines(std::chrono::milliseconds(0));
         ++reads) {
    }
    return LogTail();
}

std::vector<Json> BattleSideProcess::Lines(const std::string& stage) const {
    std::vector<Json> found;
    std::ranges::copy_if(lines_, std::back_inserter(found),
                         [&](const Json& line) { return StageOf(line) == stage; });
    return found;
}

// Waits at most `wait` for one read of up to 4096 bytes. True means the output is still open, even
// if nothing came.
bool BattleSideProcess::ReadLines(std::chrono::milliseconds wait) {
    if (output_ < 0) return false;
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(wait.count())) <= 0) return true;
    char bytes[4096];
    const ssize_t size = read(output_, bytes, sizeof bytes);
    if (size <= 0) {
        close(std::exchange(output_, -1));
        return false;
    }
    // A read may stop inside a line: `{"stage":"pa` stays here until `id"}` and its newline
    // arrive, then becomes one entry.
    pending_.append(bytes, static_cast<std::size_t>(size));
    for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
        // Text that is not JSON does not throw; `StageOf` gives an empty name for it.
        lines_.push_back(Json::parse(pending_.substr(0, end), nullptr, /*allow_exceptions=*/false));
        pending_.erase(0, end + 1);
    }
    return true;
}

int BattleSideProcess::Wait(std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    while (pid_ > 0) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once the child is reaped its number may be reused, so zero keeps `Kill` and `Resume`
            // from signalling another process.
            pid_ = 0;
            // An end by a signal gives -1, as a time-out does.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            break;
        }
        if (Clock::now() > end) return -1;
        // Emptying the pipe while waiting keeps the side from blocking on a full one and never
        // ending.
        ReadLines(std::chrono::milliseconds(50));
    }
    while (ReadLines(std::chrono::milliseconds(0)) && output_ >= 0) {
    }
    return status_;
}

void BattleSideProcess::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }
    if (output_ >= 0) close(std::exchange(output_, -1));
}

// The side installs its handler just before it reports "stalling". Wait for that stage first,
// since an unhandled SIGUSR1 ends a process.
void BattleSideProcess::Resume() {
    if (pid_ > 0) kill(pid_, SIGUSR1);
}

std::string BattleSideProcess::LogTail() const {
    std::ifstream log(logFile_);
    std::stringstream text;
    text << log.rdbuf();
    const std::string all = text.str();
    std::string tail = all.size() > kLogTailBytes ? all.substr(all.size() - kLogTailBytes) : all;
    tail += "\nits last stages:";
    // With ten lines, this starts at the fifth.
    const auto first =
        std::ssize(lines_) > kLastStages ? lines_.end() - kLastStages : lines_.begin();
    for (auto line = first; line != lines_.end(); ++line) tail += "\n" + line->dump();
    return tail;
}

}  // namespace dravelin
