/*
 * Runs the full set of modules over the headless back end. Tests advance it by hand with Step or
 * StepSeconds and queue pointer events in between, while Run hands the same engine to the shared
 * frame loop.
 */
#include "engine/app/HeadlessApp.h"

#include <cmath>
#include <stdexcept>

#include "engine/app/EngineModules.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend_headless/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"

namespace engine {

HeadlessApp::HeadlessApp(Options options)
    : options_(options),
      backend_(std::make_unique<HeadlessBackend>(options.width, options.height, options.step)),
      engine_(std::make_unique<Engine>()) {
  backend_->Init(*engine_);
  backend_->device()->SetRedrawsOnlyChanges(options.redrawOnlyChanges);
  backend_->device()->SetDrawsOnlyWhenRead(options.drawOnlyWhenRead);
  backend_->device()->SetDiscardsFrames(options.neverRead);
  EngineModules::Install(*engine_, *backend_);
}

HeadlessApp::~HeadlessApp() = default;

int HeadlessApp::Run(const RunLimits& limits) {
  return FrameLoop::Run(*engine_, *backend_, limits);
}

void HeadlessApp::Step(int frames) {
  // Steps the engine directly, without FrameLoop: the back end's NewFrame and Present are not
  // called, and a quit request does not end the loop.
  for (int i = 0; i < frames; ++i) engine_->Step(options_.step);
}

void HeadlessApp::StepSeconds(double seconds) {
  // Rounds up to whole frames, with 1e-9 taken off so that rounding noise adds none. At a step of
  // 1/60, 0.13 s is 7.8 steps and runs 8 frames, while 0.5 s runs 30, not 31.
  Step(static_cast<int>(std::ceil(seconds / options_.step - 1e-9)));
}

void HeadlessApp::PressAt(Vec2 screen) { Input::QueuePointer({PointerPhase::Down, screen}); }
void HeadlessApp::MoveTo(Vec2 screen) { Input::QueuePointer({PointerPhase::Move, screen}); }
void HeadlessApp::ReleaseAt(Vec2 screen) { Input::QueuePointer({PointerPhase::Up, screen}); }

Vec2 HeadlessApp::ScreenPointOf(Vec3 world) const {
  const Camera* camera = Camera::main();
  if (!camera)
    throw std::logic_error(
        "HeadlessApp: no main camera to map a world point to the screen. Add a Camera to an "
        "active object (tag it \"MainCamera\") first.");
  return camera->WorldToScreenPoint(world).xy();
}

void HeadlessApp::TapWorld(Vec3 world) {
  // Mapped before anything is queued, so a missing camera throws without leaving a press behind.
  Vec2 screen = ScreenPointOf(world);
  PressAt(screen);
  ReleaseAt(screen);
}

}  // namespace engine
