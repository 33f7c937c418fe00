#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"

namespace dravelin {

/// What the program was started with.
class CommandLine : public Service {
public:
    /// The words that are no options, such as "AutoPlay".
    std::vector<std::string> arguments;
    /// The debug build configuration was asked for.
    bool debug = false;

    bool Has(std::string_view argument) const {
        return std::ranges::find(arguments, argument) != arguments.end();
    }
};

}  // namespace dravelin
