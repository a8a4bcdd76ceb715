/*
 * Turns the events queued for a frame into input state and pointer calls. DispatchInput makes two
 * passes: the first applies the events to the finger, key and text state and collects pointer
 * actions, the second plays those actions into the dispatcher. Handlers reached in the second pass
 * therefore see the fingers and keys as the whole batch left them.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

namespace engine {
namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Lowers only the key asked for; the lists must already hold lower-case names, as Apply stores
// them.
bool Has(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), Lower(key)) != keys.end();
}

}  // namespace

bool InputSystem::GetKeyDown(std::string_view key) const { return Has(keysDown_, key); }
bool InputSystem::GetKey(std::string_view key) const { return Has(keysHeld_, key); }

void InputSystem::Apply(const PointerEvent& e, std::vector<PointerAction>& actions) {
  const bool wasDown =
      std::find(fingersDown_.begin(), fingersDown_.end(), e.finger) != fingersDown_.end();
  const bool isPointer = pointerFinger_ == e.finger;
  switch (e.phase) {
    case PointerPhase::Down:
      if (!wasDown) fingersDown_.push_back(e.finger);
      if (!pointerFinger_) {
        pointerFinger_ = e.finger;
        actions.push_back({PointerPhase::Down, e.position});
      } else if (isPointer) {
        actions.push_back({PointerPhase::Move, e.position});  // a repeated down
      }
      break;
    case PointerPhase::Move:
      if (isPointer) actions.push_back({PointerPhase::Move, e.position});
      break;
    case PointerPhase::Up:
      // The pointer does not pass to another finger: with 1 and 2 down, lifting 1 leaves a touch
      // count of 1 and no pointer until another Down event.
      std::erase(fingersDown_, e.finger);
      if (isPointer) {
        pointerFinger_.reset();
        actions.push_back({PointerPhase::Up, e.position});
      }
      break;
  }
}

void InputSystem::Apply(const KeyEvent& e) {
  std::string key = Lower(e.key);
  // Erasing first keeps a held key listed once, however often its down event repeats. A key
  // pressed and released in one batch ends up in keysDown_ but not in keysHeld_.
  std::erase(keysHeld_, key);
  if (e.down) {
    keysHeld_.push_back(key);
    if (!Has(keysDown_, key)) keysDown_.push_back(std::move(key));
  }
}

void InputSystem::DispatchInput() {
  keysDown_.clear();
  inputString_.clear();
  std::vector<PointerAction> actions;
  // Taking the whole queue first leaves events queued by handlers during this dispatch for the
  // next one.
  auto events = std::move(queue_);
  queue_.clear();
  for (const auto& event : events) {
    if (const auto* p = std::get_if<PointerEvent>(&event))
      Apply(*p, actions);
    else if (const auto* k = std::get_if<KeyEvent>(&event))
      Apply(*k);
    else
      inputString_ += std::get<std::string>(event);
  }
  for (const PointerAction& a : actions) {
    mousePosition_ = a.position;
    switch (a.phase) {
      case PointerPhase::Down:
        pointer_.Press(a.position);
        break;
      case PointerPhase::Move:
        pointer_.Move(a.position);
        break;
      case PointerPhase::Up:
        pointer_.Release(a.position);
        break;
    }
  }
  pointer_.Refresh();
}

}  // namespace engine
