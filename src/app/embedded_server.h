#pragma once

#include <functional>

#include "server/server_options.h"

namespace dravelin {

using AdjustServer = std::function<void(server::ServerOptions&)>;

/// Runs the server on a loopback port for as long as the engine lives, with its database in the
/// data folder, and makes it the `BackendAddress`. When it cannot start, that is logged and the
/// game is offline. `adjust` may be empty.
void StartEmbeddedServer(const AdjustServer& adjust);

}  // namespace dravelin
