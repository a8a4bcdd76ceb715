#pragma once
// The global click gate shared by every VelaUIButton: while it is closed, every button ignores
// clicks. A click on a button that blocks all clicks closes it for the length of that button's
// click animation (see ClickGate); the services' sign-out opens it again.

namespace game {

class SettingVelaUIButton {
 public:
  /// Open (true) when the program starts. Main thread.
  static inline bool isClickAvaiable = true;
};

}  // namespace game
