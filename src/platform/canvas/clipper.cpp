/*
 * Cuts the inherited clip to the widget's own bounds, so a nested clipper can narrow the area but
 * not widen it.
 */
#include "platform/canvas/clipper.h"

namespace dravelin {

void Clipper::PassDown(Inherited& inherited) const {
    const Rect area = BoundsOnScreen(insets.Shrink(GetRect().LocalRect()), GetNode().WorldMatrix());
    inherited.clip = inherited.clip.Intersection(area);
}

}  // namespace dravelin
