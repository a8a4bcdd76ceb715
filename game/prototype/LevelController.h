#pragma once
// The board of one prototype level, on the root of each level template: deals the level's
// tiles onto the placeholders of its floors, slides the floors in, keeps which tiles may be
// clicked, moves clicked tiles into the seven-place bar, clears triples there and undoes the
// last tile sent.

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/Template.h"
#include "engine/ui/Button.h"
#include "game/prototype/rules/PrototypeRules.h"

namespace game::prototype {

class LevelController : public engine::Component {
 public:
  bool operator==(const LevelController&) const = default;

  /// The floors, bottom first.
  std::vector<engine::Ref<engine::Transform>> floors;
  /// The bar's places, left to right; empty places hold none.
  std::array<engine::Ref<engine::Transform>, kBarPlaces> tilesInBar;
  /// Tile kinds that have entered the bar, in first-entry order; never shrinks.
  std::vector<int> TypeInBar;
  /// Parent of the tiles in the bar.
  engine::Ref<engine::Transform> bar;
  /// The level's tile templates, one per kind, and how many tiles of each.
  std::vector<engine::Template> TypeOfLevel;
  std::vector<int> TileAmount;
  /// The shuffled deck, built at creation.
  std::vector<engine::Template> TilesOfLevel;
  engine::Ref<engine::Button> undoBtn;
  /// Where the last tile sent to the bar came from: its local position, its bar place and its
  /// floor.
  engine::Vec3 UndoPos;
  int undoIndex = 0;
  engine::Ref<engine::Transform> oldParent;
  /// The tiles have been dealt (a copy of a live level keeps its deal).
  bool dealt = false;

  /// Sends `tile` (a tile's object) to the first empty bar place; a full bar ignores it.
  void PutTileToBar(engine::GameObject& tile);
  /// Returns the last tile sent to its floor while it is still in the bar.
  void Undo();
  /// Recomputes which tiles may be clicked; reports the win when every floor is empty.
  void CheckClicked();
  /// Clears the first triple in the bar, if there is one.
  bool CheckMatchTile();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void LayOut();
  BarKinds KindsInBar() const;
  engine::Coroutine CheckClickedAfter(float seconds);
  engine::Coroutine DisableTileInBar(float d, std::array<engine::Ref<engine::Transform>, 3> objs);
  engine::Coroutine MoveTileToBar(float d, engine::Ref<engine::Transform> tile,
                                  engine::Vec3 target);

  /// The last tile sent to the bar, until it is undone.
  engine::Runtime<engine::Ref<engine::Transform>> lastTile_;
};

}  // namespace game::prototype
