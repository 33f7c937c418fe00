/*
 * Recolours a model either by moving a part's texture coordinates to another row of the palette or
 * by repainting cells of the palette itself. The first way edits a copy of the mesh and always
 * starts from the untouched original; the second queues its cells until the texture is written.
 * `meshRenderer` must be set before either is used.
 */
#include "match/character/mesh_uv_colorizer.h"

#include <cmath>
#include <utility>

namespace dravelin {
namespace {

using Colorizer = GameEngineAnimatedCharacterMeshUVColorizer;

Pixel ToPixel(Color color) {
    const auto byte = [](float part) {
        // The clamp keeps the rounded value within 0 to 255, so the cast cannot wrap; 0.5 becomes
        // 128.
        return static_cast<std::uint8_t>(std::lround(Clamp01(part) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void Colorizer::CreateResetMesh() {
    // Only the first call keeps the renderer's mesh as the original. Later calls copy that one
    // again and so drop every row chosen before.
    if (!originalMesh_) originalMesh_ = meshRenderer->mesh;
    meshRenderer->mesh = newMesh_ = std::make_shared<Mesh>(*originalMesh_);
}

void Colorizer::Colorize(int part, int colorIndex) {
    if (!IsCell(part, colorIndex)) return;
    if (!newMesh_) CreateResetMesh();
    for (std::size_t i = 0; i < originalMesh_->vertices.size(); ++i) {
        const Vec2 uv = originalMesh_->vertices[i].uv;
        const bool inTopRow = uv.y >= 1 - colorsSizeNormalized && uv.y < 1;
        const bool inColumn =
            uv.x >= partsSizeNormalized * part && uv.x < partsSizeNormalized * (part + 1);
        if (inTopRow && inColumn) {
            // With rows of 0.2, index 1 takes 0.9 to 1.7, which the repeating texture shows as
            // 0.7, the second row from the top. Reading from the original keeps repeated calls
            // from adding up.
            newMesh_->vertices[i].uv.y = uv.y + 1 - colorsSizeNormalized * colorIndex;
        }
    }
    ++newMesh_->version;
}

int Colorizer::GetPartIndex(std::string_view part) const {
    const auto found = std::ranges::find(parts, part);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

void Colorizer::ModifyColor(int part, int colorIndex, Color color, bool applyTexture) {
    if (!IsCell(part, colorIndex)) return;
    unapplied_.push_back({part, colorIndex, color});
    if (applyTexture) ApplyTexture();
}

void Colorizer::ApplyTexture() {
    const MaterialRef material = meshRenderer->SharedMaterial();
    // Leaving here keeps the queued cells for a later call.
    if (!material || !material->texture) return;
    Picture& palette = material->texture->Edit();
    const Vec2i cell(Vec2(palette.size) * Vec2(partsSizeNormalized, colorsSizeNormalized));
    // Empties the queue while painting in order, so the last colour given to a cell wins.
    for (const auto& [part, colorIndex, color] : std::exchange(unapplied_, {})) {
        const Vec2i first = cell * Vec2i(part, colorIndex);
        const Vec2i end = glm::min(first + cell, palette.size);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) palette.At(x, y) = ToPixel(color);
        }
    }
}

bool Colorizer::IsCell(int part, int colorIndex) const {
    return part >= 0 && part < std::ssize(parts) && colorIndex >= 0 && colorIndex < colorsCount;
}

}  // namespace dravelin
