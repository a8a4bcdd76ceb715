#pragma once
// The UI's pointer state machine: turns the one pointer's press, moves and release into the
// handler calls of PointerEvents.h. Clicks need the release over the pressed handler and no
// drag; once a drag passes the threshold, the pressed object (when it is not the one being
// dragged) gets its PointerUp and no click. Internal to engine/ui; UISystem drives it.

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class GameObject;

class UIEventDispatcher {
 public:
  /// The topmost blocking graphic's object under a screen point, or null.
  using Raycast = std::function<GameObject*(Vec2 screen)>;
  explicit UIEventDispatcher(Raycast raycast) : raycast_(std::move(raycast)) {}

  /// Screen pixels a press must move before it becomes a drag.
  float dragThreshold = 10;

  /// True when a graphic took the press.
  bool PointerDown(Vec2 screen);
  void PointerMove(Vec2 screen);
  void PointerUp(Vec2 screen);
  /// Forgets the held pointer without sending anything (a scene change).
  void Reset();

 private:
  /// Moves the held pointer to `screen` (delta, position, the object now under it) and returns
  /// that object.
  GameObject* MovePointer(Vec2 screen);
  void HoverTo(GameObject* hit);

  Raycast raycast_;
  PointerEventData event_;
  bool down_ = false;
  std::vector<Ref<GameObject>> hovered_;  // the hit object and its ancestors
};

}  // namespace engine
