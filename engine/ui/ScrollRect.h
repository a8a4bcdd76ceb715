#pragma once
// ScrollRect: a scroll area. Dragging moves `content` inside `viewport` (its own rectangle when
// none is set) along the enabled axes; on release it glides on with inertia and, when the
// content has been pulled past its edges, springs back (Elastic) or is held at them (Clamped).
// A drag that starts on a button inside takes over the press: the button gets its pointer-up
// and no click. Motion runs on real time. Positions are the content's anchored position.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  bool operator==(const ScrollRect&) const = default;

  Ref<RectTransform> content;
  /// The visible window; none: this object's rectangle.
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  /// Seconds the spring takes to bring elastic content back (roughly).
  float elasticity = 0.1f;
  bool inertia = true;
  /// Fraction of the velocity kept after one second of gliding.
  float decelerationRate = 0.135f;

  /// Canvas units per second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  /// Ends gliding and springing at once.
  void StopMovement() { velocity_ = Vec2{}; }
  bool isDragging() const { return dragging_; }

  /// 0 = content at its bottom edge, 1 = at its top edge (when it is taller than the view).
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float value);
  /// 0 = left edge, 1 = right edge.
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float value);

  /// Raised whenever the content moved, with the normalized position.
  Runtime<Event<Vec2>> onValueChanged;

  /// The viewport's rectangle in its local space, and the content's bounds in that space.
  Rect ViewBounds() const;
  Rect ContentBounds() const;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform& view() const;
  Vec2 LocalPointer(Vec2 screen) const;
  /// How far the content must move (per axis) to be back inside the view after `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 position);
  Vec2 normalizedPosition() const;
  /// One axis (0 = x, 1 = y) of the normalized position.
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(int axis, float value);

  Runtime<Vec2> velocity_;
  Runtime<bool> dragging_;
  Runtime<Vec2> pointerStart_;
  Runtime<Vec2> contentStart_;
  Runtime<Vec2> previousPosition_;
};

}  // namespace engine
