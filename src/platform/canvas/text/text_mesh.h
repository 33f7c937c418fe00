#pragma once

#include <string_view>

#include "platform/canvas/graphics/canvas_mesh.h"
#include "platform/canvas/text/text_layout.h"
#include "platform/render/mesh.h"

namespace dravelin {

/// Fills the empty mesh with glyphs that meet the screen's pixels one to one at that density.
/// A tag's colour replaces `color` but for its alpha.
void BuildTextMesh(CanvasMesh& mesh, const TextLayout& layout, FontFace face, Color color,
                   float pixelsPerUnit);

struct WorldText {
    MeshRef mesh;
    /// Draw the mesh with it, unlit and alpha-blended.
    TextureRef texture;
};

/// Text in the x-y plane for a camera that looks along +z. The style's size is in world units, and
/// its alignment says which point of the text is the origin. It neither wraps nor shrinks.
WorldText MakeWorldText(std::string_view text, TextStyle style, Color color = kWhite);

}  // namespace dravelin
