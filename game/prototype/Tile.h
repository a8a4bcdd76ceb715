#pragma once
// One tile of the prototype board, next to an engine UI button. Placeholders authored in a
// level template carry one too; the level's controller replaces them with dealt tiles.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace game::prototype {

class Tile : public engine::Component {
 public:
  bool operator==(const Tile&) const = default;

  /// Darkening overlay shown while the tile cannot be clicked.
  engine::Ref<engine::GameObject> shadow;
  /// No tile of the floor above lies over it.
  bool isClickable = false;
  /// On its floor (false while it is in the bar).
  bool isActive = true;
  /// The local position on its floor, taken once before its first frame.
  float x = 0, y = 0;
  int tileType = 0;
  /// 1, 2 or 3 from its floor's name.
  int floorIndex = 0;

  /// isClickable := b; the shadow shows exactly when b is false.
  void SetClickAble(bool b);
  /// Sends the tile to the bar when it is clickable and on its floor.
  void OnClicked();

  /// Counts the tile's flights: a flight ends once a newer one starts.
  engine::Runtime<int> flight;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game::prototype
