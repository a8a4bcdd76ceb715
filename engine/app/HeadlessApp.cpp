#include "engine/app/HeadlessApp.h"

#include <cmath>

#include "engine/core/Screen.h"

namespace engine {

HeadlessApp::HeadlessApp(Options options) : options_(options), engine_(std::make_unique<Engine>()) {
  Screen::SetSize(options.width, options.height);
}

HeadlessApp::~HeadlessApp() = default;

void HeadlessApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(options_.step);
}

void HeadlessApp::StepSeconds(double seconds) {
  Step(static_cast<int>(std::ceil(seconds / options_.step - 1e-9)));
}

}  // namespace engine
