/*
 * Turns a run of surfaces into few draw calls without changing their order. Paint takes batches
 * off the front, applies a material only when the look changes, and then either draws a surface
 * from its own mesh or joins several small ones into merged_. That mesh and bones_ are scratch
 * space, refilled for each use.
 */
#include "platform/render/gl/surface_painter.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/drawables/skinned_drawable.h"
#include "platform/render/graphics_settings.h"

namespace dravelin::gl {
namespace {

/// Above this, moving the vertices on the processor costs more than a draw call.
constexpr std::size_t kMostVerticesToMerge = 100;

bool LookAlike(const Surface& a, const Surface& b) {
    // The features count too, because they choose the shader variant.
    return a.material == b.material && a.features == b.features;
}

bool IsMergeable(const Surface& surface) {
    // A skinned mesh gets its place from many bones, which one merged placement cannot express.
    // The limit concerns the whole mesh, even when the surface is just a section of it, since
    // merging hands over all its vertices.
    return !(surface.features & kSkinned) &&
           surface.drawable->mesh->vertices.size() <= kMostVerticesToMerge;
}

/// How many of the leading surfaces go into one draw call.
std::size_t BatchLength(std::span<const Surface> surfaces) {
    // The first surface is tested as well, so a large or skinned one gives 0, which is raised to 1
    // so that Paint moves on. Two small meshes and one of 5000 vertices in the same material give
    // a batch of 2, then one of 1. The span must not be empty.
    const auto end = std::ranges::find_if_not(surfaces, [&](const Surface& surface) {
        return LookAlike(surface, surfaces.front()) && IsMergeable(surface);
    });
    return std::max<std::size_t>(end - surfaces.begin(), 1);
}

void SetTint(const Program& program, Color tint) {
    glUniform4f(program["tint"], tint.r, tint.g, tint.b, tint.a);
}

// Mirroring turns the corners' order around, so without the switch culling would remove the wrong
// side.
void SetFront(const Mat4& placement) { glFrontFace(IsMirroring(placement) ? GL_CCW : GL_CW); }

void SetPlacement(const Program& program, const Mat4& placement) {
    SetFront(placement);
    glUniformMatrix4fv(program["meshToWorld"], 1, GL_FALSE, glm::value_ptr(placement));
    glUniformMatrix3fv(program["normalToWorld"], 1, GL_FALSE,
                       glm::value_ptr(NormalMatrix(placement)));
}

void SetBones(const Program& program, std::span<const Mat4> bones) {
    // The first bone decides for the whole mesh. There has to be at least one bone, and no more
    // than kMaxBones, which is the room in `rows`.
    SetFront(bones.front());
    std::array<glm::mat3x4, SkinnedDrawable::kMaxBones> rows;
    // The last row of a bone's matrix is 0, 0, 0, 1 and need not be sent. Transposing puts the
    // three useful rows into columns, which makes 12 floats for each bone instead of 16.
    std::ranges::transform(bones, rows.begin(),
                           [](const Mat4& bone) { return glm::mat3x4(glm::transpose(bone)); });
    glUniformMatrix3x4fv(program["boneToWorld"], static_cast<GLsizei>(bones.size()), GL_FALSE,
                         glm::value_ptr(rows[0]));
}

void SetRasterState(const Material& material, SurfacePainter::Purpose purpose) {
    const bool intoShadow = purpose == SurfacePainter::Purpose::ShadowMap;
    // Blended surfaces cast shadows like opaque ones, writing depth; in the picture they leave the
    // depth as it is.
    const bool blended = !intoShadow && material.blend != Blend::Opaque;
    Switch(GL_BLEND, blended);
    Switch(GL_CULL_FACE, !material.twoSided);
    glDepthMask(!blended);
    // Switching the depth test off would stop depth writes too, so a material without the test
    // gets a comparison that lets everything pass.
    glDepthFunc(intoShadow || material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    // A caster steps back so as not to shade itself; a decal steps forward.
    Switch(GL_POLYGON_OFFSET_FILL, intoShadow || material.decal);
    intoShadow ? glPolygonOffset(2, 4) : glPolygonOffset(-1, -4);
}

}  // namespace

void SurfacePainter::Paint(std::span<const Surface> surfaces, Purpose purpose) {
    // Starts empty at each call, because the sky or another pass may have changed the state since
    // the last one.
    const Surface* applied = nullptr;
    const Program* program = nullptr;
    while (!surfaces.empty()) {
        const auto batch = surfaces.first(BatchLength(surfaces));
        surfaces = surfaces.subspan(batch.size());
        if (!applied || !LookAlike(*applied, batch.front())) {
            applied = &batch.front();
            program = &ApplyMaterial(*applied, purpose);
        }
        batch.size() > 1 ? PaintMerged(*program, batch) : PaintAlone(*program, batch.front());
    }
}

const Program& SurfacePainter::ApplyMaterial(const Surface& surface, Purpose purpose) {
    const Material& material = *surface.material;
    const Program& program = programs_.Use(surface.features);
    SetRasterState(material, purpose);
    glUniform1i(program["twoSided"], material.twoSided);
    // The background is multiplied by one minus the alpha, so an alpha of 0 leaves it whole and
    // simply adds the colour. Additive materials thus need no blend function of their own.
    glUniform1f(program["coverage"], material.blend == Blend::Additive ? 0 : 1);
    glUniform1f(program["gloss"], material.gloss);
    if (surface.features & kTextured) {
        device_.Bind(material.texture, Engine::Get<GraphicsSettings>().smoothMipmaps);
        glUniform4f(program["textureScaleAndOffset"], material.textureScale.x,
                    material.textureScale.y, material.textureOffset.x, material.textureOffset.y);
        glUniform1f(program["alphaCutoff"], material.alphaCutoff);
    }
    return program;
}

void SurfacePainter::PaintAlone(const Program& program, const Surface& surface) {
    const Drawable& drawable = *surface.drawable;
    if (surface.features & kSkinned) {
        // The drawable appends its matrices, so those of the previous one have to go first.
        bones_.clear();
        drawable.AppendBoneMatrices(bones_);
        SetBones(program, bones_);
    } else {
        SetPlacement(program, drawable.MeshToWorld());
    }
    SetTint(program, surface.material->color * drawable.tint);
    device_.Bind(drawable.mesh);
    const auto indices = drawable.mesh->Section(surface.section);
    // The section lies within the mesh's own indices, so the distance between the pointers is its
    // first index, counted in indices and not in bytes: 300 for a section that follows 300 others.
    device_.DrawTriangles(indices.data() - drawable.mesh->indices.data(), indices.size());
}

void SurfacePainter::PaintMerged(const Program& program, std::span<const Surface> surfaces) {
    merged_->vertices.clear();
    merged_->indices.clear();
    // The new version marks the Device's copy as out of date; without it, the previous batch would
    // be drawn again.
    ++merged_->version;
    for (const Surface& surface : surfaces) {
        const Drawable& drawable = *surface.drawable;
        // Placement and tint differ within a batch, so they go into the vertices. What remains for
        // the uniforms is an identity placement and the material's colour, which the batch has in
        // common.
        AppendPlaced(merged_->vertices, merged_->indices, drawable.mesh->vertices,
                     drawable.mesh->Section(surface.section), drawable.MeshToWorld(),
                     drawable.tint);
    }
    SetPlacement(program, Mat4(1));
    SetTint(program, surfaces.front().material->color);
    device_.Bind(merged_);
    device_.DrawTriangles(0, merged_->indices.size());
}

}  // namespace dravelin::gl
