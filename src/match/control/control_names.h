#pragma once

#include <string>
#include <string_view>

#include "match/control/joypad.h"

namespace dravelin {

/// A button as the player sees it: the keyboard's key cap or the common pad's button for
/// `kPassButton` and `kShootButton`, and by touch the word on the on-screen button, `touchWord`,
/// which follows the play (PASS or DEFEND, SHOOT or SLIDE).
std::string_view ButtonName(ControlDevice device, int button, std::string_view touchWord);

/// A control's name as the hints set it off from their words, in lime.
std::string MarkedControl(std::string_view name);

}  // namespace dravelin
