#pragma once

#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text/text.h"

namespace dravelin {

/// A line of text that fades in after a delay, each time that it is shown.
class TutorialText : public Component {
public:
    /// Seconds; it counts down.
    float fadeInDelay = 0;
    Handle<CanvasGroup> canvasGroup;
    Handle<Text> labelText;
    /// On a node of its own.
    Handle<Graphic> backgroundImage;

    void OnEnable() override { canvasGroup->alpha = 0; }
    void OnFrame() override {
        const float seconds = Time::Delta(TimeBase::Unscaled);
        if (fadeInDelay > 0) {
            fadeInDelay = std::max(fadeInDelay - seconds, 0.0f);
        } else {
            canvasGroup->alpha = Lerp(canvasGroup->alpha, 1.0f, seconds);
        }
    }
};

}  // namespace dravelin
