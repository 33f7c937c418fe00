#pragma once

#include <string>

#include "framework/core/defs.h"
#include "platform/render/texture.h"

namespace dravelin {

/// One participant of an online match.
class NetworkPlayer {
public:
    std::string name;
    int rank = 1;
    TextureRef spriteProfilePicture;
    /// An ISO country code.
    std::string location;
    int bet = 0;
    /// What is left of its turn time, in sixtieths of a second.
    float timer = Defs::kOnlineMatchTime;
    bool isMasterClient = false;
    /// Its device simulates the match.
    bool hasTurn = false;
    bool isReady = false;
    bool hasFinished = false;
    bool timeOver = false;
};

}  // namespace dravelin
