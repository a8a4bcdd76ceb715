#pragma once
// Every engine module, installed in frame-phase order over a back end: what the windowed App
// runs with. HeadlessApp installs the same list with the headless back end.

namespace engine {

class Backend;
class Engine;

class EngineModules {
 public:
  /// Adds input, 2D physics, resources, streaming assets, audio (a device unless the back end
  /// is headless), tweens, rendering on the back end's device, the UI (with the back end's
  /// clipboard) and the overlay (reading the input's pointer).
  static void Install(Engine& engine, Backend& backend);
};

}  // namespace engine
