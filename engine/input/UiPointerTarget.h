#pragma once
// The UI's part in pointer dispatch. The UI module registers one with
// InputSystem::SetUiTarget; the pointer consults it before world colliders (UI first and
// blocking), and it dispatches UI events itself. Positions are screen pixels, origin bottom
// left. Calls come in the order the events were queued, on the main thread.

#include "engine/core/Math.h"

namespace engine {

class UiPointerTarget {
 public:
  virtual ~UiPointerTarget() = default;
  /// Whether a blocking UI graphic lies under `screen`; world picking then finds nothing
  /// there (so the world object under the pointer gets its exit). Asked at least once a frame
  /// while the pointer is down.
  virtual bool BlocksWorldAt(Vec2 screen) = 0;
  /// The pointer went down at `screen`. True if a blocking UI graphic took the press: world
  /// colliders then get nothing of it.
  virtual bool PointerDown(Vec2 screen) = 0;
  /// The held pointer moved to `screen`.
  virtual void PointerMove(Vec2 screen) = 0;
  /// The pointer was released at `screen`. A world object pressed earlier still gets its
  /// release after this call.
  virtual void PointerUp(Vec2 screen) = 0;
};

}  // namespace engine
