#pragma once

#include <functional>
#include <string>

#include "platform/scene/engine.h"

namespace dravelin {

/// The user's web browser.
class Browser : public Service {
public:
    /// False, with a warning, when there is no browser or `url` is no http or https address: links
    /// come from the network, and the system would open files and programs just as readily.
    bool Open(const std::string& url) const;

    /// Hands an address to the system. The window sets it.
    std::function<bool(const std::string&)> launch;
};

/// Whether the system has a program that opens links. The window's launcher reports success on a
/// desktop without one, because it only starts that program and does not wait for it.
bool SystemCanOpenLinks();

}  // namespace dravelin
