#pragma once

#include <nlohmann/json_fwd.hpp>

namespace dravelin {

/// Members keep their order, which carries meaning in this game. Headers include this file; only
/// code that looks inside a value includes json.h.
using Json = nlohmann::ordered_json;

}  // namespace dravelin
