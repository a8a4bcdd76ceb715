#include "engine/app/EngineModules.h"

#include <memory>

#include "engine/app/Backend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/StreamingAssetRequests.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

void EngineModules::Install(Engine& engine, Backend& backend) {
  engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<Physics2DSystem>());
  engine.AddSystem(std::make_unique<ResourceRegistry>());
  engine.AddSystem(std::make_unique<StreamingAssetRequests>());
  engine.AddSystem(std::make_unique<AudioSystem>(backend.isHeadless() ? AudioSystem::Device::None
                                                                      : AudioSystem::Device::Default));
  engine.AddSystem(std::make_unique<TweenSystem>());
  engine.AddSystem(std::make_unique<RenderSystem>(backend.device()));
  UISystem::Install(engine);
  engine.AddSystem(std::make_unique<GuiSystem>());
}

}  // namespace engine
