#pragma once

#include <chrono>

#include "platform/formats/json_fwd.h"

namespace CLI {
class App;
}

namespace dravelin {

// Each adds its subcommand, which runs while the command line is parsed.
void AddMatchBench(CLI::App& app);
void AddMenuBench(CLI::App& app);
void AddServerBench(CLI::App& app);
void AddRelayBench(CLI::App& app);

/// Prints one line of the output.
void Report(const Json& figures);

/// The most memory that this process has held so far.
double PeakMegabytes();

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

}  // namespace dravelin
