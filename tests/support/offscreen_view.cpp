#include "support/offscreen_view.h"

#include "platform/system/screen.h"

namespace dravelin {

Picture OffscreenView::Draw() {
    const Vec2i size = Engine::Get<Screen>().size;
    // A surface in memory keeps the size that it was made with.
    if (!renderer_ || window_->PixelSize() != size) {
        renderer_.reset();
        window_.emplace(WindowOptions{.size = size, .offscreen = true});
        renderer_.emplace();
    }
    renderer_->Draw();
    return renderer_->ReadPixels();
}

}  // namespace dravelin
