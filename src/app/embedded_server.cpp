/*
 * Starts a server inside the game's own process and publishes its address, keeping the server in
 * an engine service so that it outlives the call.
 */
#include "app/embedded_server.h"

#include <optional>

#include "platform/formats/log.h"
#include "platform/services/backend_address.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "server/server.h"

namespace dravelin {
namespace {

struct EmbeddedServer : Service {
    // Empty until the options are known, and empty again if construction throws.
    std::optional<server::Server> running;
};

}  // namespace

void StartEmbeddedServer(const AdjustServer& adjust) {
    server::ServerOptions options{.contentFolder = ContentPath(""),
                                  .dataFolder = Engine::Get<Folders>().Data() / "server"};
    // Runs after the folders are filled in, so a caller can replace them. Calling an empty
    // function would throw.
    if (adjust) adjust(options);
    auto& address = Engine::Get<BackendAddress>();
    address.embedded = true;
    try {
        // If the start throws, the assignment never happens and url keeps its former value.
        address.url = Engine::Get<EmbeddedServer>().running.emplace(std::move(options)).Url();
    } catch (const std::exception& error) {
        LogError("EmbeddedServer: cannot start, {}", error.what());
    }
}

}  // namespace dravelin
