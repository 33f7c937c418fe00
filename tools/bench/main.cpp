/*
 * Runs the benchmark that the command line names and turns an exception that escapes it into a
 * message on stderr and a failing exit code. Memory is read as two peaks: the whole process's, and
 * one that starts again at each reset. The reset wipes the kernel's own record, so the earlier
 * peak is saved first and the larger of the two is answered from then on.
 */
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>

#include "bench.h"
#include "platform/formats/json.h"
#include "platform/formats/log.h"

namespace dravelin {

void Report(const Json& figures) {
    fmt::print("{}\n", figures.dump());
    std::fflush(stdout);
}

namespace {

/// Linux forgets it on `ResetRecentPeak`, so it is kept here.
double peakBeforeReset = 0;

}  // namespace

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return std::max(static_cast<double>(usage.ru_maxrss) / 1024, peakBeforeReset);
}

bool ResetRecentPeak() {
    peakBeforeReset = PeakMegabytes();
    // Linux sets the peak resident set (VmHWM) back to the current one on "5".
    std::ofstream file("/proc/self/clear_refs");
    file << "5";
    // The write is buffered, so a refusal by the kernel may show in the stream's state only once
    // it is closed.
    file.close();
    return static_cast<bool>(file);
}

double RecentPeakMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // given in kB
    }
    return PeakMegabytes();
}

}  // namespace dravelin

int main(int argc, char** argv) {
    using namespace dravelin;
    SetLogLevel(LogLevel::Error);
    CLI::App app("Measures the real code, and prints one JSON object a line.", "dravelin-bench");
    app.require_subcommand(1);
    app.failure_message(CLI::FailureMessage::help);
    AddMatchBench(app);
    AddMenuBench(app);
    AddNoviceBench(app);
    AddServerBench(app);
    AddRelayBench(app);
    try {
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dravelin-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
