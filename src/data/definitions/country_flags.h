#pragma once

#include <string_view>

#include "platform/render/texture.h"

namespace dravelin {

/// The textures "flags/<code>", named by ISO country code in lower case.
struct CountryFlags {
    /// In any letter case; null when there is no such flag.
    TextureRef GetFlagForCountryCode(std::string_view code) const;
};

}  // namespace dravelin
