#pragma once
// Keeps its RectTransform over the screen's safe area (Screen::safeArea), for panels under a
// full-screen canvas that must stay clear of notches and rounded corners. Checked every frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SafeAreaFitter : public Component {
 public:
  bool operator==(const SafeAreaFitter&) const = default;
  /// Fits the rectangle now.
  void Apply();

 protected:
  void OnEnable() override { Apply(); }
  void LateUpdate() override { Apply(); }
};

}  // namespace engine
