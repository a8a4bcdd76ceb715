#pragma once
// The SdkSample scene's buy button: a tap (press and release over its collider) asks the
// status board to start a coin purchase.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/content/sdk_sample/SdkSampleStatus.h"

namespace game {

class SdkSampleBuyButton : public engine::Component {
 public:
  bool operator==(const SdkSampleBuyButton&) const = default;
  engine::Ref<SdkSampleStatus> status;

 protected:
  void OnMouseUpAsButton() override;
};

}  // namespace game
