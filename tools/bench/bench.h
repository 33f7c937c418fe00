#pragma once

#include <chrono>
#include <string>

#include "platform/formats/json_fwd.h"

namespace CLI {
class App;
}

namespace dravelin {

// Each adds its subcommand, which runs while the command line is parsed.
void AddMatchBench(CLI::App& app);
void AddMenuBench(CLI::App& app);
void AddNoviceBench(CLI::App& app);
void AddServerBench(CLI::App& app);
void AddRelayBench(CLI::App& app);

/// A flood of one kind against a server of its own, while honest players play.
struct Attack {
    /// bodies, slow, slowreaders, logins, accounts, boards or wide.
    std::string kind;
    int connections = 1800;
    /// Of 127.0.0.0/8, which the connections take turns at.
    int addresses = 16;
    int clients = 20;
    double seconds = 10;
    /// Another dravelin-server than the one beside this program.
    std::string serverProgram;
};

/// Prints what the honest players saw, beside the flood's rate and the server's peak memory.
void MeasureAttack(const Attack& attack);

/// Prints one line of the output.
void Report(const Json& figures);

/// The most memory that this process has held so far.
double PeakMegabytes();

/// Makes what is resident now the peak that `RecentPeakMegabytes` starts from, and leaves
/// `PeakMegabytes` as it was. False where the system does not allow it.
bool ResetRecentPeak();
/// The most memory that this process has held since `ResetRecentPeak`.
double RecentPeakMegabytes();

class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

}  // namespace dravelin
