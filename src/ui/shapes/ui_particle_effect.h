#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace dravelin {

/// A node that flies over the canvas. Rates are for a sixtieth of a second, places screen pixels.
struct GameEngineUIParticle {
    Handle<Node> gameObject;
    Vec3 speed{0};
    /// Degrees, in every frame whatever the time scale.
    Vec3 rotation{0};
    float gravity = 0;
    Vec2 scaleChange{0};
    bool destroyOnZeroScale = false;
    /// It ends below this height.
    float destroyPositionY = -1;

    void Tick();
};

/// Throws copies of a template over the canvas.
class GameEngineUIParticleEffect : public Component {
public:
    /// Each particle draws its values from between the bounds.
    struct Burst {
        Vec2 minSpeed{0}, maxSpeed{0};
        Vec3 minRotation{0}, maxRotation{0};
        float minGravity = 0, maxGravity = 0;
        Vec2 scaleChange{0};
    };

    /// Without one nothing is thrown.
    Template particleTemplate;
    std::vector<GameEngineUIParticle> activeParticles;

    void createCustomEffect(int cntParticles, Node& parent, const Burst& burst);
    void createExplodeAndFallDownEffect(int cntParticles, Node& parent);

    void OnFrame() override;
};

}  // namespace dravelin
