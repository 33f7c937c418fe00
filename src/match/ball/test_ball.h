#pragma once

#include <optional>
#include <string_view>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace dravelin {

class RigidBody;

/// For developers who tune the nets: a ball that shoots itself along +x every four seconds. Its
/// node needs a `RigidBody` and a `SphereCollider`.
class TestBall : public Component {
public:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void ChangeVelocity(std::string_view reason, Vec3 velocity);

    RigidBody* rigid_ = nullptr;
    Vec3 home_{0};
    float timer_ = 0;
    bool pushed_ = false;
    /// Where it turns back.
    std::optional<float> criticalX_;
};

}  // namespace dravelin
