#pragma once
// Enlarges the background picture on screens wider than the design aspect, once before its
// first frame.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace game {

class BackgroundFitAll : public engine::Component {
 public:
  bool operator==(const BackgroundFitAll&) const = default;
  float targetAspect = 0.5625f;
  engine::Ref<engine::Camera> cameraBG;  ///< the camera that shows the background

 protected:
  void Start() override;
};

}  // namespace game
