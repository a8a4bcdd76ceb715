#pragma once
// An engine with every module installed and the headless back end: a simulated clock with a
// fixed step, no window, no audio device. Scene tests and `--headless` runs use it.

#include <memory>
#include <string>

#include "engine/app/RunLimits.h"
#include "engine/core/Engine.h"
#include "engine/platform/Backend.h"

namespace engine {

class HeadlessApp {
 public:
  struct Options {
    int width = 540;
    int height = 960;
    double step = 1.0 / 60.0;  ///< seconds of real (and, at time scale 1, game) time per frame
    /// Draws each frame only where its drawing differs from the previous frame's (the same
    /// bytes; see RenderDevice::SetRedrawsOnlyChanges).
    bool redrawOnlyChanges = false;
    /// With redrawOnlyChanges: draws a frame only when its image is read (a screenshot, a pixel
    /// read), so frames nobody sees cost no drawing; the image read has the same bytes (see
    /// RenderDevice::SetDrawsOnlyWhenRead).
    bool drawOnlyWhenRead = false;
    /// For runs that never read an image (no screenshot, no pixel read): nothing is drawn and
    /// renderers are not visited; a read throws (see RenderDevice::SetDiscardsFrames).
    bool neverRead = false;
  };
  HeadlessApp() : HeadlessApp(Options{}) {}
  explicit HeadlessApp(Options options);
  ~HeadlessApp();

  Engine& engine() { return *engine_; }
  /// Runs `frames` frames of one step each.
  void Step(int frames = 1);
  /// Runs frames until at least `seconds` of real time have passed.
  void StepSeconds(double seconds);
  double step() const { return options_.step; }

  /// Writes a PNG of the last rendered frame (overlay included). Throws std::runtime_error
  /// naming the path when it cannot be written.
  void Screenshot(const std::string& path) { backend_->Screenshot(path); }
  /// Runs frames until Application::Quit or a limit, then the quit sequence (see FrameLoop).
  /// Returns Application::exitCode().
  int Run(const RunLimits& limits);
  /// The image the engine renders into (for reading pixels in tests).
  RenderDevice& device() { return *backend_->device(); }

  // Pointer injection as finger 0, dispatched at the next Step. Screen pixels, origin bottom
  // left; several calls before one Step arrive in that frame, in order.
  void PressAt(Vec2 screen);
  void MoveTo(Vec2 screen);
  void ReleaseAt(Vec2 screen);
  /// The screen position of a world point through the main camera; throws std::logic_error
  /// when there is no main camera.
  Vec2 ScreenPointOf(Vec3 world) const;
  /// Queues a press and a release at the world point's screen position: a tap in one frame.
  void TapWorld(Vec3 world);

 private:
  Options options_;
  std::unique_ptr<Backend> backend_;  // outlives the engine, whose textures live on its device
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine
