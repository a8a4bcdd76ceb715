/*
 * Gives static access to the input of whichever engine is current: each call looks up that
 * engine's InputSystem afresh and forwards to it, so no input state lives here. Reads go through
 * System and fall back to neutral values when there is no engine or no system. The Queue calls go
 * through Feed, which throws instead of losing the event.
 */
#include "engine/input/Input.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

InputSystem* System() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

InputSystem& Feed() {
  if (InputSystem* system = System()) return *system;
  throw std::logic_error(
      "Input: the current engine has no InputSystem to queue events for. Install one with "
      "engine.AddSystem(std::make_unique<InputSystem>()) (HeadlessApp does).");
}

}  // namespace

int Input::touchCount() {
  InputSystem* s = System();
  return s ? s->touchCount() : 0;
}

Vec2 Input::mousePosition() {
  InputSystem* s = System();
  return s ? s->mousePosition() : Vec2{};
}

bool Input::GetKeyDown(const std::string& key) {
  InputSystem* s = System();
  return s && s->GetKeyDown(key);
}

bool Input::GetKey(const std::string& key) {
  InputSystem* s = System();
  return s && s->GetKey(key);
}

const std::string& Input::inputString() {
  // Returned by reference, so the fallback text has to outlive the call.
  static const std::string kNone;
  InputSystem* s = System();
  return s ? s->inputString() : kNone;
}

void Input::QueuePointer(PointerEvent e) { Feed().QueuePointer(e); }
void Input::QueueKey(KeyEvent e) { Feed().QueueKey(std::move(e)); }
void Input::QueueText(std::string utf8) { Feed().QueueText(std::move(utf8)); }

}  // namespace engine
