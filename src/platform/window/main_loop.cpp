/*
 * Runs the engine against the real clock. Each round waits until a picture is due, passes on SDL's
 * events, runs the frames owed and draws one picture. FramePacer carries the time owed from round
 * to round, while the Screen service takes the window's size to the game and brings its wishes
 * back. A paused round ends after the events, so that a restored window can still resume the
 * engine.
 */
#include "platform/window/main_loop.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "platform/render/graphics_settings.h"
#include "platform/render/renderer.h"
#include "platform/system/screen.h"
#include "platform/window/frame_pacer.h"
#include "platform/window/sdl_input.h"
#include "platform/window/window.h"

namespace dravelin {
namespace {

using std::chrono::steady_clock;

/// How often a paused game looks for events.
constexpr std::chrono::milliseconds kPausedNap{50};
/// Without a window nobody sees the pictures, so the game runs as fast as it can and draws one
/// picture a second of game time: drawing in software would otherwise set the pace.
constexpr int kFramesPerPictureOffscreen = 60;

class MainLoop {
public:
    explicit MainLoop(Window& window) : window_(window), offscreen_(window.IsOffscreen()) {}

    void Run() {
        while (!engine_.IsQuitRequested()) {
            WaitUntilDue();
            HandleEvents();
            if (engine_.IsPaused()) continue;
            RunFrames();
            ShowPicture();
        }
    }

private:
    void WaitUntilDue() {
        if (offscreen_) return;
        if (engine_.IsPaused()) {
            std::this_thread::sleep_for(kPausedNap);
            // Moves the mark along, so that the time spent paused is not owed as frames
            // afterwards.
            counted_ = steady_clock::now();
            return;
        }
        // Counted before the wait, so that the work since the last count shortens it: with one
        // frame to a picture and 0.5 owed, it lasts 1 - 0.25 - 0.5 = 0.25 of a frame.
        CountTime();
        std::this_thread::sleep_for(pacer_.TimeToWait(screen_.targetFrameRate));
        // Counted again, as a sleep may last longer than asked.
        CountTime();
    }

    void CountTime() {
        const auto now = steady_clock::now();
        pacer_.AddTime(now - std::exchange(counted_, now));
    }

    void HandleEvents() {
        input_.SetTyping(Engine::Get<RawInput>().typing);
        SDL_PumpEvents();
        // Read after the pump, which lets SDL take in a resize, and before the events, whose
        // positions are converted with it.
        screen_.size = window_.PixelSize();
        input_.SetWindowSize(screen_.size, window_.DesktopSize());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) engine_.RequestQuit();
            if (event.type == SDL_WINDOWEVENT) FollowWindow(event.window);
            input_.Translate(event);
        }
    }

    void FollowWindow(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: return engine_.SetPaused(true);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: return engine_.SetPaused(false);
        }
    }

    void RunFrames() {
        int due = offscreen_ ? kFramesPerPictureOffscreen : pacer_.TakeFrames();
        // A frame may itself ask to quit, and the rest of the batch is then dropped.
        for (; due > 0 && !engine_.IsQuitRequested(); --due) {
            engine_.RunFrame();
        }
    }

    void ShowPicture() {
        renderer_.Draw();
        window_.KeepScreenAwake(screen_.keepAwake);
        window_.Present(Engine::Get<GraphicsSettings>().verticalSyncCount);
        const auto now = steady_clock::now();
        screen_.pictureSeconds =
            std::chrono::duration<float>(now - std::exchange(shown_, now)).count();
    }

    Window& window_;
    const bool offscreen_;
    Engine& engine_ = Engine::Current();
    Screen& screen_ = Engine::Get<Screen>();
    SdlInput input_{Engine::Get<InputQueue>()};
    Renderer renderer_;
    FramePacer pacer_;
    steady_clock::time_point counted_ = steady_clock::now();
    // Copies `counted_`, so it has to be declared after it.
    steady_clock::time_point shown_ = counted_;
};

}  // namespace

void RunMainLoop(Window& window) { MainLoop(window).Run(); }

}  // namespace dravelin
