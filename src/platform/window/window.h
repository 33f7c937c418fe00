#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/math/math.h"

namespace dravelin {

struct WindowOptions {
    std::string title;
    Vec2i size{1136, 640};
    bool fullscreen = false;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// There is no display, or no OpenGL ES 3. The text is one line for the user.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A resizable window whose OpenGL ES 3 context is current for as long as it exists.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options);
    ~Window();

    Vec2i PixelSize() const;
    /// In the units of the desktop and its mouse, which on a dense display are larger than pixels.
    Vec2i DesktopSize() const;

    /// Draws into memory: SDL's offscreen driver was asked for, here or by its environment.
    bool IsOffscreen() const;

    /// Lends the current engine what comes with a desktop: the browser and the display's density.
    void ConnectServices() const;
    /// Shows what was drawn. `refreshes` is how many of the screen's to wait for.
    void Present(int refreshes);
    void KeepScreenAwake(bool awake);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
