#pragma once

#include "ui/menu/menu.h"

namespace dravelin {

/// The popup for a friend's challenge.
class MenuChallengeRequest : public Menu {
public:
    /// Before the popup is pushed; false would drop the request.
    bool SetChallengeRequest(const GameEngineChallengeRequest& /*request*/) { return true; }
};

}  // namespace dravelin
