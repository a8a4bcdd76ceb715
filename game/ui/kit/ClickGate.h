#pragma once
// Reopens the global click gate (SettingVelaUIButton::isClickAvaiable) after a wait on the UI
// animations' clock. The waits run on the engine's persistent sequence runner, not on the
// button that closed the gate, so the gate reopens even when that button is deactivated or
// destroyed first — and at the latest when the engine shuts down.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace game {

class ClickGate : public engine::Component {
 public:
  bool operator==(const ClickGate&) const = default;
  /// The current engine's gate keeper, on its persistent sequence runner. Main thread.
  static ClickGate& Get();
  /// Starts a wait of `seconds` after which the gate opens.
  void ReopenAfter(float seconds);

 protected:
  void OnDestroy() override;

 private:
  engine::Coroutine Reopen(float seconds);
  engine::Runtime<int> pending_{0};
};

}  // namespace game
