/*
 * Builds a flag from two rippling sheets, a crest above a larger cloth. Both take their shape from
 * the same function of place and time, so the crest follows the waves of the cloth beneath it.
 */
#include "match/camera/team_flag.h"

#include "platform/render/drawables/drawable.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/scene.h"

namespace dravelin {
namespace {

// Tilted towards the near stand, as if held up at its far edge.
class RipplingSheet : public Drawable {
public:
    RipplingSheet(Vec2 size, float lift, Material material)
        : Drawable(nullptr, MakeMaterial(std::move(material))), size_(size), lift_(lift) {
        Shape();
    }

    // The wave moves with the clock, so the mesh is built anew whenever it is prepared for a
    // camera.
    void PrepareMesh(const Camera&) override { Shape(); }

private:
    void Shape() {
        const auto phase = static_cast<float>(Time::Now()) * 3;
        const auto pointAt = [&](Vec2 uv) {
            const Vec2 at = (uv - 0.5f) * size_;
            // The cloth reaches 7 from its middle, so its low edge lies at 2.4 - 1.75 = 0.65 and
            // dips to 0.43 at the least, still above y = 0.
            const float ripple = 0.22f * std::sin(0.7f * at.x + 0.3f * at.y + phase);
            return Vec3(at.x, 2.4f + 0.25f * at.y + ripple + lift_, at.y);
        };
        mesh = MeshBuilder().Surface({24, 8}, pointAt).Build();
    }

    Vec2 size_;
    float lift_;
};

}  // namespace

Node& BuildTeamFlag(std::string name, Vec3 place) {
    Node& flag = CreateNode(std::move(name));
    flag.SetPosition(place);
    // The lift of 0.12 keeps the crest clear of the cloth; at the same height the two surfaces
    // would flicker through each other.
    flag.Add<RipplingSheet>(Vec2(12), 0.12f, Material{.alphaCutoff = 0.5f});
    flag.AddChild("Sheet")
        .Add<RipplingSheet>(Vec2(20, 14), 0,
                            Material{.color = Color::Hex(0xF2F5FF), .twoSided = true})
        .castsShadows = true;
    return flag;
}

}  // namespace dravelin
