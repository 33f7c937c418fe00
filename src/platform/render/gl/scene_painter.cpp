/*
 * Paints one camera's view into a given framebuffer. Paint works out the View, draws the shadow
 * maps it needs, and then draws opaque surfaces, sky and blended surfaces in that order. Shadow
 * maps and picture share one uniform buffer, which is refilled ahead of the draws that read it.
 */
#include "platform/render/gl/scene_painter.h"

#include "platform/scene/node.h"

namespace dravelin::gl {
namespace {

/// The block `Pass` of shaders/pass.glsl, which explains the members.
struct PassUniforms {
    // Uploaded byte for byte, so the order and size of the members have to match the block in the
    // shader.
    Mat4 worldToClip;
    Mat4 clipToWorld;
    Mat4 worldToSun;
    std::array<Vec4, kMaxCascades> cascades;
    // Unused cascades start at the greatest float, beyond any distance. Four cascades need just
    // three starts, so w is free for the size of a shadow texel.
    Vec4 cascadeStarts{std::numeric_limits<float>::max()};
    Vec4 eye;
    Vec4 eyePlane;
    Vec4 towardsSun{0, 1, 0, 0};
    Color sunLight = kBlack;
    Color lightFromAbove;
    Color lightFromBelow;
    Color zenith;
    Color horizon;
    Vec4 fogRamp;
};

int ShadowSide() { return ShadowMapSide(Engine::Get<GraphicsSettings>().shadowResolution); }

PassUniforms UniformsOf(const View& view) {
    const SkyLook& sky = view.sky;
    // Keeps the ramp finite when the fog ends where it starts. Fog from 10 to 60 gives x = 0.02
    // and y = -0.2, so that distance * x + y is 0 at 10 and 1 at 60.
    const float fogDepth = std::max(sky.fogEnd - sky.fogStart, 0.01f);
    PassUniforms pass{.worldToClip = view.worldToClip,
                      .clipToWorld = glm::inverse(view.worldToClip),
                      .worldToSun = view.shadows.worldToSun,
                      .eye = Vec4(view.camera.GetNode().Position(), 1),
                      .eyePlane = view.eyePlane,
                      .lightFromAbove = sky.lightFromAbove,
                      .lightFromBelow = sky.lightFromBelow,
                      .zenith = sky.zenith,
                      .horizon = sky.horizon,
                      .fogRamp = Vec4(1, -sky.fogStart, 0, 0) / fogDepth};
    if (view.sun) {
        pass.towardsSun = Vec4(-view.sun->GetNode().Forward(), 0);
        pass.sunLight = view.sun->color;
    }
    for (int i = 0; i < std::ssize(view.shadows.cascades); ++i) {
        const auto& [start, area] = view.shadows.cascades[i];
        // Scale and offset that take the area to 0..1. An area from -10 to 30 has the scale 0.025
        // and the offset 0.25, so -10 becomes 0 and 30 becomes 1.
        pass.cascades[i] = Vec4(1.0f / area.Size(), -area.min / area.Size());
        // The first cascade needs no start, as nothing comes before it; the second one's goes into
        // x.
        if (i > 0) pass.cascadeStarts[i - 1] = start;
    }
    pass.cascadeStarts.w = 1.0f / static_cast<float>(ShadowSide());
    return pass;
}

void UsePass(const Buffer& buffer, const PassUniforms& pass) {
    Upload(GL_UNIFORM_BUFFER, buffer, std::span(&pass, 1), GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, kPassBinding, buffer);
}

/// Nothing when earlier cameras are to show through.
std::optional<Color> BackgroundOf(const View& view) {
    // A canvas view starts out transparent whatever its background says, so that the overlay
    // beneath can show through.
    if (view.camera.target == Camera::Target::Canvas) return kClear;
    switch (view.camera.background) {
        case Camera::Background::Sky: return view.sky.horizon;
        case Camera::Background::Color: return view.camera.backgroundColor;
        case Camera::Background::EarlierCameras: break;
    }
    return std::nullopt;
}

void Clear(std::optional<Color> color) {
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // The depth mask applies to clears as well, and the sky or a blended surface may have left it
    // off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

void ScenePainter::Paint(const Camera& camera, GLuint framebuffer, Vec2i size) {
    const View view(camera, static_cast<float>(size.x) / static_cast<float>(size.y));
    glEnable(GL_DEPTH_TEST);
    // SurfacePainter switches blending on and off but leaves the function alone, while the overlay
    // changes it, so it is set anew here.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Comes first because it changes the framebuffer, the viewport and the pass uniforms, which
    // are then set for the picture.
    PaintShadowMaps(view);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    Clear(BackgroundOf(view));
    UsePass(passUniforms_, UniformsOf(view));
    surfaces_.Paint(view.opaque, SurfacePainter::Purpose::Picture);
    const bool hasSky =
        camera.target == Camera::Target::Screen && camera.background == Camera::Background::Sky;
    // After the opaque surfaces, so that the depth test skips the pixels they cover. Before the
    // blended ones, which write no depth and would be painted over.
    if (hasSky && view.SeesSky()) PaintSky();
    surfaces_.Paint(view.blended, SurfacePainter::Purpose::Picture);
}

void ScenePainter::PaintShadowMaps(const View& view) {
    const auto& cascades = view.shadows.cascades;
    if (cascades.empty()) return;
    shadowMaps_.Prepare(ShadowSide(), static_cast<int>(cascades.size()));
    for (int i = 0; i < std::ssize(cascades); ++i) {
        shadowMaps_.BeginMap(i);
        // A shadow map needs only the projection; the other members keep their defaults.
        UsePass(passUniforms_, {.worldToClip = view.shadows.WorldToClip(cascades[i])});
        surfaces_.Paint(view.CastersOf(cascades[i]), SurfacePainter::Purpose::ShadowMap);
    }
}

void ScenePainter::PaintSky() {
    // Sets the states that the last surface may have left otherwise. LEQUAL lets through a sky at
    // the far plane, whose depth equals the cleared one.
    skyProgram_.Use(0);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    device_.DrawBareTriangle();
}

}  // namespace dravelin::gl
