#pragma once
// Development aid: the smoothed frame time and frame rate in the screen's upper left corner.
// It survives scene loads; the services session's in-process restart destroys it.

#include <string>

#include "engine/core/Component.h"

namespace game {

class FPSDisplay : public engine::Component {
 public:
  bool operator==(const FPSDisplay&) const = default;
  engine::Runtime<float> deltaTime{0};  ///< smoothed unscaled frame time, seconds

  /// "16.7 ms (60 fps)" for a frame time of 1/60 s.
  static std::string FormatLabel(float deltaTime);

 protected:
  void Awake() override;
  void Update() override;
  void OnGUI() override;
};

}  // namespace game
