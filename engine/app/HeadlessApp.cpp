#include "engine/app/HeadlessApp.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Screen.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/StreamingAssetRequests.h"

namespace engine {

HeadlessApp::HeadlessApp(Options options) : options_(options), engine_(std::make_unique<Engine>()) {
  Screen::SetSize(options.width, options.height);
  engine_->AddSystem(std::make_unique<ResourceRegistry>());
  engine_->AddSystem(std::make_unique<StreamingAssetRequests>());
  engine_->AddSystem(std::make_unique<AudioSystem>(AudioSystem::Device::None));
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(options_.step);
}

void HeadlessApp::StepSeconds(double seconds) {
  Step(static_cast<int>(std::ceil(seconds / options_.step - 1e-9)));
}

}  // namespace engine
