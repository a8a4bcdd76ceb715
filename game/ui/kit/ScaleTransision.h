#pragma once
// Scales its element in from nothing when it is enabled, and out to nothing before it is
// deactivated. Each transition advances by five times the game's frame time per frame, so with
// a duration of 1 it lasts about 0.2 s of game time.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace game {

class ScaleTransision : public engine::Component {
 public:
  bool operator==(const ScaleTransision&) const = default;
  /// Scale in whenever the element is enabled.
  bool scaleInWhenEnabled = true;

  /// Scale from 0 to 1 over `duration` (÷ 5) seconds.
  engine::Coroutine ScaleUp(float duration);
  /// Scale from 1 to 0 over `duration` (÷ 5) seconds, then deactivate the element.
  engine::Coroutine ScaleDown(float duration);
  /// Scales the element out and deactivates it.
  void Disable();

 protected:
  void OnEnable() override;
};

}  // namespace game
