/*
 * Gives the short names by which hints speak of the controls, and the colour tags around them.
 */
#include "match/control/control_names.h"

#include <fmt/format.h>

namespace dravelin {

std::string_view ButtonName(ControlDevice device, int button, std::string_view touchWord) {
    // Whatever is not the pass button gets the shoot button's name.
    const bool pass = button == kPassButton;
    switch (device) {
        case ControlDevice::Touch: return touchWord;
        case ControlDevice::Keyboard: return pass ? "J" : "K";
        case ControlDevice::Gamepad: return pass ? "A" : "B";
    }
    return "";
}

std::string MarkedControl(std::string_view name) {
    return fmt::format("<color=#B8F135>{}</color>", name);
}

}  // namespace dravelin
