#pragma once

#include <span>
#include <vector>

#include "platform/render/drawables/drawable.h"
#include "platform/render/gl/device.h"
#include "platform/render/gl/program.h"

namespace dravelin::gl {

/// One section of a drawable's mesh, as one pass draws it.
struct Surface {
    const Drawable* drawable = nullptr;
    std::size_t section = 0;
    const Material* material = nullptr;
    Features features = 0;
    /// From the camera.
    float distance = 0;
};

/// Draws surfaces in the given order. Neighbours that share a material share its set-up, and small
/// ones, such as the tiles of a lawn, become a single draw call.
class SurfacePainter {
public:
    enum class Purpose { Picture, ShadowMap };

    explicit SurfacePainter(Device& device) : device_(device) {}

    void Paint(std::span<const Surface> surfaces, Purpose purpose);

private:
    const Program& ApplyMaterial(const Surface& surface, Purpose purpose);
    void PaintAlone(const Program& program, const Surface& surface);
    void PaintMerged(const Program& program, std::span<const Surface> surfaces);

    Device& device_;
    ProgramFamily programs_{"surface"};
    MeshRef merged_ = std::make_shared<Mesh>();
    std::vector<Mat4> bones_;
};

}  // namespace dravelin::gl
