/*
 * Alternates back end and engine work frame by frame, decides after each step whether that frame
 * was the last, and shuts the engine down at the end.
 */
#include "engine/app/FrameLoop.h"

#include <stdexcept>

#include "engine/app/PlayClock.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Backend.h"

namespace engine {

int FrameLoop::Run(Engine& engine, Backend& backend, const RunLimits& limits) {
  if (engine.isShutDown())
    throw std::logic_error("FrameLoop::Run: the engine has already shut down; an app runs once.");
  std::int64_t frames = 0;
  PlayClock clock(limits.playStartsWith);
  while (!Application::isQuitRequested()) {
    double delta = backend.NewFrame();
    backend.ProcessEvents();
    clock.CountFrame();  // before a scene load in this step starts the count
    engine.Step(delta);
    ++frames;
    // Checked after the step, so a limit of 0 frames still runs one. The 1e-9 absorbs rounding:
    // sixty steps of 1/60 may add up to just under 1 second and would otherwise cost an extra
    // frame.
    bool last = Application::isQuitRequested() || (limits.frames && frames >= *limits.frames) ||
                (limits.seconds && Time::time() >= *limits.seconds - 1e-9);
    // Asked for before Present, because a back end may capture the next frame it presents.
    if (last && !limits.screenshotPath.empty()) backend.Screenshot(limits.screenshotPath);
    backend.Present();
    if (last) break;
  }
  if (limits.logsPlayTime) Debug::Log(clock.Report());
  engine.Shutdown();
  return Application::exitCode();
}

}  // namespace engine
