#pragma once

#include <optional>
#include <string>

#include "protocol/errors.h"

namespace dravelin {

struct GameEnginePlayerAccountError {
    /// What the screens show.
    std::string errorMessage;
    /// Absent when the error arose on this device.
    std::optional<BackendError> backendError;

    bool HasCode(int code) const { return backendError && backendError->Error == code; }
};

struct GameEnginePlayerAccountErrorExecuteServerScript : GameEnginePlayerAccountError {};

struct GameEnginePlayerAccountErrorPurchase : GameEnginePlayerAccountError {
    bool insufficientFunds = false;
};

}  // namespace dravelin
