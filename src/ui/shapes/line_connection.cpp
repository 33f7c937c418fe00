/*
 * Draws a band between two nodes by bringing their world positions into this node's space on each
 * rebuild. If an end is missing or hidden, no line is built and `positions` keeps its last values.
 */
#include "ui/shapes/line_connection.h"

#include "platform/canvas/graphics/image.h"
#include "ui/shapes/vertex_helper.h"

namespace dravelin {
namespace {

float InscribedRadius(const UiRect& rect) {
    const Vec2 size = rect.Size() * Vec2(rect.GetNode().LocalScale());
    return std::max(std::min(size.x, size.y) / 2, 0.0f);
}

}  // namespace

void GameEngineUILineConnection::BuildMesh(CanvasMesh& mesh) {
    GameEngineUIShape::BuildMesh(mesh);
    if (!from || !to || !from->GetNode().IsActive() || !IsTargetShown()) return;

    const Vec2 a(GetNode().ToLocal(from->GetNode().Position()));
    const Vec2 b(GetNode().ToLocal(to->GetNode().Position()));
    positions = {a, b};
    if (from->GetNode().Get<Image>() && to->GetNode().Get<Image>()) {
        const Vec2 along = NormalizedOrZero(b - a);
        const float length = glm::distance(a, b);
        // The cap keeps an end from passing the other node's origin: a radius of 50 at a distance
        // of 30 counts as 30.
        positions = {a + along * std::min(InscribedRadius(*from), length),
                     b - along * std::min(InscribedRadius(*to), length)};
    }
    GameEngineUIVertexHelper::DrawLine(mesh, positions, Width, GetColor());
}

}  // namespace dravelin
