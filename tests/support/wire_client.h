#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formats/json.h"

namespace dravelin {

/// Speaks docs/protocol.md without the game, on one connection, and waits for every answer.
class WireClient {
public:
    struct Response {
        /// 0 when no answer came.
        int status = 0;
        std::string body;
    };

    explicit WireClient(std::string serverUrl);

    /// A POST with a body, else a GET. The path is sent as it is.
    Response Fetch(const std::string& path, const std::optional<std::string>& body = {});
    /// The answer or the error, which is `kConnectionFailed` when none came.
    Json Ask(std::string_view request, const Json& fields = Json::object());
    /// The function's result, or else the whole answer with its "Error".
    Json Run(std::string_view function, const Json& arguments = Json::object());
    /// Keeps the ticket and the id. The same `device` is the same player.
    Json LogIn(const std::string& device);

    std::string url, ticket, playerId;
    /// A PEM file that vouches for the server.
    std::string trustedCertificate;
    /// The address that it connects from, as another loopback address; empty for the usual.
    std::string sourceAddress;
    /// Sent as X-Forwarded-For when not empty, as a proxy would; a line a proxy, split by "\n".
    std::string forwardedFor;

private:
    std::unique_ptr<void, void (*)(void*)> curl_;
};

/// `InfoRequestParameters` that ask for everything.
Json AllPlayerInfo();

}  // namespace dravelin
