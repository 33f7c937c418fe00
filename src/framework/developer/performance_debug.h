#pragma once

#include "framework/developer/frame_rate_meter.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

/// A canvas panel for trying the cost of shadows and vertical sync. Its scene supplies the labels
/// and binds buttons to the handlers.
class GameEnginePerformanceDebug : public Component {
public:
    Handle<Text> labelFPS;
    Handle<Text> labelShadow;
    Handle<Text> labelShadowResolution;
    Handle<Text> labelShadowFit;
    Handle<Text> labelShadowCascades;
    Handle<Text> labelVSync;

    // Each steps its setting to the next value.

    void OnShadowClicked();
    void OnShadowResolutionClicked();
    void OnShadowFitClicked();
    void OnShadowCascadesClicked();
    void OnVSyncClicked();

    void OnCreate() override;
    void OnFrame() override;

private:
    template <class Change>
    void ClickAndChange(Change change);
    void ShowSettings();

    FrameRateMeter meter_;
    int vsyncCount_ = 0;
};

}  // namespace dravelin
