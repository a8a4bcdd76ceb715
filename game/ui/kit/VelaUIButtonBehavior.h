#pragma once
// The click animation of a VelaUIButton: a punch or a state preset (or an animator of the
// element's own, which the kit does not drive and which lasts 0 s). Every query takes a fresh
// working copy of the preset.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/animation/UIAnimation.h"
#include "engine/ui/animation/UIAnimationData.h"

namespace game {

class VelaUIButton;

class VelaUIButtonBehavior {
 public:
  enum class AnimationType : std::int32_t { Punch = 0, State = 1, Animator = 2 };

  VelaUIButtonBehavior() = default;
  VelaUIButtonBehavior(const VelaUIButtonBehavior&) = default;
  VelaUIButtonBehavior& operator=(const VelaUIButtonBehavior&) = delete;
  bool operator==(const VelaUIButtonBehavior&) const = default;

  AnimationType ButtonAnimationType = AnimationType::Punch;
  /// State kind: put the button back to its start values after the animation (InvokeCallbacks).
  bool isType_State_Reset = false;
  /// The click preset (scene data).
  std::shared_ptr<const engine::UIAnimationData> uiAnimationData;
  /// Working copies of the preset's animation; a copy of the behaviour has none yet.
  engine::Runtime<std::optional<engine::UIAnimation>> PunchAnimation;
  engine::Runtime<std::optional<engine::UIAnimation>> StateAnimation;

  /// The click animation's total duration in seconds: 0 for Animator or without a preset.
  float GetTotalDuration();
  /// Plays the click animation on the button's element.
  void PlayAnimation(VelaUIButton& button);
  /// The same, then InvokeCallbacks on the engine's persistent sequence runner.
  void PlayAnimation(VelaUIButton& button, const engine::Event<>& onStartCallback,
                     const engine::Event<>& onCompleteCallback);
  /// Raises onStartCallback after the animation's start delay and onCompleteCallback 0.1 s after
  /// its end, on the package's clock. The events are taken as they are now.
  void InvokeCallbacks(const std::optional<engine::UIAnimation>& animation,
                       const engine::Event<>& onStartCallback,
                       const engine::Event<>& onCompleteCallback);

 private:
  /// A fresh copy of the preset's animation into `copy`; false without a preset.
  bool FreshCopy(std::optional<engine::UIAnimation>& copy);
  /// The working copy the animation type plays (PunchAnimation or StateAnimation); null for
  /// Animator.
  std::optional<engine::UIAnimation>* WorkingCopy();

  engine::Runtime<engine::Ref<VelaUIButton>> button_;
};

}  // namespace game
