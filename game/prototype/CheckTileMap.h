#pragma once
// Development aid: logs an authored tile map once before its first frame: how many cells it
// uses, its cell bounds, and every occupied cell.

#include "engine/core/Component.h"
#include "engine/tilemap/Tilemap.h"

namespace game::prototype {

class CheckTileMap : public engine::Component {
 public:
  bool operator==(const CheckTileMap&) const = default;

  engine::Ref<engine::Tilemap> tilemap;

 protected:
  void Start() override;
};

}  // namespace game::prototype
