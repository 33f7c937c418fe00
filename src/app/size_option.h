#pragma once

#include "platform/math/math.h"

namespace CLI {
class App;
}

namespace dravelin {

/// Gives a program the option `--size WxH`, which fills `size`.
void AddSizeOption(CLI::App& app, Vec2i& size);

}  // namespace dravelin
