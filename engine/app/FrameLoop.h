#pragma once
// The frame loop shared by the headless and the windowed app: per frame the back end's
// NewFrame (pacing) and ProcessEvents, Engine::Step with the real delta, Present; until
// Application::Quit or a limit. Then it logs its play time when asked (see PlayClock) and runs
// the quit sequence (OnApplicationQuit, disable, destroy).

#include "engine/app/RunLimits.h"

namespace engine {

class Backend;
class Engine;

class FrameLoop {
 public:
  /// Runs frames until quit or a limit; the screenshot (if any) is the last frame. Returns
  /// Application::exitCode(). Once only: the engine is shut down afterwards (std::logic_error
  /// on a second call).
  static int Run(Engine& engine, Backend& backend, const RunLimits& limits);
};

}  // namespace engine
