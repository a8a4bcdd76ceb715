#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

Rect BoundsOf(const Vec3* corners, int count) {
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, corners[i].x);
    maxX = std::max(maxX, corners[i].x);
    minY = std::min(minY, corners[i].y);
    maxY = std::max(maxY, corners[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      movementType(other.movementType),
      elasticity(other.elasticity),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate) {}

RectTransform& ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return *v;
  return static_cast<RectTransform&>(transform());
}

Rect ScrollRect::ViewBounds() const { return view().rect(); }

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  if (!c) return {};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  for (Vec3& p : corners) p = view().InverseTransformPoint(p);
  Rect bounds = BoundsOf(corners, 4);
  // Content smaller than the view counts as view-sized around its pivot, so it rests at the
  // edge its pivot names instead of floating.
  Rect v = ViewBounds();
  Vec2 pivot = c->pivot();
  if (bounds.width < v.width) {
    bounds.x -= (v.width - bounds.width) * pivot.x;
    bounds.width = v.width;
  }
  if (bounds.height < v.height) {
    bounds.y -= (v.height - bounds.height) * pivot.y;
    bounds.height = v.height;
  }
  return bounds;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect v = ViewBounds(), c = ContentBounds();
  if (horizontal) {
    float min = c.x + delta.x, max = c.xMax() + delta.x;
    if (min > v.x)
      offset.x = v.x - min;
    else if (max < v.xMax())
      offset.x = v.xMax() - max;
  }
  if (vertical) {
    float min = c.y + delta.y, max = c.yMax() + delta.y;
    if (max < v.yMax())
      offset.y = v.yMax() - max;
    else if (min > v.y)
      offset.y = v.y - min;
  }
  return offset;
}

Vec2 ScrollRect::LocalPointer(Vec2 screen) const {
  Canvas* c = view().canvas();
  Vec3 world = c ? c->ScreenToWorldPoint(screen) : Vec3{screen.x, screen.y, 0};
  return view().InverseTransformPoint(world).xy();
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position == current) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Emit(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

float ScrollRect::verticalNormalizedPosition() const {
  Rect v = ViewBounds(), c = ContentBounds();
  if (c.height <= v.height) return v.y > c.y ? 1.0f : 0.0f;
  return (v.y - c.y) / (c.height - v.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
  if (!content) return;
  Rect v = ViewBounds(), c = ContentBounds();
  float hidden = c.height - v.height;
  float targetMin = v.y - value * hidden;
  Vec2 p = content->anchoredPosition();
  content->SetAnchoredPosition({p.x, p.y + targetMin - c.y});
  onValueChanged.Emit(normalizedPosition());
}

float ScrollRect::horizontalNormalizedPosition() const {
  Rect v = ViewBounds(), c = ContentBounds();
  if (c.width <= v.width) return v.x > c.x ? 1.0f : 0.0f;
  return (v.x - c.x) / (c.width - v.width);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  if (!content) return;
  Rect v = ViewBounds(), c = ContentBounds();
  float hidden = c.width - v.width;
  float targetMin = v.x - value * hidden;
  Vec2 p = content->anchoredPosition();
  content->SetAnchoredPosition({p.x + targetMin - c.x, p.y});
  onValueChanged.Emit(normalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  pointerStart_ = LocalPointer(e.pressPosition);
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vec2 position = contentStart_ + (LocalPointer(e.position) - pointerStart_);
  Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vec2 v = ViewBounds().width > 0 ? Vec2{ViewBounds().width, ViewBounds().height} : Vec2{};
    if (offset.x != 0) position.x -= RubberDelta(offset.x, v.x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, v.y);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    float* axisPosition[2] = {&position.x, &position.y};
    float* axisVelocity[2] = {&velocity_.x, &velocity_.y};
    float axisOffset[2] = {offset.x, offset.y};
    for (int axis = 0; axis < 2; ++axis) {
      float& p = *axisPosition[axis];
      float& v = *axisVelocity[axis];
      if (movementType == MovementType::Elastic && axisOffset[axis] != 0) {
        p = SmoothDamp(p, p + axisOffset[axis], v, elasticity, dt);
        if (std::abs(v) < 1) v = 0;
      } else if (inertia) {
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vec2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
    velocity_ = velocity_ + (newVelocity - velocity_) * std::min(dt * 10, 1.0f);
  }
  previousPosition_ = c->anchoredPosition();
}

}  // namespace engine
