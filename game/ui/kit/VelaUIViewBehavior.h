#pragma once
// One half (show or hide) of a VelaUIView: the preset to play, its working copy, and the two
// events of that half.

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/animation/UIAnimation.h"
#include "engine/ui/animation/UIAnimationData.h"

namespace game {

class VelaUIViewBehavior {
 public:
  VelaUIViewBehavior() = default;
  /// Same preset; the copy has its own (empty) events and no working copy yet.
  VelaUIViewBehavior(const VelaUIViewBehavior& other) : uIAnimationData(other.uIAnimationData) {}
  VelaUIViewBehavior& operator=(const VelaUIViewBehavior&) = delete;

  /// The preset (scene data); shared.
  std::shared_ptr<const engine::UIAnimationData> uIAnimationData;
  /// Working copy of the preset's animation, made by Init; none without a preset.
  std::optional<engine::UIAnimation> Animation;
  /// Raised once the animation's start delay has passed.
  engine::Event<> onCallback_Start;
  /// Raised when the show or hide sequence ends.
  engine::Event<> onCallback_Completed;

  /// Animation := a fresh copy of the preset's animation (none when there is no preset).
  void Init();
};

}  // namespace game
