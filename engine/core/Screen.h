#pragma once
// The screen in pixels, as the back end reports it. The safe area has its origin at the
// bottom left with y up; on desktop it is the whole window unless a test sets one.

#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static Rect safeArea();
  /// Set by the back end when the window size changes (and by tests).
  static void SetSize(int width, int height);
  /// Emulates a notch; an empty rectangle returns to the whole screen.
  static void SetSafeArea(Rect area);
};

}  // namespace engine
