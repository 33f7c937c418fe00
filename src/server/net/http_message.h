#pragma once

#include <functional>
#include <memory>
#include <string>

#include "protocol/errors.h"

namespace dravelin::server {

struct HttpRequest {
    /// Else it is a GET.
    bool isPost = false;
    std::string path;
    /// Without the question mark.
    std::string query;
    std::string authorization;
    std::string body;
    /// The client by which limits count (see `PeerOf`): the other machine, or behind a trusted
    /// proxy the client that it names. Empty only for the server's own steps.
    std::string peer;
};

struct HttpResponse {
    std::string body;
    const char* contentType = "application/json";
    int status = 200;
    /// When set, the body in place of `body`: bytes that other answers send too.
    std::shared_ptr<const std::string> sharedBody;
};

/// To be called once, on any thread.
using Respond = std::function<void(HttpResponse)>;

/// The error as JSON, with the status that goes with its code.
HttpResponse ErrorResponse(const BackendError& error);

}  // namespace dravelin::server
