#pragma once
// The base of UI elements that play view animations: it remembers the element's start values
// (anchored position with local z, local rotation, local scale, canvas-group alpha) when it is
// created, can put the element back to them, and holds the element's running animation tweens
// so that UIAnimator can stop one kind without touching the others.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "engine/ui/animation/UIAnimation.h"

namespace engine {

class CanvasGroup;
class RectTransform;

class UIAnimatedComponent : public Component {
 public:
  UIAnimatedComponent() = default;
  bool operator==(const UIAnimatedComponent&) const = default;

  // Recorded by Awake (UpdateStartValues): a copy records its own.
  /// Anchored position (x, y) and local z.
  Runtime<Vec3> startPosition;
  /// Local Euler angles, degrees.
  Runtime<Vec3> startRotation;
  Runtime<Vec3> startScale{Vec3::One()};
  Runtime<float> startAlpha{1};

  RectTransform& rectTransform() const;
  /// The element's canvas group, added (alpha = startAlpha) if it has none.
  CanvasGroup& RequireCanvasGroup();

  /// Takes the element's current values as its start values.
  void UpdateStartValues();
  void ResetToStartValues();
  void ResetPosition();
  void ResetRotation();
  void ResetScale();
  void ResetAlpha();

  /// The element's current values, in the form of the start values.
  Vec3 currentPosition() const;
  void SetCurrentPosition(Vec3 position);

 protected:
  /// Remembers the start values; subclasses that override it call it first.
  void Awake() override;

 private:
  friend class UIAnimator;
  /// Running tweens per group: show and hide share one, punch and state have their own.
  Runtime<std::array<std::vector<TweenHandle>, 3>> running_;
};

}  // namespace engine
