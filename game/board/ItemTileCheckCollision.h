#pragma once
// ItemTileCheckCollision: a tile's cover detector, a trigger square on a child of the tile. It
// counts the detectors of tiles on strictly higher layers that overlap it while its tile rests
// on the board; while the count is above zero the tile is shadowed and cannot be touched.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/levels/BoardGeometry.h"

namespace engine {
class Collider2D;
}

namespace game {

class ItemTile;

class ItemTileCheckCollision : public engine::Component {
 public:
  /// The tag every detector carries, so a detector counts only other detectors.
  static constexpr const char* kTag = "TileCheckCollision";
  /// Side of the detector square (level units): less than a cell, so tiles that merely touch
  /// edges never cover each other.
  static constexpr float kCoverSize = levels::kCoverSize;

  ItemTileCheckCollision() = default;
  bool operator==(const ItemTileCheckCollision&) const = default;

  engine::Ref<ItemTile> itemTile;
  /// Higher-layer detectors overlapping this one; 0 whenever the detector becomes active.
  engine::Runtime<int> countCollision;

 protected:
  void OnEnable() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  /// The tile of another detector, when `other` is one, and it lies on a higher layer.
  bool IsHigherDetector(engine::Collider2D& other) const;
  bool IsDetector(engine::Collider2D& other) const;
};

}  // namespace game
