#pragma once
// Input for one engine: the queue that back ends, tests and the script driver feed, the
// per-frame state that Input reads (touch count, pointer position, keys, typed text), and
// pointer dispatch (frame phase 2). Main thread only.
//
// Each frame, the queued events are consumed in order: first every finger, key and text
// change is applied (so the touch count counts a finger that went down this frame and not
// one lifted this frame, during dispatch and Update alike), then the pointer events are
// dispatched in order, then enter and exit are refreshed for the held pointer. The pointer
// follows the first finger down; further fingers only count.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/PointerDispatcher.h"

namespace engine {

class InputSystem final : public EngineSystem {
 public:
  void DispatchInput() override;

  /// Queues an event for the next frame's dispatch.
  void QueuePointer(PointerEvent e) { queue_.emplace_back(e); }
  void QueueKey(KeyEvent e) { queue_.emplace_back(std::move(e)); }
  void QueueText(std::string utf8) { queue_.emplace_back(std::move(utf8)); }

  /// Registers the UI's part of pointer dispatch (nullptr: none). Not owned; it must stay
  /// alive while registered. Systems live as long as their engine, so a UI system may
  /// register once and never unregister.
  void SetUiTarget(UiPointerTarget* ui) { pointer_.SetUiTarget(ui); }

  int touchCount() const { return static_cast<int>(fingersDown_.size()); }
  Vec2 mousePosition() const { return mousePosition_; }
  /// `key` in any case; key names are SDL's, compared in lower case.
  bool GetKeyDown(std::string_view key) const;
  bool GetKey(std::string_view key) const;
  const std::string& inputString() const { return inputString_; }

 private:
  struct PointerAction {
    PointerPhase phase;
    Vec2 position;
  };
  void Apply(const PointerEvent& e, std::vector<PointerAction>& actions);
  void Apply(const KeyEvent& e);

  std::vector<std::variant<PointerEvent, KeyEvent, std::string>> queue_;
  std::vector<int> fingersDown_;
  std::optional<int> pointerFinger_;
  Vec2 mousePosition_;
  std::vector<std::string> keysDown_;  // went down this frame
  std::vector<std::string> keysHeld_;
  std::string inputString_;
  PointerDispatcher pointer_;
};

}  // namespace engine
