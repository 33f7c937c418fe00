#pragma once

#include <map>
#include <string>

#include "platform/scene/engine.h"

namespace dravelin {

enum class Reachability { None = 0, MobileData = 1, LocalNetwork = 2 };

/// The machine that the game runs on.
class Device : public Service {
public:
    bool isTelevision = false;
    /// The window sets it when the display tells.
    float dotsPerInch = 96;
    /// A computer can always reach a server on itself, so here only a request shows what is out of
    /// reach.
    Reachability reachability = Reachability::LocalNetwork;

    /// The kind of machine, as "PC x86_64".
    std::string Model() const;
    /// As "Linux 6.1.0".
    std::string OperatingSystem() const;

    /// 32 random hexadecimal digits, made once for each data folder and readable by its owner
    /// alone. It opens the player's account: never log or show it. Each server gets its own, so
    /// that none can pose as the player to another.
    const std::string& UniqueId(const std::string& server);

private:
    std::map<std::string, std::string> uniqueIds_;
};

}  // namespace dravelin
