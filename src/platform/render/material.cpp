/*
 * Matches shader names exactly, including case; other names give an empty result.
 */
#include "platform/render/material.h"

namespace dravelin {

std::optional<Shader> FindShader(std::string_view name) {
    if (name == "Lit") return Shader::Lit;
    if (name == "Unlit") return Shader::Unlit;
    return std::nullopt;
}

}  // namespace dravelin
