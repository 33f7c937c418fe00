// The game in a real window on a virtual X server, as a new player first sees it.

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temporary_folder.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool HasProgram(const std::string& name) {
    return std::system(fmt::format("command -v {} >/dev/null 2>&1", name).c_str()) == 0;
}

/// What a shell command printed; empty when it failed.
std::string Output(const std::string& command) {
    const std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    if (!pipe) return output;
    std::array<char, 4096> chunk{};
    for (std::size_t read; (read = fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) {
        output.append(chunk.data(), read);
    }
    return output;
}

/// A program run beside the test, ended and waited for when this object ends.
class Child {
public:
    explicit Child(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
        pid_ = fork();
        if (pid_ != 0) return;
        for (auto& setting : environment) putenv(setting.data());
        std::vector<char*> argv;
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool IsRunning() const { return pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0; }

private:
    pid_t pid_ = -1;
};

/// Pixels of the interface's lime in a small copy of the picture. The splash has none; the
/// title screen, and the privacy policy over it, show plenty.
int LimePixels(const std::string& rgb) {
    int count = 0;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        const int r = static_cast<unsigned char>(rgb[i]);
        const int g = static_cast<unsigned char>(rgb[i + 1]);
        const int b = static_cast<unsigned char>(rgb[i + 2]);
        if (g > 200 && r > 140 && r < 210 && b < 90) ++count;
    }
    return count;
}

TEST(RealWindow, TheTitleScreenComesUpOnAnEmptyDataFolder) {
    for (const char* program : {"Xvfb", "xdotool", "xwd", "convert"}) {
        if (!HasProgram(program)) GTEST_SKIP() << program << " is not installed";
    }
    const auto game = std::filesystem::read_symlink("/proc/self/exe").replace_filename("dravelin");
    ASSERT_TRUE(std::filesystem::exists(game)) << game;

    // Xvfb takes a free display and writes its number down the pipe.
    int number[2];
    ASSERT_EQ(pipe(number), 0);
    const Child server({"Xvfb", "-displayfd", std::to_string(number[1]), "-screen", "0",
                        "1280x720x24", "-nolisten", "tcp"});
    close(number[1]);
    std::string display;
    for (char c; read(number[0], &c, 1) == 1 && c != '\n';) display += c;
    close(number[0]);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";
    display = ":" + display;

    const TemporaryFolder data;
    const auto launched = Clock::now();
    const Child player({game.string(), "--data-dir", data.Path().string()},
                       {"DISPLAY=" + display, "ALSOFT_DRIVERS=null", "SDL_VIDEODRIVER=x11"});
    const auto x = fmt::format("DISPLAY={} ", display);
    int lime = 0;
    while (Clock::now() - launched < 30s && player.IsRunning()) {
        const std::string window =
            Output(x + "xdotool search --onlyvisible --name '^Dravelin Football$' 2>/dev/null");
        if (const auto id = window.substr(0, window.find('\n')); !id.empty()) {
            lime = LimePixels(Output(
                fmt::format("{}xwd -silent -id {} | convert xwd:- -resize 64x36! rgb:-", x, id)));
            if (lime >= 8) break;
        }
        std::this_thread::sleep_for(100ms);
    }
    const auto seconds = std::chrono::duration<double>(Clock::now() - launched).count();
    RecordProperty("SecondsToTitle", fmt::format("{:.2f}", seconds));
    EXPECT_TRUE(player.IsRunning()) << "the game ended";
    EXPECT_GE(lime, 8) << "no title screen after " << seconds << " s";
}

}  // namespace
}  // namespace dravelin
