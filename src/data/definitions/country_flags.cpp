#include "data/definitions/country_flags.h"

#include <algorithm>

#include "platform/formats/unicode.h"

namespace dravelin {

TextureRef CountryFlags::GetFlagForCountryCode(std::string_view code) const {
    // Other players supply codes, and the code becomes part of a path.
    const std::string name = ToLower(code);
    const auto isLetter = [](char c) { return c >= 'a' && c <= 'z'; };
    if (name.empty() || name.size() > 3 || !std::ranges::all_of(name, isLetter)) return nullptr;
    return FindTexture("flags/" + name);
}

}  // namespace dravelin
