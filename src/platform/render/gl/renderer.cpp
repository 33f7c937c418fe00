/*
 * Makes the window's picture, one for each call of Draw. The overlay is collected first, its
 * embedded camera views go into textures, the screen's cameras are painted, and the overlay goes
 * on top. Both painters share one Device, so its copies of meshes and textures serve the scene and
 * the overlay alike, and its counts cover both.
 */
#include "platform/render/renderer.h"

#include "platform/render/gl/overlay_painter.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

/// Samples can be resolved only into a buffer of their own format.
GLenum WindowColorFormat() {
    GLint alphaBits = 0;
    // The query answers for the bound framebuffer, so the window's has to be bound first.
    glBindFramebuffer(GL_FRAMEBUFFER, gl::kWindowFramebuffer);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

bool IsDrawingInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(
        std::array{"llvmpipe", "softpipe", "SwiftShader"},
        [&](const char* software) { return name.find(software) != name.npos; });
}

}  // namespace

struct Renderer::State {
    void CollectOverlay();
    void PaintCameras();

    // Comes before the painters because they take a reference to it when they are built, and so it
    // also outlives them.
    gl::Device device;
    gl::ScenePainter scenePainter{device};
    gl::OverlayPainter overlayPainter{device};
    std::optional<gl::RenderTarget> multisampled;
    GLenum windowFormat = WindowColorFormat();
    bool inSoftware = IsDrawingInSoftware();
    OverlayList overlay;
    Vec2i size{0};
};

void Renderer::State::CollectOverlay() {
    const Overlay& source = Engine::Get<Overlay>();
    // The overlay is painted in list order without a depth test, so what is to lie on top has to
    // be collected last.
    source.onDrawCanvas.Raise(overlay);
    source.onDrawOnTop.Raise(overlay);
}

void Renderer::State::PaintCameras() {
    const std::vector<const Camera*> cameras = Camera::OnScreen();
    const GraphicsOptions& options = Engine::Get<GraphicsSettings>();
    const bool affordable = !inSoftware || options.multisampleInSoftware;
    if (options.samples > 0 && affordable && !cameras.empty()) {
        if (!multisampled) multisampled.emplace();
        multisampled->Prepare(size, options.samples, windowFormat);
    } else {
        // Frees the storage when multisampling is off, too slow in software, or has no camera to
        // serve.
        multisampled.reset();
    }
    const GLuint framebuffer = multisampled ? multisampled->Id() : gl::kWindowFramebuffer;

    // When the first camera does not fill the background, or there is none, the previous picture
    // would show through. Colour is enough here, since ScenePainter clears the depth for each
    // camera.
    if (cameras.empty() || cameras.front()->background == Camera::Background::EarlierCameras) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) scenePainter.Paint(*camera, framebuffer, size);
    // The overlay is drawn straight into the window, so the samples have to arrive there before
    // it.
    if (multisampled) multisampled->ResolveInto(gl::kWindowFramebuffer);
}

Renderer::Renderer() : state_(std::make_unique<State>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    State& state = *state_;
    // A window of 0 by 0 counts as 1 by 1, which keeps the aspect ratio from dividing by zero.
    state.size = glm::max(Engine::Get<Screen>().size, 1);
    state.device.BeginPicture();
    state.CollectOverlay();
    state.overlayPainter.PaintViews(state.overlay, state.scenePainter);
    state.PaintCameras();
    state.overlayPainter.Paint(state.overlay, state.size);
    // The collecting adds to this list, so without clearing, the next picture would repeat this
    // one's overlay.
    state.overlay.Clear();
}

Picture Renderer::ReadPixels() const {
    // The size is that of the last Draw, and 0 by 0 before the first.
    const Vec2i size = state_->size;
    Picture upsideDown(size);
    glBindFramebuffer(GL_FRAMEBUFFER, gl::kWindowFramebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.pixels.data());
    Picture picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // GL counts rows from the bottom: at a height of 600, row 0 of the result is row 599
            // of what was read.
            picture.At(x, y) = upsideDown.At(x, size.y - 1 - y);
            picture.At(x, y).a = 255;
        }
    }
    return picture;
}

RenderStats Renderer::Stats() const { return state_->device.Stats(); }

}  // namespace dravelin
