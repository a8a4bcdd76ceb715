#pragma once
// One half (show or hide) of a VelaUIView: the preset to play, its working copy, and the two
// events of that half.

#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Runtime.h"
#include "engine/ui/animation/UIAnimation.h"
#include "engine/ui/animation/UIAnimationData.h"

namespace game {

class VelaUIViewBehavior {
 public:
  VelaUIViewBehavior() = default;
  VelaUIViewBehavior(const VelaUIViewBehavior&) = default;
  VelaUIViewBehavior& operator=(const VelaUIViewBehavior&) = delete;
  bool operator==(const VelaUIViewBehavior&) const = default;

  /// The preset (scene data); shared.
  std::shared_ptr<const engine::UIAnimationData> uIAnimationData;
  /// Working copy of the preset's animation, made by Init; none without a preset. A copy of the
  /// behaviour has none yet, and its events have no listeners.
  engine::Runtime<std::optional<engine::UIAnimation>> Animation;
  /// Raised once the animation's start delay has passed.
  engine::Runtime<engine::Event<>> onCallback_Start;
  /// Raised when the show or hide sequence ends.
  engine::Runtime<engine::Event<>> onCallback_Completed;

  /// Animation := a fresh copy of the preset's animation (none when there is no preset).
  void Init();
};

}  // namespace game
