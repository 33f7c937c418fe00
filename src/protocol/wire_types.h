#pragma once

#include <chrono>

#include <nlohmann/json_fwd.hpp>

namespace dravelin {

// The same types as the engine's, which this layer cannot see.
using Json = nlohmann::ordered_json;
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

}  // namespace dravelin
