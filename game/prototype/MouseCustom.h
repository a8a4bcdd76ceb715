#pragma once
// Development aid: a sprite that follows the pointer (while it is down, as the engine's pointer
// exists only then), drawn 0.4 right of and 0.4 below it at z = 0. The engine has no call to
// hide the system's pointer, so the desktop one stays visible.

#include "engine/core/Component.h"

namespace game::prototype {

class MouseCustom : public engine::Component {
 public:
  bool operator==(const MouseCustom&) const = default;

 protected:
  void Update() override;
};

}  // namespace game::prototype
