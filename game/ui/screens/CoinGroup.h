#pragma once
// CoinGroup: a coin display. It shows the profile's coins and follows them: every change of
// the coins (the profile's OnChangeCoin) rewrites the text and punches its scale. It
// subscribes when it starts and unsubscribes when it is destroyed, so the profile's event never
// reaches a display that is gone. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class CoinGroup : public engine::Component {
 public:
  CoinGroup() = default;
  bool operator==(const CoinGroup&) const = default;

  engine::Ref<engine::Text> txtCoin;

  /// Writes the coins and plays the text's punch from scale 1.
  void ShowCoin();

 protected:
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
