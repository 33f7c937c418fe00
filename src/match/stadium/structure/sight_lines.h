#pragma once

#include "platform/scene/component.h"

namespace dravelin {

class Stadium;

/// The layer of everything above the lower tier on the near side.
inline constexpr int kCutAwayLayer = 20;

/// Keeps each camera's view right. During play, a camera behind the near stand looks through all
/// of `kCutAwayLayer`, while one inside the stadium sees the bowl whole. Its node is the
/// marker by which the match decides whether the far crowd is in view.
class SightLines : public Component {
public:
    /// After the cameras have moved.
    static constexpr int kOrder = 100;

    explicit SightLines(const Stadium& stadium) : stadium_(stadium) {}

    void OnLateFrame() override;

private:
    void PlaceCrowdMarker();

    const Stadium& stadium_;
};

}  // namespace dravelin
