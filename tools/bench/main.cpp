#include <cstdio>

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

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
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
    AddServerBench(app);
    AddRelayBench(app);
    try {
        CLI11_PARSE(app, argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "dravelin-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
