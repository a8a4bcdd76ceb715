#include "engine/app/HeadlessApp.h"

#include <cmath>
#include <stdexcept>

#include "engine/app/FrameLoop.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend_headless/HeadlessBackend.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/StreamingAssetRequests.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

HeadlessApp::HeadlessApp(Options options)
    : options_(options),
      backend_(std::make_unique<HeadlessBackend>(options.width, options.height, options.step)),
      engine_(std::make_unique<Engine>()) {
  backend_->Init(*engine_);
  engine_->AddSystem(std::make_unique<InputSystem>());
  engine_->AddSystem(std::make_unique<Physics2DSystem>());
  engine_->AddSystem(std::make_unique<ResourceRegistry>());
  engine_->AddSystem(std::make_unique<StreamingAssetRequests>());
  engine_->AddSystem(std::make_unique<AudioSystem>(AudioSystem::Device::None));
  engine_->AddSystem(std::make_unique<TweenSystem>());
  engine_->AddSystem(std::make_unique<RenderSystem>(backend_->device()));
  UISystem::Install(*engine_);
  engine_->AddSystem(std::make_unique<GuiSystem>());
}

HeadlessApp::~HeadlessApp() = default;

int HeadlessApp::Run(const RunLimits& limits) { return FrameLoop::Run(*engine_, *backend_, limits); }

void HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(options_.step);
}

void HeadlessApp::StepSeconds(double seconds) {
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
  Vec2 screen = ScreenPointOf(world);
  PressAt(screen);
  ReleaseAt(screen);
}

}  // namespace engine
