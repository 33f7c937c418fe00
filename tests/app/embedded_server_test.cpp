/*
 * Talks to the server that runs inside the game over its own address, to check that sessions
 * outlive a restart and end by the game's clock.
 */
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/config/patch.h"
#include "platform/services/backend_address.h"
#include "protocol/errors.h"
#include "support/game_driver.h"
#include "support/wire_client.h"

namespace dravelin {
namespace {

TEST(EmbeddedServer, ServesTheShippedFilesGoesByTheGamesClockAndKeepsItsData) {
    GameDriver game;
    EXPECT_TRUE(game.RunUntil([] {
        return GameEngineAppConfig::Instance()->hasDownloaded &&
               GameEnginePatch::Instance()->hasDownloaded;
    }));
    WireClient client(Engine::Get<BackendAddress>().url);
    client.LogIn("device");

    game.Restart();
    // Read again because the restart may change the address. The client does not log in again, so
    // its old session must still be accepted.
    client.url = Engine::Get<BackendAddress>().url;
    EXPECT_TRUE(client.Ask("GetInventory").contains("Inventory"));
    game.LeaveFor(std::chrono::days(2));
    EXPECT_EQ(client.Ask("GetInventory")["Error"], BackendError::kInvalidSessionTicket);
}

}  // namespace
}  // namespace dravelin
