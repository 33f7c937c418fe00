#pragma once

#include <string>
#include <string_view>

#include "protocol/errors.h"

namespace dravelin::server {

/// Thrown to answer with an error. Whatever the step has changed is undone.
struct Refusal {
    BackendError error;
    /// How a function reports it, when the code alone does not say enough.
    std::string_view name;
};

[[noreturn]] inline void Refuse(int code, std::string_view message) {
    throw Refusal{{code, std::string(message)}};
}

inline void Require(bool condition, int code, std::string_view message) {
    if (!condition) Refuse(code, message);
}

}  // namespace dravelin::server
