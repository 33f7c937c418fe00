#pragma once

#include <map>

#include "platform/render/material.h"
#include "platform/scene/engine.h"

namespace dravelin {

/// `Off` shows the blob shadows in place of the sun's.
enum class Shadows { Off, Hard, Soft };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
/// A close fit is a little sharper; a stable one does not shimmer while the camera moves.
enum class ShadowFit { Close, Stable };

struct GraphicsOptions {
    /// Of multisampling, on the screen and in the canvas's small views; 0 for none.
    int samples = 0;
    int canvasViewSamples = 4;
    /// Whether `samples` holds without a graphics card too, where it halves the frame rate.
    bool multisampleInSoftware = true;
    Shadows shadows = Shadows::Off;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    ShadowFit shadowFit = ShadowFit::Stable;
    /// The most shadow maps, up to 4, over which a deep view is spread; 0 counts as 1.
    int shadowCascades = 1;
    /// Blends between a texture's sizes, where otherwise the nearest is taken.
    bool smoothMipmaps = false;
    /// Screen refreshes for each picture; 0 does not wait for the screen.
    int verticalSyncCount = 1;
};

/// How much work goes into a picture. A level sets all options; each may be changed afterwards.
class GraphicsSettings : public Service, public GraphicsOptions {
public:
    static constexpr int kLevelCount = 3;
    /// Below these detail limits the lit shader drops the light, or gloss and received shadows.
    static constexpr int kLightingDetail = 100;
    static constexpr int kFullDetail = 200;

    GraphicsSettings() { SetLevel(1); }

    /// 0 is low, 1 medium, 2 high.
    int Level() const { return level_; }
    /// Clamps `level`.
    void SetLevel(int level);

    /// For all shaders, and for single ones. The lower of the two holds.
    int detailLimit = kFullDetail;
    std::map<Shader, int> shaderDetailLimits;
    int DetailOf(Shader shader) const;

private:
    int level_ = 0;
};

}  // namespace dravelin
