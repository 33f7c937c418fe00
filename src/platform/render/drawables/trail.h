#pragma once

#include <deque>

#include "platform/render/drawables/drawable.h"

namespace dravelin {

/// A ribbon along the recent path of its node, which faces the camera and fades towards its end.
/// `tint` colours it. Disabling it forgets the path.
class Trail : public Drawable {
public:
    /// After whatever moves the node in a late-frame hook.
    static constexpr int kOrder = 1000;

    Trail();

    /// How long a point of the path lasts, in scaled time.
    float seconds = 0.3f;
    float startWidth = 0.5f;
    float endWidth = 0;

    /// Forgets the path, as after a jump to another place.
    void Clear() { path_.clear(); }

    void OnLateFrame() override;
    void OnDisable() override;
    Bounds WorldBounds() const override;
    void PrepareMesh(const Camera& camera) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    // Newest first.
    std::deque<Point> path_;
};

}  // namespace dravelin
