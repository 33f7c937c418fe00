#pragma once

#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

/// Shows what a camera sees, at the pixel size of the upright bounds of its rectangle.
class CameraView : public Graphic {
public:
    explicit CameraView(Handle<Camera> shown = nullptr) : camera(std::move(shown)) {}

    Handle<Camera> camera;

    void Draw(const Inherited& inherited, OverlayList& list) override;
};

}  // namespace dravelin
