#pragma once
// World pointer events for the one pointer (the mouse acts as one finger: the pointer exists
// only while held). The UI target, when registered, is consulted first and blocks.
//
//  press    OnMouseDown to the object hit, then OnMouseEnter (the same frame)
//  move     OnMouseExit / OnMouseEnter as the object under the pointer changes, held or not
//  release  OnMouseUpAsButton to the pressed object if the release hits it too, then
//           OnMouseUp to the pressed object wherever the release happens (even if its
//           collider was disabled since, as long as it is active), then OnMouseExit
// The world hit is the enabled, non-trigger collider on an active object under the pointer
// nearest the camera (Physics2D::OverlapPointAll), or none while blocking UI is under it.
// Events go to every enabled component of the hit collider's object. Targets are held as
// Refs, so objects destroyed meanwhile (a scene change included) simply drop out.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/UiPointerTarget.h"

namespace engine {

class PointerDispatcher {
 public:
  /// The UI's part of dispatch (nullptr: none). Not owned.
  void SetUiTarget(UiPointerTarget* ui) { ui_ = ui; }
  /// The pointer went down at `screen` (pixels, origin bottom left).
  void Press(Vec2 screen);
  /// The held pointer moved to `screen`.
  void Move(Vec2 screen);
  /// The pointer was released at `screen`.
  void Release(Vec2 screen);
  /// Once a frame after the queued events: enter and exit follow the object under the held
  /// pointer even when it has not moved (objects move, colliders switch on and off).
  void Refresh();

 private:
  GameObject* WorldHitAt(Vec2 screen) const;
  void HoverTo(GameObject* hit);

  bool down_ = false;
  Vec2 position_;
  Ref<GameObject> pressed_;
  Ref<GameObject> hovered_;
  UiPointerTarget* ui_ = nullptr;
};

}  // namespace engine
