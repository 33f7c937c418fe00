#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/formats/json.h"
#include "support/temporary_folder.h"

namespace dravelin {

/// The program `battle-side` in a process of its own: one whole game that plays one side of an
/// online battle against a server, and tells each stage that it reaches in a JSON line. It ends
/// with this object, or with the test's process.
class BattleSideProcess {
public:
    /// Its log goes to `logFile`, which a failure quotes.
    BattleSideProcess(const std::string& serverUrl, std::uint64_t seed,
                      std::filesystem::path logFile, std::vector<std::string> arguments = {});
    ~BattleSideProcess() { Kill(); }
    BattleSideProcess(const BattleSideProcess&) = delete;
    BattleSideProcess& operator=(const BattleSideProcess&) = delete;

    /// The first line of that stage, once it has come. Empty when the side reported an error,
    /// ended or did not get there in time; `Failure` then says which.
    Json Await(const std::string& stage, std::chrono::seconds limit) {
        return Await(std::vector{stage}, limit);
    }
    /// The first line of any of those stages.
    Json Await(const std::vector<std::string>& stages, std::chrono::seconds limit);
    /// Every line of that stage so far.
    std::vector<Json> Lines(const std::string& stage) const;
    std::string Failure() const { return failure_; }
    /// Where it is now: the lines it has written so far and the end of its log.
    std::string Now();
    /// Waits for the process to end by itself: its exit status, or -1 when it did not in time.
    int Wait(std::chrono::seconds limit);
    /// Without warning, as when the phone is switched off.
    void Kill();
    /// Lets a side that stalls on purpose (`--stall`) play on.
    void Resume();

private:
    /// False at the end of the output.
    bool ReadLines(std::chrono::milliseconds wait);
    std::string LogTail() const;

    /// Made here rather than in the side, so that it goes also when the side is killed.
    TemporaryFolder data_;
    int pid_ = 0;
    int output_ = -1;
    std::string pending_;
    std::vector<Json> lines_;
    std::filesystem::path logFile_;
    std::string failure_;
    int status_ = -1;
};

}  // namespace dravelin
