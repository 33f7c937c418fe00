#pragma once

#include <string>

namespace dravelin {

/// A friend's invitation to an online battle.
struct GameEngineChallengeRequest {
    std::string playerName;
    std::string playerID;
    std::string uid;
};

}  // namespace dravelin
