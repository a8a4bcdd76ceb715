#pragma once
// Keeps the board's width on screens narrower or wider than the design aspect by changing the
// main camera's orthographic size once, when the component is created.

#include "engine/core/Component.h"

namespace game {

class CameraFitWidth : public engine::Component {
 public:
  bool operator==(const CameraFitWidth&) const = default;
  float initialSize = 11.04f;    ///< the camera's half-height on a 9:16 screen
  float targetAspect = 0.5625f;  ///< width ÷ height of the design

 protected:
  void Awake() override;
};

}  // namespace game
