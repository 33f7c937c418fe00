/*
 * Fills in the options of a quality level and finds the detail limit that holds for a shader.
 */
#include "platform/render/graphics_settings.h"

#include <array>

namespace dravelin {
namespace {

constexpr std::array<GraphicsOptions, GraphicsSettings::kLevelCount> kLevels{{
    {.canvasViewSamples = 0},
    {.samples = 4, .multisampleInSoftware = false, .shadows = Shadows::Hard, .shadowCascades = 2},
    {.samples = 4,
     .shadows = Shadows::Soft,
     .shadowResolution = ShadowResolution::High,
     .shadowCascades = 4,
     .smoothMipmaps = true},
}};

}  // namespace

void GraphicsSettings::SetLevel(int level) {
    level_ = std::clamp(level, 0, kLevelCount - 1);
    // Overwrites options changed one by one, too; those a level leaves out return to their
    // defaults. The detail limits lie outside GraphicsOptions and stay.
    static_cast<GraphicsOptions&>(*this) = kLevels[level_];
}

int GraphicsSettings::DetailOf(Shader shader) const {
    const auto own = shaderDetailLimits.find(shader);
    return own == shaderDetailLimits.end() ? detailLimit : std::min(detailLimit, own->second);
}

}  // namespace dravelin
