#pragma once

#include "platform/input/bindings.h"

namespace dravelin {

/// Reads content/settings/input.json, where each action lists its controls by device. A control is
/// named as in platform/input/controls.h, with "-" in front when it pushes the negative way.
/// Throws `ContentError`.
InputBindings ShippedBindings();
/// What each axis of a stick reads while a key of each of its two axes is held, from the same file.
/// Throws `ContentError`.
float ShippedKeyboardDiagonal();

}  // namespace dravelin
