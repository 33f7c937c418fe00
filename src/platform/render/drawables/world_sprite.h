#pragma once

#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// An unlit, blended picture in its node's x-y plane, the right way round for someone who looks
/// along +z; a pitch of 90 lays it on the ground. `tint` colours it.
class WorldSprite : public Drawable {
public:
    explicit WorldSprite(TextureRef texture = {}, Vec2 worldSize = {1, 1});

    Vec2 size;
    /// The point of the picture that lies on the node, from (0, 0) to (1, 1).
    Vec2 pivot{0.5f, 0.5f};

    TextureRef GetTexture() const { return materials.at(0)->texture; }
    void SetTexture(TextureRef texture) { materials.at(0)->texture = std::move(texture); }

    Mat4 MeshToWorld() const override;
};

}  // namespace dravelin
