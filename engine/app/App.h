#pragma once
// The windowed app: an engine with every module over the SDL back end (a resizable window,
// letterboxed, wall clock, vsync and pacing to Application::targetFrameRate()).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/RunLimits.h"
#include "engine/core/Engine.h"

namespace engine {

class SdlBackend;

class App {
 public:
  struct Options {
    int width = 540;  ///< window and design size, pixels (--size WxH)
    int height = 960;
    std::string title = "Orchard Trio";
    /// Keep the design aspect with black bars when the window is resized.
    bool letterbox = true;
    /// The window's icon: iconSize × iconSize straight-alpha RGBA rows from the top; none when
    /// empty.
    std::vector<std::uint8_t> iconRgba;
    int iconSize = 0;
  };
  /// Opens the window and builds the engine. Throws DisplayUnavailableError (Backend.h), whose
  /// message points to --headless, when there is no display.
  explicit App(Options options);
  App() : App(Options{}) {}
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Engine& engine() { return *engine_; }
  /// Runs frames on the wall clock until the window closes, Application::Quit or a limit,
  /// then the quit sequence. Returns Application::exitCode().
  int Run(const RunLimits& limits = {});
  /// Writes a PNG of the next frame presented; failures are reported on standard error.
  void Screenshot(const std::string& path);

 private:
  std::unique_ptr<SdlBackend> backend_;  // outlives the engine, whose textures live on it
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
