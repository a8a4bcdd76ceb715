#pragma once
// The headless back end: no window, no display, no audio device. The engine renders in
// software into an image the size of the screen; the clock is simulated with a fixed step.
// Same inputs give the same pixels, byte for byte.

#include <memory>

#include "engine/platform/Backend.h"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  /// An image of width × height pixels; every frame is `step` seconds of real time.
  HeadlessBackend(int width, int height, double step);
  ~HeadlessBackend() override;

  void Init(Engine& engine) override;
  void Shutdown() override;
  double NewFrame() override { return step_; }
  void ProcessEvents() override {}
  void Present() override;
  void Screenshot(const std::string& path) override;
  RenderDevice* device() override { return device_.get(); }
  bool isHeadless() const override { return true; }

 private:
  int width_;
  int height_;
  double step_;
  std::unique_ptr<RenderDevice> device_;
};

}  // namespace engine
