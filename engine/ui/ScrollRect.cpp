/*
 * Scrolls content behind a view by moving its anchored position, judging both rectangles in the
 * view's local space. CalculateOffset tells how far the content must move to cover the view again,
 * and both dragging and the per-frame step build on it. OnBeginDrag stores the starting points and
 * OnDrag places the content relative to them. Meanwhile LateUpdate measures the drag's velocity,
 * which after release drives the glide or feeds the spring back to the edge.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Shrinks an overshoot so that it approaches the view size but never exceeds it, keeping its sign:
// 100 past the edge of a 100-long view becomes about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A damped spring step towards the target. The caller keeps the velocity between frames, so the
// motion continues smoothly from a drag or glide.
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
  // True when the step reached or passed the target; it then lands exactly there and stops instead
  // of swinging back.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

// One axis (0 = x, 1 = y) of a vector or rectangle, so that both scroll directions share code.
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& StartAlong(Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float& SizeAlong(Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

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

RectTransform& ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return *v;
  // The cast is unchecked: without a viewport, this object's own transform must be a
  // RectTransform.
  return static_cast<RectTransform&>(transform());
}

Rect ScrollRect::ViewBounds() const { return view().rect(); }

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  if (!c) return {};
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  // Brings the content into the view's space, so that scaled content is compared in the same
  // units.
  for (Vec3& p : corners) p = view().InverseTransformPoint(p);
  Rect bounds = BoundsOf(corners, 4);
  // Content smaller than the view counts as view-sized around its pivot, so it rests at the
  // edge its pivot names instead of floating.
  Rect v = ViewBounds();
  Vec2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float& size = SizeAlong(bounds, axis);
    if (size < SizeAlong(v, axis)) {
      // With a view of 300, content of 100 and pivot 1, the start moves down by 200 and the far
      // edge stays put; with pivot 0 the start stays.
      StartAlong(bounds, axis) -= (SizeAlong(v, axis) - size) * Along(pivot, axis);
      size = SizeAlong(v, axis);
    }
  }
  return bounds;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Rect v = ViewBounds(), c = ContentBounds();
  const bool enabled[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    // The content is at least as long as the view, so at most one of its edges is inside.
    const float viewMin = StartAlong(v, axis), viewMax = viewMin + SizeAlong(v, axis);
    // Edges are tested as if the content had already moved by delta. A view from 0 to 100 and
    // content from 20 to 220 give an offset of -20.
    const float min = StartAlong(c, axis) + Along(delta, axis);
    const float max = StartAlong(c, axis) + SizeAlong(c, axis) + Along(delta, axis);
    if (min > viewMin)
      Along(offset, axis) = viewMin - min;
    else if (max < viewMax)
      Along(offset, axis) = viewMax - max;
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
  // A direction that is switched off keeps its current coordinate, whatever the caller computed.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // Listeners hear only of real movement, not of each frame at rest.
  if (position == current) return;
  c->SetAnchoredPosition(position);
  onValueChanged.Emit(normalizedPosition());
}

Vec2 ScrollRect::normalizedPosition() const {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

float ScrollRect::NormalizedPosition(int axis) const {
  Rect v = ViewBounds(), c = ContentBounds();
  // Nothing is hidden here, so there is no range to divide by and the result is simply 0 or 1.
  if (SizeAlong(c, axis) <= SizeAlong(v, axis))
    return StartAlong(v, axis) > StartAlong(c, axis) ? 1.0f : 0.0f;
  // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25; 0 means the lower
  // edges meet, 1 the upper ones.
  return (StartAlong(v, axis) - StartAlong(c, axis)) / (SizeAlong(c, axis) - SizeAlong(v, axis));
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
  if (!content) return;
  Rect v = ViewBounds(), c = ContentBounds();
  float hidden = SizeAlong(c, axis) - SizeAlong(v, axis);
  // The inverse of NormalizedPosition: 0.25 with 200 hidden puts the content's start 50 before the
  // view's.
  float targetMin = StartAlong(v, axis) - value * hidden;
  Vec2 p = content->anchoredPosition();
  Along(p, axis) = Along(p, axis) + targetMin - StartAlong(c, axis);
  content->SetAnchoredPosition(p);
  onValueChanged.Emit(normalizedPosition());
}

// Pressing stops a glide at once, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vec2{}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  dragging_ = true;
  // Measured from the press, so the distance covered before the drag threshold is not lost.
  pointerStart_ = LocalPointer(e.pressPosition);
  contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  // Worked out from the drag's start rather than the last event, so errors do not build up.
  Vec2 position = contentStart_ + (LocalPointer(e.position) - pointerStart_);
  Vec2 offset = CalculateOffset(position - content->anchoredPosition());
  // First pulls the content fully back to the edge. Elastic movement then returns a reduced
  // overshoot: an offset of -100 in a 100-long view leaves it about 35.5 beyond.
  position += offset;
  if (movementType == MovementType::Elastic) {
    Vec2 v = ViewBounds().width > 0 ? Vec2{ViewBounds().width, ViewBounds().height} : Vec2{};
    for (int axis = 0; axis < 2; ++axis)
      if (Along(offset, axis) != 0)
        Along(position, axis) -= RubberDelta(Along(offset, axis), Along(v, axis));
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vec2{};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& p = Along(position, axis);
      float& v = Along(velocity_, axis);
      // The spring takes precedence over inertia, separately for each direction, so one can return
      // while the other glides.
      if (movementType == MovementType::Elastic && Along(offset, axis) != 0) {
        p = SmoothDamp(p, p + Along(offset, axis), v, elasticity, dt);
        if (std::abs(v) < 1) v = 0;
      } else if (inertia) {
        // The rate is the share of velocity kept per second; the power makes it independent of
        // frame length.
        v *= std::pow(decelerationRate, dt);
        // Decay alone would not reach zero, so a glide below one unit per second is ended here.
        if (std::abs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    // Cancels any overshoot within the same frame, before the position is applied.
    if (movementType == MovementType::Clamped)
      position += CalculateOffset(position - c->anchoredPosition());
    SetContentPosition(position);
  }
  if (dragging_ && inertia && dt > 0) {
    Vec2 newVelocity = (c->anchoredPosition() - previousPosition_) / dt;
    // Blends towards the latest speed to smooth jerky input: a 0.02-second frame counts for a
    // fifth, and one of 0.1 seconds or more replaces the old value.
    velocity_ = velocity_ + (newVelocity - velocity_) * std::min(dt * 10, 1.0f);
  }
  // Stored outside a drag as well, so the first measurement of a new drag does not include earlier
  // movement.
  previousPosition_ = c->anchoredPosition();
}

}  // namespace engine
