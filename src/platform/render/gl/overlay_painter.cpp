/*
 * Paints a list of textured or plain triangle batches flat over the window, in list order. Batches
 * that show a camera take two steps: PaintViews renders each such camera into a texture of its
 * own, and Paint then walks the same list and picks the textures up by position. The list
 * therefore has to stay unchanged between the two calls. Vertices and indices go up once for the
 * whole list, and a batch is just a range of the indices.
 */
#include "platform/render/gl/overlay_painter.h"

namespace dravelin::gl {
namespace {

/// The least size that every OpenGL ES 3 card can draw into. A larger view is stretched.
constexpr float kLargestViewSide = 2048;

void SetBlend(Blend blend) {
    // Colours come multiplied by their alpha, hence the source factor of one. Additive keeps the
    // background whole, and for Opaque the function has no effect since blending is off.
    Switch(GL_BLEND, blend != Blend::Opaque);
    glBlendFunc(GL_ONE, blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

/// False when nothing is left to draw in.
bool SetClip(Rect clip, Vec2i screenSize) {
    // A clip from (10.4, -5) to (50.6, 20) in a window of 800 by 600 is cut to start at y = 0,
    // then rounds to 10..51 and 0..20, which is a scissor box of 41 by 20 pixels.
    const Rect shown = clip.Intersection({Vec2(0), Vec2(screenSize)});
    if (shown.IsEmpty()) return false;
    const Vec2i low(glm::round(shown.min));
    const Vec2i high(glm::round(shown.max));
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    return true;
}

}  // namespace

OverlayPainter::OverlayPainter(Device& device) : device_(device) {
    // The vertex array remembers which buffer was bound when each input was described, so both
    // have to be bound before FeedFloats.
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    FeedFloats<OverlayVertex>(0, 2, offsetof(OverlayVertex, position));
    FeedFloats<OverlayVertex>(1, 2, offsetof(OverlayVertex, uv));
    FeedFloats<OverlayVertex>(2, 4, offsetof(OverlayVertex, color));
}

void OverlayPainter::PaintViews(const OverlayList& list, ScenePainter& scene) {
    std::size_t count = 0;
    for (const OverlayList::Batch& batch : list.batches) {
        if (!batch.view) continue;
        // Targets are reused by position, so views that keep their order, size and sample count
        // need no new storage.
        if (count == views_.size()) views_.emplace_back();
        TextureTarget& target = views_[count++];
        const Vec2 wanted = batch.viewRect.Size();
        // A view of 4096 by 1024 gets the scale 0.5 and a target of 2048 by 512; a smaller one
        // keeps the scale 1. Rounding up keeps a side of 0.3 at one pixel instead of none.
        const float scale = std::min(kLargestViewSide / std::max(wanted.x, wanted.y), 1.0f);
        const Vec2i size(glm::ceil(wanted * scale));
        target.Prepare(size, Engine::Get<GraphicsSettings>().canvasViewSamples);
        scene.Paint(*batch.view, target.Id(), size);
        target.Resolve();
    }
    while (views_.size() > count) views_.pop_back();
}

void OverlayPainter::Paint(const OverlayList& list, Vec2i screenSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, kWindowFramebuffer);
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    // Binding an index buffer changes the bound vertex array, so this one has to be in place
    // before the indices are uploaded.
    glBindVertexArray(layout_);
    Upload<OverlayVertex>(GL_ARRAY_BUFFER, vertices_, list.vertices, GL_STREAM_DRAW);
    Upload<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, indices_, list.indices, GL_STREAM_DRAW);

    const bool smoothMipmaps = Engine::Get<GraphicsSettings>().smoothMipmaps;
    auto view = views_.begin();
    for (const OverlayList::Batch& batch : list.batches) {
        // Has to advance even when the batch is clipped away, or later batches would show the
        // wrong camera.
        if (batch.view) (view++)->BindTexture();
        if (!SetClip(batch.style.clip, screenSize)) continue;
        if (batch.style.texture) device_.Bind(batch.style.texture, smoothMipmaps);
        const Features features = batch.view || batch.style.texture ? kTextured : Features{};
        glUniform2f(programs_.Use(features)["screenSize"], static_cast<float>(screenSize.x),
                    static_cast<float>(screenSize.y));
        SetBlend(batch.style.blend);
        device_.DrawTriangles(batch.firstIndex, batch.indexCount);
    }
    // The scissor test also limits clears and blits, so leaving it on would cut the next picture
    // down to the last clip.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace dravelin::gl
