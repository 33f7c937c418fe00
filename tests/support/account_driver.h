#pragma once

#include "account/player_account.h"
#include "support/game_driver.h"

namespace dravelin {

/// Logs the driver's player in as this device, without the title screen, and returns once the
/// catalog and the stores are in too. Throws with the reason when the login fails.
PlayerAccount& LogIn(GameDriver& driver);

/// Runs frames until the backend has answered all that was asked, and all that followed from it.
void AwaitBackend(GameDriver& driver);

}  // namespace dravelin
