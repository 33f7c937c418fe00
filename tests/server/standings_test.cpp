#include <gtest/gtest.h>

#include "server/storage/database.h"
#include "server/storage/storage.h"
#include "support/temporary_folder.h"

namespace dravelin {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBoard = "Coins";

/// Each player's place, counted as the board's own order has it.
void ExpectPlacesInBoardOrder(server::Storage& storage, int players) {
    const auto leaders = storage.Leaders(kBoard, players);
    for (int place = 0; place < std::ssize(leaders); ++place) {
        EXPECT_EQ(storage.PositionOf(kBoard, leaders[place].player), place)
            << leaders[place].player << " with " << leaders[place].value;
    }
    EXPECT_EQ(storage.PositionOf(kBoard, "nobody"), std::ssize(leaders));
}

TEST(BoardPlaces, CountEveryoneAheadAcrossStretchesOfValuesAndTies) {
    const TemporaryFolder folder;
    // Values beside the edges of the stretches that the board counts by, equal ones among them.
    const int values[] = {1,    63,   64,   64,     65,      127,        128,       129,
                          1000, 1023, 1024, 1024,   25'000,  25'000,     25'001,    2'000'000,
                          5,    5,    5,    70'000, 131'071, 2147483647, 1'048'576, 3};
    const UtcTime start = std::chrono::sys_days(std::chrono::year(2025) / 6 / 2);
    const int players = std::ssize(values);
    {
        server::Storage storage(folder.Path());
        storage.Durably([&] {
            for (int i = 0; i < players; ++i) {
                const std::string id = "P" + std::to_string(i);
                storage.AddPlayer(id, start);
                storage.AddToStatistic(id, kBoard, values[i], start + std::chrono::seconds(i));
            }
            // Moving up a stretch, within one, and off the board.
            storage.AddToStatistic("P2", kBoard, 100, start + 1min);
            storage.AddToStatistic("P8", kBoard, 10, start + 2min);
            storage.AddToStatistic("P16", kBoard, -5, start + 3min);
        });
        ExpectPlacesInBoardOrder(storage, players);
    }

    // A database from before the stretches were counted gets them when it is opened.
    {
        server::Database older(folder / "server.sqlite");
        older.RunScript(
            "DROP TABLE ranked_buckets; DROP TABLE battle_seats; "
            "ALTER TABLE credentials DROP COLUMN right_password_at; "
            "DELETE FROM migrations WHERE version >= 3");
    }
    server::Storage storage(folder.Path());
    ExpectPlacesInBoardOrder(storage, players);
    storage.Durably([&] { storage.AddToStatistic("P0", kBoard, 30'000, start + 4min); });
    ExpectPlacesInBoardOrder(storage, players);
}

}  // namespace
}  // namespace dravelin
