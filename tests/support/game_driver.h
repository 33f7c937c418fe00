#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/boot.h"
#include "platform/formats/picture.h"
#include "platform/input/device_event.h"
#include "platform/render/renderer.h"
#include "platform/scene/engine.h"
#include "platform/system/clock.h"
#include "support/temporary_folder.h"

namespace dravelin {

class Node;
class OffscreenView;

struct DriverOptions {
    /// An empty data folder stands for a temporary one.
    GameOptions game;
    std::uint64_t seed = 1;
    Vec2i screenSize{1136, 640};
    UtcTime startTime =
        std::chrono::sys_days(std::chrono::year(2025) / 6 / 2) + std::chrono::hours(12);
    /// Frames wait this long for a request, so that its answer comes in the same frame on every
    /// run. Zero lets them run on, for a test of what happens meanwhile.
    std::chrono::milliseconds networkWait{10'000};
    /// Runs on each new engine just before the game boots, to replace or set up services.
    std::function<void()> prepare;
};

/// Boots the real game without a window, and plays it as a player would. No request leaves the
/// machine, and the embedded server goes by the game's clock. Positions are screen pixels from the
/// lower left corner.
///
/// Whole gestures run the frames that they take. What cannot be done throws `std::runtime_error`
/// with the reason, which fails a test and ends a tool.
class GameDriver {
public:
    static constexpr int kDefaultFrameLimit = 600;

    /// Returns after the first frame.
    explicit GameDriver(DriverOptions options = {});
    ~GameDriver();

    // The run

    const std::filesystem::path& DataFolder() const { return options_.game.dataFolder; }
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// From the next frame on, as `DriverOptions::networkWait`.
    void SetNetworkWait(std::chrono::milliseconds wait) { options_.networkWait = wait; }
    /// False when `condition` still does not hold after `frameLimit` frames.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition,
                                int frameLimit = kDefaultFrameLimit);
    /// Sends the game into the background, lets the time pass and brings it back.
    void LeaveFor(std::chrono::seconds time);
    /// Quits, and starts again on the same data folder at the time of day that was reached.
    void Restart();
    void Resize(Vec2i screenSize);

    // Single events, which the next frame sees

    void Send(DeviceEvent event);
    void FingerDown(Vec2 position, int finger = 0);
    void FingerMove(Vec2 position, int finger = 0);
    void FingerUp(Vec2 position, int finger = 0);
    void KeyDown(Key key) { Send(KeyEvent{key, true}); }
    void KeyUp(Key key) { Send(KeyEvent{key, false}); }
    void ButtonDown(int gamepad, GamepadButton button) {
        Send(GamepadButtonEvent{gamepad, button, true});
    }
    void ButtonUp(int gamepad, GamepadButton button) {
        Send(GamepadButtonEvent{gamepad, button, false});
    }
    void SetLeftStick(int gamepad, Vec2 deflection);
    void SetRightStick(int gamepad, Vec2 deflection);

    // Gestures

    void Tap(Vec2 position);
    /// Taps the canvas node with that name or text, once it is there, uncovered, usable and at
    /// rest.
    void Tap(std::string_view label);
    void Tap(Node& node);
    /// Lifts the finger while it still moves.
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Press(Key key, int frames = 1);
    void Press(int gamepad, GamepadButton button, int frames = 1);
    /// Into the input field that is being edited.
    void Type(std::string text);
    void Paste(std::string text);
    /// Answers the number by which the other calls know it.
    int PlugGamepad(std::string name = "Gamepad");
    void UnplugGamepad(int gamepad);

    /// Some active text on the canvas contains `text`.
    bool Shows(std::string_view text) const;

    // Pictures. These need OpenGL ES, but no display.

    Picture Screenshot();
    /// The cost of the last screenshot.
    RenderStats LastDrawn() const;
    /// `count` pictures, `framesApart` from each other, for `ContactSheet`.
    std::vector<Picture> Film(int count, int framesApart);

private:
    void Boot();
    void RunUntilInputIsRead();
    void TapWhenAtRest(std::string_view label, const std::function<std::optional<Vec2>()>& locate);

    DriverOptions options_;
    std::optional<TemporaryFolder> temporaryFolder_;
    std::unique_ptr<OffscreenView> view_;
    /// The game's time of day, for the threads of the embedded server.
    std::atomic<UtcTime> serverTime_;
    std::optional<Engine> engine_;
    int nextGamepad_ = 0;
};

}  // namespace dravelin
