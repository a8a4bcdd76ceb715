#pragma once
// Makes an icon pulse to draw attention: after a random pause a scale punch, then a few quick
// grow-and-shrink beats, the whole repeated forever (the random values are drawn once). The
// pulse swings about the icon's resting scale: the scale it had when its first pulse began.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

namespace game {

class IconNotification : public engine::Component {
 public:
  IconNotification() = default;
  bool operator==(const IconNotification&) const = default;

  engine::Ref<engine::Image> iconNotify;

  /// Replaces the running pulse with a new one, first putting the icon back to its resting
  /// scale.
  void ShowAnimation();

 protected:
  void Awake() override;
  void Start() override { ShowAnimation(); }

 private:
  // A copy has no pulse and starts its own, from the same resting scale.
  engine::Runtime<engine::Sequence> _sequence;
  std::optional<engine::Vec3> _restScale;
};

}  // namespace game
