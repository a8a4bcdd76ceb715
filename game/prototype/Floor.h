#pragma once
// One floor of a prototype level: the tiles resting on it, and its slide-in from the side.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Transform.h"

namespace game::prototype {

class Floor : public engine::Component {
 public:
  bool operator==(const Floor&) const = default;

  /// The floor's tiles as the last SetTiles found them.
  std::vector<engine::Ref<engine::Transform>> tiles;

  /// Collects the direct children that carry a Tile and makes each clickable.
  void SetTiles();
  int GetTilesCount() const { return int(tiles.size()); }

  /// Slides in from x 720 (MoveLeft) or −720 (MoveRight); with d = 1 it takes about 0.2 s.
  engine::Coroutine MoveLeft(float d);
  engine::Coroutine MoveRight(float d);
};

}  // namespace game::prototype
