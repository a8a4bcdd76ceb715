/*
 * Ties an engine to a real window: the constructor builds the back end and the engine and installs
 * the modules, after which running and taking screenshots are forwarded to the frame loop and the
 * back end.
 */
#include "engine/app/App.h"

#include "engine/app/EngineModules.h"
#include "engine/app/FrameLoop.h"
#include "engine/backend_sdl/SdlBackend.h"
#include "engine/core/EngineHost.h"

namespace engine {

App::App(Options options)
    : backend_(std::make_unique<SdlBackend>(
          SdlBackend::Options{options.width, options.height, options.title, options.letterbox,
                              options.iconRgba, options.iconSize})),
      engine_(std::make_unique<Engine>()) {
  EngineHost::SetHeadless(*engine_, false);
  // Install takes the device and the clipboard from the back end, so the back end is initialised
  // first.
  backend_->Init(*engine_);
  EngineModules::Install(*engine_, *backend_);
}

App::~App() = default;

int App::Run(const RunLimits& limits) { return FrameLoop::Run(*engine_, *backend_, limits); }

void App::Screenshot(const std::string& path) { backend_->Screenshot(path); }

}  // namespace engine
