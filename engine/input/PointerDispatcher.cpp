/*
 * Follows one held pointer and tells world objects about presses, releases, enters and exits.
 * Press, Move and Release call the UI first, then pick the object under the pointer with
 * WorldHitAt and pass it to HoverTo, which sends exit and enter only on a change. Without a Press
 * before them, Move, Release and Refresh do nothing.
 */
#include "engine/input/PointerDispatcher.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using Hook = void (*)(Component&);

// Every enabled component of the object, as the object stands when the event starts
// (components are only removed in the destroy pass; ones added by a handler are not called).
void Send(GameObject& target, Hook hook) {
  const auto& components = target.components();
  const std::size_t count = components.size();
  for (std::size_t i = 0; i < count; ++i)
    if (components[i]->isActiveAndEnabled()) hook(*components[i]);
}

}  // namespace

GameObject* PointerDispatcher::WorldHitAt(Vec2 screen) const {
  if (ui_ && ui_->BlocksWorldAt(screen)) return nullptr;
  const Camera* camera = Camera::main();
  if (!camera) return nullptr;
  for (Collider2D* c : Physics2D::OverlapPointAll(camera->ScreenToWorldPoint(screen).xy()))
    if (!c->isTrigger) return &c->gameObject();
  return nullptr;
}

void PointerDispatcher::HoverTo(GameObject* hit) {
  GameObject* previous = hovered_.get();
  if (previous == hit) return;
  // Stored before the hooks run, so that a nested call from a handler compares against the new
  // target.
  hovered_ = hit;
  if (previous) Send(*previous, &ComponentEvents::MouseExit);
  if (hit) Send(*hit, &ComponentEvents::MouseEnter);
}

void PointerDispatcher::Press(Vec2 screen) {
  down_ = true;
  position_ = screen;
  pressed_ = nullptr;
  // When the UI takes the press, hit stays null, which also ends any hover left from before.
  const bool uiTook = ui_ && ui_->PointerDown(screen);
  GameObject* hit = uiTook ? nullptr : WorldHitAt(screen);
  if (hit) {
    pressed_ = hit;
    Send(*hit, &ComponentEvents::MouseDown);
  }
  HoverTo(hit);
}

void PointerDispatcher::Move(Vec2 screen) {
  if (!down_) return;
  position_ = screen;
  if (ui_) ui_->PointerMove(screen);
  HoverTo(WorldHitAt(screen));
}

void PointerDispatcher::Release(Vec2 screen) {
  if (!down_) return;
  down_ = false;
  position_ = screen;
  if (ui_) ui_->PointerUp(screen);
  // Picked after PointerUp, so UI that stops blocking there no longer hides the world, but before
  // the hooks, so the pressed object's handlers cannot change whether this counts as a click.
  GameObject* hit = WorldHitAt(screen);
  GameObject* pressed = pressed_.get();
  pressed_ = nullptr;
  if (pressed) {
    if (hit == pressed) Send(*pressed, &ComponentEvents::MouseUpAsButton);
    Send(*pressed, &ComponentEvents::MouseUp);
  }
  HoverTo(nullptr);
}

void PointerDispatcher::Refresh() {
  if (down_) HoverTo(WorldHitAt(position_));
}

}  // namespace engine
