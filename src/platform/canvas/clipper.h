#pragma once

#include "platform/canvas/widget.h"

namespace dravelin {

/// Confines drawing and pointer hits of its node and everything below to its upright bounds.
class Clipper : public Widget {
public:
    /// Negative insets leave room for shadows and focus rings.
    explicit Clipper(Insets clipInsets = {}) : insets(clipInsets) {}

    Insets insets;

    void PassDown(Inherited& inherited) const override;
};

}  // namespace dravelin
