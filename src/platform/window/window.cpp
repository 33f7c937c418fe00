/*
 * Opens an SDL window with an OpenGL ES 3.0 context, reports its size and shows what was drawn.
 * The constructor starts SDL's video system, states what the context needs, then creates the
 * window and its context; it throws WindowError when the video system, the window or the context
 * cannot be had. ConnectServices writes into the current engine's services, so an engine must
 * exist by then.
 */
#include "platform/window/window.h"

#include <optional>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/system/browser.h"
#include "platform/system/device.h"

namespace dravelin {
namespace {

const Vec2i kSmallestSize{320, 180};
constexpr const char* kNoDisplay = "cannot open a display; check DISPLAY or WAYLAND_DISPLAY";

/// SDL's video system, from start to stop.
struct Video {
    // The hints come first because SDL reads them as the video system starts.
    explicit Video(bool offscreen) {
        if (offscreen) {
            // The override is needed because SDL prefers its environment variable to a hint of
            // normal priority.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // No loop reads the quit event that SDL would turn a signal into.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
            // Wayland cannot work then, and its library would print a complaint of its own.
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
        }
        // A desktop's GLX may lack OpenGL ES, where its EGL has it.
        SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
        // SDL would otherwise ask the window manager to suspend its compositor while the window is
        // open.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw WindowError(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a display SDL quietly picks a driver that shows nothing.
bool IsInvisibleUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // The hint also reflects SDL's environment variable, so a driver chosen in either way counts
    // as asked for. An empty value does not.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (driver == "offscreen" || driver == "dummy") && !(asked && *asked);
}

// Has to run before the window is created, as SDL chooses the pixel format then.
void AskForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

// Members are destroyed from last to first, so the context goes before its window, and the window
// before the video system.
struct Window::State {
    explicit State(bool offscreen) : video(offscreen) {}

    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    // Empty until the first Present, so that even an interval of 0 is set once.
    std::optional<int> refreshes;
};

Window::Window(const WindowOptions& options) : state_(std::make_unique<State>(options.offscreen)) {
    if (IsInvisibleUnasked()) {
        throw WindowError(kNoDisplay);
    }
    AskForGles3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    auto& window = state_->window;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags));
    // Without a window the context stays empty too, so one test below catches both failures.
    if (window) state_->context.reset(SDL_GL_CreateContext(window.get()));
    if (!state_->context) {
        throw WindowError(fmt::format("cannot get OpenGL ES 3.0 ({})", SDL_GetError()));
    }
    if (!options.offscreen)
        SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
}

// Defined here because State is complete only in this file, and the unique_ptr needs that to
// delete it.
Window::~Window() = default;

bool Window::IsOffscreen() const {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(state_->window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2i Window::DesktopSize() const {
    Vec2i size;
    SDL_GetWindowSize(state_->window.get(), &size.x, &size.y);
    // At least 1 each way, as SdlInput divides by this size.
    return glm::max(size, 1);
}

void Window::ConnectServices() const {
    Engine::Get<Browser>().launch = [](const auto& url) {
        return SystemCanOpenLinks() && SDL_OpenURL(url.c_str()) == 0;
    };
    const int display = SDL_GetWindowDisplayIndex(state_->window.get());
    float density = 0;
    // When SDL cannot tell the density, the device keeps the value it had.
    if (SDL_GetDisplayDPI(display, &density, nullptr, nullptr) == 0 && density > 0) {
        Engine::Get<Device>().dotsPerInch = density;
    }
}

void Window::Present(int refreshes) {
    if (state_->refreshes != refreshes) SDL_GL_SetSwapInterval(refreshes);
    // Remembered even if the driver refused the interval, so a refusal is not met again at each
    // picture.
    state_->refreshes = refreshes;
    SDL_GL_SwapWindow(state_->window.get());
}

void Window::KeepScreenAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace dravelin
