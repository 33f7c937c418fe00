#pragma once

#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// A soft dark disc on the ground straight below its node, for the quality levels without the
/// sun's shadows. The alpha of `tint` says how dark it is.
class BlobShadow : public Drawable {
public:
    explicit BlobShadow(float worldRadius = 1);

    float radius;
    float groundHeight = 0.02f;
    /// Shows at every quality level.
    bool always = false;

    Bounds WorldBounds() const override;
    Mat4 MeshToWorld() const override;
};

}  // namespace dravelin
