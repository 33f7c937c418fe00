#pragma once

#include <set>

#include "platform/input/input_queue.h"

union SDL_Event;

namespace dravelin {

/// Turns SDL's events into `DeviceEvent`s, and keeps the connected gamepads open.
class SdlInput {
public:
    explicit SdlInput(InputQueue& queue);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void SetWindowSize(Vec2i pixels, Vec2i desktopUnits);
    /// Text is asked for only while it is wanted, as that calls up input methods and soft
    /// keyboards.
    void SetTyping(bool typing);
    void Translate(const SDL_Event& event);

private:
    void TranslateKey(const SDL_Event& event);
    void TranslateMouse(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void TranslateGamepad(const SDL_Event& event);
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(int id);

    InputQueue& queue_;
    Vec2 pixels_{1};
    Vec2 desktopUnits_{1};
    std::set<int> gamepads_;
};

}  // namespace dravelin
