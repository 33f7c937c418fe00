#pragma once

namespace dravelin {

class Window;

/// Plays the current engine in real time until it asks to quit; without a window, as fast as it
/// can. Closing the window, SIGINT and SIGTERM ask for that too. While the window is minimised
/// the engine is paused.
void RunMainLoop(Window& window);

}  // namespace dravelin
