/*
 * Gathers a floor's tiles and slides the floor into place, one step per frame in a coroutine.
 */
#include "game/prototype/Floor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/prototype/Tile.h"

namespace game::prototype {

namespace {
constexpr float kSlide = 720;
constexpr float kSlideSpeed = 5;
}  // namespace

void Floor::SetTiles() {
  tiles.clear();
  for (int i = 0; i < transform().childCount(); ++i) {
    engine::Transform* child = transform().GetChild(i);
    // An object being destroyed can still be a child; counting it would keep the floor from being
    // seen as empty.
    if (child->gameObject().IsDestroying()) continue;
    auto* tile = child->gameObject().GetComponent<Tile>();
    if (!tile) continue;
    tiles.emplace_back(child);
    // Clickable is only the starting point: LevelController::CheckClicked switches covered tiles
    // off afterwards.
    tile->SetClickAble(true);
  }
}

engine::Coroutine Floor::MoveLeft(float d) {
  transform().SetLocalPosition({kSlide, 0, 0});
  for (float e = d; e > 0;) {
    // With d = 1, e falls by 5 per second and reaches 0 after 0.2 s.
    e -= kSlideSpeed * engine::Time::deltaTime();
    transform().SetLocalPosition({kSlide * e, 0, 0});
    co_await engine::NextFrame();
  }
  // The last step usually overshoots, so the floor is set exactly to 0.
  transform().SetLocalPosition({0, 0, 0});
}

engine::Coroutine Floor::MoveRight(float d) {
  transform().SetLocalPosition({-kSlide, 0, 0});
  for (float e = 0; e < d;) {
    e += kSlideSpeed * engine::Time::deltaTime();
    transform().SetLocalPosition({kSlide * e - kSlide, 0, 0});
    co_await engine::NextFrame();
  }
  transform().SetLocalPosition({0, 0, 0});
}

}  // namespace game::prototype
