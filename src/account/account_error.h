#pragma once

#include <optional>
#include <string>

#include "protocol/records.h"

namespace dravelin {

struct GameEnginePlayerAccountError {
    /// What the screens show.
    std::string errorMessage;
    /// Absent when the error arose on this device.
    std::optional<BackendError> backendError;
};

}  // namespace dravelin
