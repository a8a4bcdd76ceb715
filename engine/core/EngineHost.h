#pragma once
// What the app that hosts an engine sets up before the engine's first frame, without reaching
// into the engine's private state.

namespace engine {

class Engine;

class EngineHost {
 public:
  /// Marks `engine` as running headless (the default) or over a window; Application::isHeadless
  /// reads it. Main thread, before the first frame.
  static void SetHeadless(Engine& engine, bool headless);
};

}  // namespace engine
