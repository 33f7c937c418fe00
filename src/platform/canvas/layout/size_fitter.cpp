/*
 * Measures its own node and writes the minimum or preferred length back to the rectangle.
 */
#include "platform/canvas/layout/size_fitter.h"

namespace dravelin {

void SizeFitter::ApplySize(CanvasAxis axis) {
    const LayoutSize wish = MeasureLayout(GetRect(), axis);
    GetRect().SetSize(axis, fits_[axis] == Fit::Min ? wish.min : wish.preferred);
}

}  // namespace dravelin
