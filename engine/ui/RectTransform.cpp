/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position, and
 * works the anchored position back out when the local position is written directly. Apply does the
 * first, DeriveAnchoredPosition the second, and OnTransformChanged chooses between them. Sync lays
 * out on first use and after a change of parent, so reads of derived values go through it. A new
 * size or pivot travels down the tree through the children's Apply.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const {
  Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin_, anchor); }

// Anchored position and size delta are kept, so the rectangle may change: under a 400-wide parent,
// a delta of 100 means width 100 with equal anchors but 500 with anchors 0 and 1.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::SetPivot(Vec2 pivot) { SetSetting(pivot_, pivot); }
void RectTransform::SetAnchoredPosition(Vec2 position) { SetSetting(anchoredPosition_, position); }
void RectTransform::SetSizeDelta(Vec2 sizeDelta) { SetSetting(sizeDelta_, sizeDelta); }

void RectTransform::SetSetting(Vec2& setting, Vec2 value) {
  Sync();
  setting = value;
  Apply();
}

Vec2 RectTransform::offsetMin() const {
  Sync();
  return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  Sync();
  return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

// Moves one corner and leaves the other. With position 10, delta 100 and pivot 0.5 the offsets are
// -40 and 60; setting the minimum to -20 gives delta 80 and position 20, and the maximum stays 60.
void RectTransform::SetOffsetMin(Vec2 offset) {
  Vec2 change = offset - offsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += Vec2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)};
  Apply();
}

void RectTransform::SetOffsetMax(Vec2 offset) {
  Vec2 change = offset - offsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += Vec2{change.x * pivot_.x, change.y * pivot_.y};
  Apply();
}

// The anchors' span is subtracted: anchors 0.25 and 0.75 in a 400-wide parent span 200, so a size
// of 150 needs a delta of -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Sync();
  Rect parent = ParentRect();
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else
    sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  Apply();
}

void RectTransform::StretchToParent() {
  Sync();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {0, 0};
  anchoredPosition_ = {0, 0};
  Apply();
}

Vec2 RectTransform::size() const {
  Sync();
  return size_;
}

Rect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  Rect r = rect();
  // Read after rect(), whose sync may move the element and so change the matrix.
  const Mat4& m = localToWorldMatrix();
  corners[0] = m.MultiplyPoint({r.x, r.y, 0});
  corners[1] = m.MultiplyPoint({r.x, r.yMax(), 0});
  corners[2] = m.MultiplyPoint({r.xMax(), r.yMax(), 0});
  corners[3] = m.MultiplyPoint({r.xMax(), r.y, 0});
}

Rect RectTransform::GetScreenRect() const {
  Vec3 corners[4];
  GetWorldCorners(corners);
  Canvas* c = canvas();
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec3 corner : corners) {
    Vec2 p = c ? c->WorldToScreenPoint(corner) : corner.xy();
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Canvas* RectTransform::canvas() const {
  return canvas_.Get([this] { return gameObject().GetComponentInParent<Canvas>(); });
}

Rect RectTransform::ParentRect() const {
  // Under any other parent the rectangle is empty, so the size is just the size delta and the
  // anchors have no effect.
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return {};
}

Vec2 RectTransform::AnchorReference() const {
  Rect p = ParentRect();
  // The pivot picks a point between the anchors: in a parent from -200 to 200 with anchors 0 and
  // 1, a pivot of 0.25 gives -100.
  return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Sync() const {
  if (!synced_ || lastParent_ != parent()) const_cast<RectTransform*>(this)->Apply();
}

void RectTransform::UpdateSize() {
  Rect p = ParentRect();
  size_ = {p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
           p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

void RectTransform::Apply() {
  // Marked current before the work starts, so a Sync of this element reached from within does not
  // begin the layout again.
  synced_ = true;
  lastParent_ = parent();
  Vec2 oldSize = size_;
  bool pivotMoved = appliedPivot_ != pivot_;
  appliedPivot_ = pivot_;
  UpdateSize();
  Vec2 target = AnchorReference() + anchoredPosition_;
  Vec3 local = localPosition();
  if (local.x != target.x || local.y != target.y) {
    // The flag stops OnTransformChanged from taking this write for an outside one and deriving the
    // anchored position from it.
    applying_ = true;
    SetLocalPosition({target.x, target.y, local.z});
    applying_ = false;
  }
  appliedLocal_ = target;
  // Ends the cascade where nothing the children depend on has changed. Children not yet synced are
  // skipped below, as they lay themselves out on first use.
  if (oldSize == size_ && !pivotMoved) return;
  // The children's anchor reference points depend on this rectangle's size and pivot.
  for (int i = 0; i < childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(GetChild(i)); child && child->synced_)
      child->Apply();
  // Raised after the children are laid out, and not for a change of pivot alone.
  if (oldSize != size_) sizeChanged_.Emit();
}

void RectTransform::DeriveAnchoredPosition() {
  Vec2 local = localPosition().xy();
  anchoredPosition_ = local - AnchorReference();
  appliedLocal_ = local;
}

void RectTransform::OnTransformChanged() {
  if (applying_) return;
  if (!synced_) {
    // A fresh element whose first change is a direct local write: the write wins.
    synced_ = true;
    lastParent_ = parent();
    UpdateSize();
    DeriveAnchoredPosition();
    return;
  }
  if (lastParent_ != parent()) {
    // Reparented: keep the layout (SetParent then restores the world position if asked).
    Apply();
    return;
  }
  Vec2 local = localPosition().xy();
  // A change that leaves local x and y as applied, such as a rotation, needs no new anchored
  // position.
  if (local != appliedLocal_) DeriveAnchoredPosition();
}

}  // namespace engine
