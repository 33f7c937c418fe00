#pragma once

#include <string>

#include "platform/render/texture.h"

namespace dravelin {

/// How a virtual currency is shown.
struct GameEnginePlayerAccountCurrencyConfiguration {
    std::string name;
    /// The two-letter code.
    std::string shortName;
    /// One unit, and a pile if there is such a picture.
    TextureRef sprite;
    TextureRef spriteStack;
};

}  // namespace dravelin
