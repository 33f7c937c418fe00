#pragma once

#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

/// Copies behind the mesh, `width` away all around. For short texts.
MeshEffect OutlineEffect(Color color, float width);

/// Multiplies the mesh by a blend from its top to its bottom.
MeshEffect GradientEffect(Color top, Color bottom);

}  // namespace dravelin
