#pragma once
// Tells the screen-space canvas to follow the screen's height on screens wider than 9:16 and
// its width otherwise; decided once before the first frame, not when the screen turns.

#include "engine/core/Component.h"
#include "engine/ui/CanvasScaler.h"

namespace game {

class VelaCanvasScaler : public engine::Component {
 public:
  bool operator==(const VelaCanvasScaler&) const = default;
  engine::Ref<engine::CanvasScaler> canvasScaler;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
