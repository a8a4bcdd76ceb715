#pragma once
// Makes an icon pulse to draw attention: after a random pause a scale punch, then a few quick
// grow-and-shrink beats, the whole repeated forever (the random values are drawn once).

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

namespace game {

class IconNotification : public engine::Component {
 public:
  engine::Ref<engine::Image> iconNotify;

  /// Replaces the running pulse with a new one.
  void ShowAnimation();

 protected:
  void Awake() override;
  void Start() override { ShowAnimation(); }

 private:
  engine::Sequence _sequence;
};

}  // namespace game
