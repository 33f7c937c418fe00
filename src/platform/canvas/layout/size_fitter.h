#pragma once

#include <array>

#include "platform/canvas/layout/layout.h"

namespace dravelin {

/// Gives its rectangle the size that its own text or layout group asks for, around the pivot.
class SizeFitter : public SelfSizer {
public:
    enum class Fit { None, Min, Preferred };

    SizeFitter(Fit horizontal, Fit vertical) : fits_{horizontal, vertical} {}
    /// To the preferred size along one axis, as the content of a list needs it.
    explicit SizeFitter(CanvasAxis axis) { fits_[axis] = Fit::Preferred; }

    bool SizesAlong(CanvasAxis axis) const override { return fits_[axis] != Fit::None; }
    void ApplySize(CanvasAxis axis) override;

private:
    std::array<Fit, 2> fits_{};
};

}  // namespace dravelin
