#pragma once
// RectTransform: the Transform of a UI element. Besides position, rotation and scale it has a
// rectangle placed relative to its parent's rectangle:
//
//   anchors     two points in the parent's rectangle, as fractions (0..1) of its size; equal
//               anchors pin the element to one point, different ones stretch it
//   pivot       the point of the element's own rectangle (fractions) that sits on its position
//   anchoredPosition   the pivot's offset from the anchor reference point, in canvas units
//   sizeDelta   the size beyond the anchors' span: the size itself when the anchors are equal
//
// The local position is kept in step: setting the anchored position moves the element, and a
// write to the local position (a tween, SetParent) updates the anchored position. When a
// rectangle changes size or pivot its RectTransform children are laid out again at once.

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/HierarchyCache.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  bool operator==(const RectTransform&) const = default;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 anchor);
  void SetAnchorMax(Vec2 anchor);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  /// Canvas units; moves the element (its local z is kept).
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);
  /// The lower-left and upper-right corners' offsets from their anchors, in canvas units.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 offset);
  void SetOffsetMax(Vec2 offset);
  /// Makes the size along one axis `size` canvas units, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors at the parent's corners and no offsets: the element covers its parent.
  void StretchToParent();

  /// The rectangle in local coordinates: the pivot is at (0, 0).
  Rect rect() const;
  /// The rectangle's width and height in canvas units.
  Vec2 size() const;
  /// The four corners in world space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vec3 corners[4]) const;
  /// The axis-aligned bounds of the element on screen, in pixels (origin bottom left, y up).
  /// An element under no canvas reports its world corners as pixels.
  Rect GetScreenRect() const;
  /// The nearest Canvas at or above this element; nullptr when there is none.
  Canvas* canvas() const;

  /// Raised after the rectangle's size changed (its own settings or its parent's size). A copy
  /// has no listeners.
  Event<>& sizeChanged() { return sizeChanged_; }

 protected:
  void OnTransformChanged() override;

 private:
  Rect ParentRect() const;
  Vec2 AnchorReference() const;
  void Sync() const;
  /// Recomputes the size and the local position from the layout; lays out the children.
  void Apply();
  /// Changes one layout setting (synced first) and applies the new layout.
  void SetSetting(Vec2& setting, Vec2 value);
  void UpdateSize();
  void DeriveAnchoredPosition();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100, 100};
  // Derived state, valid while synced_ and lastParent_ is the current parent. The size is
  // copied so that a copy's first layout sees no size change it did not have.
  Vec2 size_{100, 100};
  Runtime<Vec2> appliedLocal_;
  Runtime<Vec2> appliedPivot_{{0.5f, 0.5f}};
  Runtime<const Transform*> lastParent_;
  Runtime<bool> synced_;
  Runtime<bool> applying_;
  Runtime<Event<>> sizeChanged_;
  HierarchyCache<Canvas*> canvas_;
};

}  // namespace engine
