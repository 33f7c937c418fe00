#pragma once

#include <array>

#include "platform/canvas/layout/layout.h"

namespace dravelin {

/// Gives its rectangle the size that its content asks for, but if wanted no less than its parent's.
class GameEngineContentSizeFitter : public SelfSizer {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    bool useParentMinWidth = false;
    bool useParentMinHeight = false;

    FitMode horizontalFit() const { return fits_[kHorizontal]; }
    FitMode verticalFit() const { return fits_[kVertical]; }
    void SetHorizontalFit(FitMode fit) { SetFit(kHorizontal, fit); }
    void SetVerticalFit(FitMode fit) { SetFit(kVertical, fit); }

    bool SizesAlong(CanvasAxis axis) const override {
        return fits_[axis] != FitMode::Unconstrained;
    }
    void ApplySize(CanvasAxis axis) override;
    void OnCreate() override;

private:
    void SetFit(CanvasAxis axis, FitMode fit);

    std::array<FitMode, 2> fits_{};
};

}  // namespace dravelin
