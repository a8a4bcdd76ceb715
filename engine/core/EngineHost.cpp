/*
 * Sets the headless flag that Application::isHeadless reports.
 */
#include "engine/core/EngineHost.h"

#include "engine/core/EngineImpl.h"

namespace engine {

void EngineHost::SetHeadless(Engine& engine, bool headless) { engine.impl().headless = headless; }

}  // namespace engine
