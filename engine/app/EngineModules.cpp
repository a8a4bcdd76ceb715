/*
 * Registers the engine's modules in one fixed order, taking the drawing device, the clipboard and
 * the choice of audio output from the back end. A small adapter hands the input module's touches
 * and pointer position to the GUI overlay.
 */
#include "engine/app/EngineModules.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/StreamingAssetRequests.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/platform/Backend.h"
#include "engine/render/GuiSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

// The overlay reads the input module's pointer.
class InputGuiPointer final : public GuiPointerSource {
 public:
  int touchCount() const override { return Input::touchCount(); }
  Vec2 position() const override { return Input::mousePosition(); }
};

}  // namespace

void EngineModules::Install(Engine& engine, Backend& backend) {
  engine.AddSystem(std::make_unique<InputSystem>());
  engine.AddSystem(std::make_unique<Physics2DSystem>());
  engine.AddSystem(std::make_unique<ResourceRegistry>());
  engine.AddSystem(std::make_unique<StreamingAssetRequests>());
  // A headless back end gets Device::None, so the audio system does not try to open a device and
  // plays into its silent output.
  engine.AddSystem(std::make_unique<AudioSystem>(
      backend.isHeadless() ? AudioSystem::Device::None : AudioSystem::Device::Default));
  engine.AddSystem(std::make_unique<TweenSystem>());
  engine.AddSystem(std::make_unique<RenderSystem>(backend.device()));
  UISystem::Install(engine).SetSystemClipboard(backend.clipboard());
  // AddSystem hands back the new system, so its pointer source can be set in the same statement;
  // the GUI system takes ownership of the adapter.
  engine.AddSystem(std::make_unique<GuiSystem>())
      ->SetPointerSource(std::make_unique<InputGuiPointer>());
}

}  // namespace engine
