#pragma once

#include "platform/canvas/graphics/graphic.h"

namespace dravelin {

/// A hard copy behind the mesh, moved by `offset`.
MeshEffect ShadowEffect(Color color, Vec2 offset);

/// Copies behind the mesh, `width` away all around. For short texts.
MeshEffect OutlineEffect(Color color, float width);

/// Multiplies the mesh by a blend from its top to its bottom.
MeshEffect GradientEffect(Color top, Color bottom);

}  // namespace dravelin
