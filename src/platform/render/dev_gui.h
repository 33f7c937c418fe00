#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/scene/engine.h"

namespace dravelin {

/// The immediate-mode interface of the developer overlays: whoever subscribes to `onPass` describes
/// it anew in every frame. Unlike elsewhere, places are pixels from the *upper* left corner.
class DevGui : public Service {
public:
    struct TextStyle {
        /// In pixels.
        float size = 16;
        Color color;
        /// Within the area: (0, 0) is top left, (0.5, 1) bottom centre.
        Vec2 alignment{0, 0};
    };
    using Contents = std::function<void()>;

    DevGui();
    ~DevGui() override;

    /// In `Phase::Interface`, from the first picture on: so never in a run without a window. The
    /// functions below are for its handlers alone.
    Event<DevGui&> onPass;

    /// Text by itself, below all windows.
    void ScreenLabel(const std::string& text, Rect area, const TextStyle& style);
    /// A window that grows in height to fit its contents. Dragging it changes `area`.
    void Window(const std::string& title, Rect& area, float textSize, const Contents& contents);
    /// The same without a title, and fixed. `id` tells it from other panels.
    void Panel(const std::string& id, Rect area, float textSize, const Contents& contents);

    // The contents of a window or panel, one below the other. True when the user has just used it.

    void Label(const std::string& text);
    bool Button(const std::string& text);
    bool Toggle(const std::string& text, bool& on);
    /// A row of buttons of which one is chosen.
    bool Toolbar(std::span<const std::string> choices, int& chosen);
    bool Slider(float& value, float min, float max);

private:
    struct State;

    void RunPass();

    // Null until the first picture that has a subscriber.
    std::unique_ptr<State> state_;
};

}  // namespace dravelin
