#include <algorithm>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "bench.h"
#include "protocol/requests.h"
#include "server/storage/storage.h"
#include "support/server_process.h"
#include "support/temporary_folder.h"
#include "support/wire_client.h"

namespace dravelin {
namespace {

struct Load {
    int clients = 100;
    double seconds = 10;
    int boardPlayers = 100'000;
};

constexpr const char* kBoard = "TournamentDaily";
constexpr int kBoardAsks = 200;

/// Logs in, reads, and plays a match, again and again without a pause. Out of energy, it goes on as
/// a new player.
class BusyClient {
public:
    // Each from an address of its own, as players are, or the limits of one address would hold.
    BusyClient(const std::string& url, int number) : wire_(url), number_(number) {
        wire_.sourceAddress = fmt::format("127.1.{}.{}", 1 + number / 250, 1 + number % 250);
    }

    void Visit() {
        Timed([&] { return wire_.LogIn(fmt::format("{}/{}", number_, lives_)); });
        Timed([&] { return wire_.Ask(request::kGetPlayerInfo, everything_); });
        Timed([&] { return wire_.Ask(request::kGetInventory); });
        Timed([&] { return wire_.Ask(request::kGetReadOnlyData); });
        if (Timed([&] { return wire_.Run("StartMatch", start_); }).contains("InsufficientEnergy")) {
            ++lives_;
            return;
        }
        Timed([&] { return wire_.Run("FinishedMatch", win_); });
    }

    std::vector<double> milliseconds;
    int errors = 0;

private:
    Json Timed(const auto& ask) {
        const Stopwatch stopwatch;
        Json answer = ask();
        milliseconds.push_back(stopwatch.Seconds() * 1000);
        errors += answer.contains("Error");
        return answer;
    }

    const Json everything_{{"InfoRequestParameters", AllPlayerInfo()}};
    const Json start_{{"GameMode", "Quick Game"}, {"Difficulty", 1}};
    const Json win_{{"Score1", 2}, {"Score2", 1}, {"Stats1", 250}, {"Stats2", 245}};
    WireClient wire_;
    int number_;
    int lives_ = 0;
};

/// Players with values all over the board, written straight into a new database.
void FillBoard(const std::filesystem::path& dataFolder, int players) {
    server::Storage storage(dataFolder);
    const auto now =
        std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    storage.Durably([&] {
        for (int i = 0; i < players; ++i) {
            const std::string id = fmt::format("BENCH{:08}", i);
            storage.AddPlayer(id, now);
            storage.AddToStatistic(id, kBoard, 1 + (i * 7919) % 50'000,
                                   now + std::chrono::microseconds(i));
        }
    });
}

/// Asks for the board again and again, as a player who stands on it.
void AskBoard(const std::string& url, int players) {
    WireClient wire(url);
    wire.LogIn("bench-board-player");
    std::vector<double> times;
    int errors = 0;
    Json answer;
    for (int i = 0; i < kBoardAsks; ++i) {
        const Stopwatch stopwatch;
        answer = wire.Run("GetCombinedLeaderboard", {{"StatisticName", kBoard}});
        times.push_back(stopwatch.Seconds() * 1000);
        errors += answer.contains("Error");
    }
    std::ranges::sort(times);
    Report({{"bench", "server-board"},
            {"players", players},
            {"rows", answer["Leaderboard"]["Leaderboard"].size()},
            {"ownPosition", answer["Player"]["Leaderboard"][0]["Position"]},
            {"asks", times.size()},
            {"p50Ms", times[times.size() / 2]},
            {"p99Ms", times[times.size() * 99 / 100]},
            {"maxMs", times.back()},
            {"errors", errors}});
}

/// One who has just won a little stands near the end of a large board; then the same player stands
/// in its middle, which is where finding one's own place costs most.
void MeasureBoard(const Load& load) {
    const TemporaryFolder data;
    FillBoard(data.Path(), load.boardPlayers);
    std::string player;
    {
        const ServerProcess server(data.Path(), ContentPath(""));
        WireClient wire(server.Url());
        wire.LogIn("bench-board-player");
        player = wire.playerId;
        wire.Run("StartMatch", {{"GameMode", "Quick Game"}, {"Difficulty", 1}});
        wire.Run("FinishedMatch", {{"Score1", 2}, {"Score2", 1}, {"Stats1", 250}, {"Stats2", 245}});
        AskBoard(server.Url(), load.boardPlayers + 1);
    }
    {
        server::Storage storage(data.Path());
        const auto now =
            std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
        storage.Durably([&] { storage.AddToStatistic(player, kBoard, 25'000, now); });
    }
    const ServerProcess server(data.Path(), ContentPath(""));
    AskBoard(server.Url(), load.boardPlayers + 1);
}

void MeasureServer(const Load& load) {
    const TemporaryFolder data;
    const ServerProcess server(data.Path(), ContentPath(""));
    std::vector<BusyClient> clients;
    for (int i = 0; i < load.clients; ++i) clients.emplace_back(server.Url(), i);

    const Stopwatch stopwatch;
    std::vector<std::jthread> threads;
    for (BusyClient& client : clients) {
        threads.emplace_back([&] {
            do client.Visit();
            while (stopwatch.Seconds() < load.seconds);
        });
    }
    threads.clear();
    const double seconds = stopwatch.Seconds();

    std::vector<double> times;
    int errors = 0;
    for (const BusyClient& client : clients) {
        times.insert(times.end(), client.milliseconds.begin(), client.milliseconds.end());
        errors += client.errors;
    }
    std::ranges::sort(times);
    Report({{"bench", "server"},
            {"clients", load.clients},
            {"requests", times.size()},
            {"requestsPerSecond", static_cast<double>(times.size()) / seconds},
            {"p50Ms", times[times.size() / 2]},
            {"p99Ms", times[times.size() * 99 / 100]},
            {"errors", errors},
            {"serverMegabytes", server.PeakMegabytes()}});
}

}  // namespace

void AddServerBench(CLI::App& app) {
    const auto load = std::make_shared<Load>();
    CLI::App& command = *app.add_subcommand(
        "server", "Loads a dravelin-server of its own with logins, reads and match results");
    command.add_option("--clients", load->clients)
        ->check(CLI::Range(1, 500))
        ->capture_default_str();
    command.add_option("--seconds", load->seconds)
        ->check(CLI::Range(0, 120))
        ->capture_default_str();
    command.add_option("--board-players", load->boardPlayers, "On the board that is asked for")
        ->check(CLI::Range(1, 1'000'000))
        ->capture_default_str();
    const auto attack = std::make_shared<Attack>();
    command
        .add_option("--attack", attack->kind,
                    "Instead, measure honest players under a flood: bodies, slow, slowreaders, "
                    "logins, accounts, boards or wide")
        ->check(CLI::IsMember(
            {"bodies", "slow", "slowreaders", "logins", "accounts", "boards", "wide"}));
    command.add_option("--attack-connections", attack->connections)
        ->check(CLI::Range(1, 10'000))
        ->capture_default_str();
    command.add_option("--attack-addresses", attack->addresses, "Loopback addresses they use")
        ->check(CLI::Range(1, 60'000))
        ->capture_default_str();
    command.add_option("--server-program", attack->serverProgram,
                       "Attack this dravelin-server rather than the one beside this program");
    command.callback([load, attack] {
        if (attack->kind.empty()) {
            MeasureBoard(*load);
            return MeasureServer(*load);
        }
        attack->seconds = load->seconds;
        attack->clients = std::min(load->clients, 240);
        MeasureAttack(*attack);
    });
}

}  // namespace dravelin
