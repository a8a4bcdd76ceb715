#pragma once
// Process-level switches: the target frame rate and the quit request.

namespace engine {

class Application {
 public:
  static int targetFrameRate();
  /// Frames per second the SDL back end paces to; -1 means the display's rate.
  static void SetTargetFrameRate(int fps);
  /// Asks the main loop to stop after the current frame (quit hooks, then disable and destroy);
  /// the process then exits with the given status.
  static void Quit(int exitCode = 0);
  static bool isQuitRequested();
  static int exitCode();
  /// True on the headless back end.
  static bool isHeadless();
};

}  // namespace engine
