#pragma once
// ItemTile: one tile of the board. It shows its item, flies in from its layer's side, knows
// through its cover detector whether a tile of a higher layer covers it (a covered tile is
// dimmed by its shadow and its touch collider is off), reacts to the pointer, and plays its
// own animations: the flight to the bar, the clear, the return on undo and the shuffle flip.
// The board controller decides what happens to it. Main thread.

#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "game/board/rules/ItemData.h"
#include "game/levels/BoardGeometry.h"
#include "game/profile/ConfigTypes.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ItemTileCheckCollision;

class ItemTile : public engine::Component {
 public:
  using ITEMTILE_STATE = ConfigTypes::ITEMTILE_STATE;
  /// World size of one tile-map cell and of one bar cell.
  static constexpr float TILE_SIZE = levels::kTileSize;

  ItemTile() = default;
  bool operator==(const ItemTile&) const = default;

  // Parts of the tile template.
  engine::Ref<engine::SpriteRenderer> bg;
  engine::Ref<engine::SpriteRenderer> icon;
  engine::Ref<engine::SpriteRenderer> shadow;
  engine::Ref<engine::GameObject> objGroup;
  engine::Ref<ItemTileCheckCollision> itemTileCheckCollision;
  engine::Ref<engine::BoxCollider2D> touchCollider2D;

  // What generation gave it.
  int indexOnMap = 0;
  int indexShowTile = 0;
  int floorIndex = 0;
  std::array<int, 2> posTile{0, 0};
  const ItemData* itemData = nullptr;
  float pZ = 0;

  ITEMTILE_STATE itemTileState = ITEMTILE_STATE::START;
  bool isCheckTouchCount = false;
  bool isMouseDown = false;
  bool isTileTutorial = false;
  engine::Runtime<engine::Sequence> moveToSlot_Sequence;
  engine::Runtime<engine::Sequence> match_Sequence;
  engine::Runtime<engine::Sequence> moveUndo_Sequence;
  engine::Runtime<engine::Sequence> moveShuffle_Sequence;

  /// Takes its record and starts the fly-in.
  void InitTile(int indexShowTile, int indexOnMap, int floorIndex, std::array<int, 2> posTile,
                const ItemData* itemData);
  /// The fly-in from the layer's side to the resting place.
  void ShowTile();
  /// The resting place on its layer (local to the layer's transform).
  engine::Vec3 RestPosition() const;

  void SetLayer_Floor();
  void SetOrderLayer_Floor();
  void SetLayer_Hover();
  void SetLayer_Move();
  /// Drawing order for bar index i.
  void SetOrderLayer_Move(int i);
  void SetTouch_Avaiable(bool b);
  bool GetTouch_Avaiable() const;
  void SetShadow_Avaiable(bool b);
  /// Touchable and unshadowed 0.1 s later, if nothing covers it by then.
  void SetTouch_Enable();

  /// The player's tap.
  void SetTouchItemTile();
  /// The suggestion's tap: only the bar-room test, covered tiles included.
  void SetItemTileSuggest();
  /// The flight into bar cell `indexSlot`; the tile is already a child of that cell.
  void SetMoveToSlot(int indexSlot);
  /// The clear animation, then `onDone`.
  void SetItemTile_Match3(std::function<void()> onDone);
  /// The animated return to the board; the tile is already a child of its layer.
  void SetItemTile_Undo();
  /// The instant return to the board.
  void SetItemTile_Undo_Now();
  void SetItemTile_Undo_Finished();
  /// Takes item `d` at once and shows it with a flip.
  void SetItemTile_Shuffle(const ItemData* d);
  void SetItemTile_Shuffle_ChangeItemData();
  /// Makes it one of the first tutorial's guided tiles.
  void SetItemTileTut();

  /// The drawing layer of its three renderers.
  const std::string& sortingLayer() const;
  /// The drawing order of its three renderers.
  int sortingOrder() const;

 protected:
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseUpAsButton() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

 private:
  void SetRenderers(const std::string& layer);
  void SetRenderersOrder(int order);
  /// Whether hover and tap are open to this tile in the current game state and tutorials.
  bool IsGatedByTutorial() const;
  bool IsHovered() const;
  void ScaleGroup(float scale);
  /// Stops the detector so the tiles it covered are told, before the tile leaves the board.
  void LeaveBoard();
  /// Ends a running shuffle flip at once: new picture, upright, full size.
  void FinishShuffleFlip();
  /// The picture of the current item in the current theme.
  void LoadIcon();
  void SetDetectorActive(bool active);
};

}  // namespace game
