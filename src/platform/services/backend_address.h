#pragma once

#include <string>

#include "platform/scene/engine.h"

namespace dravelin {

/// Where the game's server is.
struct BackendAddress : Service {
    /// As "http://127.0.0.1:40123", with no slash at the end. Empty when there is no server.
    std::string url;
    /// It runs inside this process, on another port at every start.
    bool embedded = false;
};

}  // namespace dravelin
