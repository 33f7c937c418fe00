#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/formats/json_fwd.h"
#include "platform/system/files.h"

namespace dravelin {

/// Parses a shipped file, as "settings/build.json". Throws `ContentError` when it cannot.
Json ReadContentJson(std::string_view name);

/// Gives what `convert` makes of the file. Whatever it throws, as over a missing member or a wrong
/// type, becomes a `ContentError` that names the file.
template <class Convert>
auto ReadContentJson(std::string_view name, Convert&& convert) {
    const Json json = ReadContentJson(name);
    try {
        return convert(json);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        throw ContentError(name, error.what());
    }
}

}  // namespace dravelin
