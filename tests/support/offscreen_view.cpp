#include "support/offscreen_view.h"

#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>

#include "platform/system/screen.h"

namespace dravelin {
namespace {

// Once the graphics driver is unloaded, all that its globals held looks lost to the leak checker.
void KeepLibrariesLoaded() {
    std::vector<std::string> paths;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &paths);
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

Picture OffscreenView::Draw() {
    const Vec2i size = Engine::Get<Screen>().size;
    // A surface in memory keeps the size that it was made with.
    if (!renderer_ || window_->PixelSize() != size) {
        renderer_.reset();
        window_.emplace(WindowOptions{.size = size, .offscreen = true});
        KeepLibrariesLoaded();
        renderer_.emplace();
    }
    renderer_->Draw();
    return renderer_->ReadPixels();
}

}  // namespace dravelin
