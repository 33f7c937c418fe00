#pragma once

#include <memory>

#include "platform/formats/picture.h"

namespace dravelin {

struct RenderStats {
    // Of the last picture, shadows and overlay included.
    int triangles = 0;
    int drawCalls = 0;
    // Copies held on the graphics card.
    int meshes = 0;
    int textures = 0;
};

/// Paints the current engine's scene. An OpenGL ES 3 context must be current from its making to its
/// end, and it may outlive an engine. Nothing else in the game needs that context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Paints the cameras and then the `Overlay` into the default framebuffer, at `Screen::size`.
    /// That framebuffer should have 24 bits of depth and no multisampling of its own. Throws
    /// `ContentError` for a shader or texture that is missing or broken.
    void Draw();
    /// What `Draw` has painted. Call it before the buffers are swapped.
    Picture ReadPixels() const;
    RenderStats Stats() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
