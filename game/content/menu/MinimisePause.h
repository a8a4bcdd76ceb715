#pragma once
// MinimisePause: while the window is minimised (the engine's application pause) the game's
// time stands still; restoring the window gives it back the time scale it had. A time scale
// that someone else changed in between is kept. One persistent object; the services session
// follows the same pause on its own.

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace game::menu {

class MinimisePause : public engine::Component {
 public:
  bool operator==(const MinimisePause&) const = default;

  /// Creates the persistent object once per engine.
  static void Install();

 protected:
  void OnApplicationPause(bool paused) override;

 private:
  engine::Runtime<float> scaleBefore_{1};
  engine::Runtime<bool> paused_{false};
};

}  // namespace game::menu
