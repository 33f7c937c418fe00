#include "platform/canvas/widget.h"

namespace dravelin {

UiRect& Widget::GetRect() const {
    if (!rect_) rect_ = UiRect::Of(GetNode());
    // A destroyed widget may still be used until the end of the frame, when handles read empty.
    return rect_ ? *rect_ : UiRect::Of(GetNode());
}

}  // namespace dravelin
