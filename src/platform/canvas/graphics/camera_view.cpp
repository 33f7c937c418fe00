/*
 * Adds the camera's view to the overlay list, tinted and faded, unless the camera is null, the
 * colour transparent or the area clipped away.
 */
#include "platform/canvas/graphics/camera_view.h"

namespace dravelin {

void CameraView::Draw(const Inherited& inherited, OverlayList& list) {
    const Rect area = GetRect().ScreenRect();
    const Color color = GetColor() * tint * kWhite.WithAlpha(inherited.alpha);
    if (!camera || color.a <= 0 || inherited.clip.Intersection(area).IsEmpty()) return;
    list.AddView(*camera, area, inherited.clip, color);
}

}  // namespace dravelin
