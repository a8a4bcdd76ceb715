#pragma once
// GameLevelManager: the board of one level. It turns the level's tile maps into dealt tiles,
// flies them in, keeps the seven-cell bar (insertion, triples, win and loss), and runs undo,
// take-back-all, shuffle, the suggestion and the first tutorial's hand. The rules themselves
// are plain functions in game/board/rules; this component applies them to the scene at the
// moment of each action and runs the animations. It reports to the game scene through
// LevelSession and plays sounds through BoardSounds. Main thread.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "game/board/ConfigLevelGame.h"
#include "game/board/rules/ItemData.h"
#include "game/board/rules/ItemTileData.h"

namespace engine {
class Tilemap;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ItemTile;
class ItemTileSlot;

class GameLevelManager : public engine::Component {
 public:
  /// Most cells the bar holds.
  static constexpr int kSlotCount = 7;

  GameLevelManager() = default;
  bool operator==(const GameLevelManager&) const = default;

  /// The live board controller; null when no level is loaded.
  static inline engine::InstanceHandle<GameLevelManager> instance;

  // Authored content of the level (the level template fills these).
  ConfigLevelGame configLevelGame;
  std::vector<const ItemData*> listItemDataOnMaps;
  engine::Template itemTileTemplate;
  engine::Template itemTileSlotTemplate;
  engine::Ref<engine::GameObject> tileMapGroup;
  std::vector<engine::Ref<engine::Tilemap>> listTileMaps;
  std::vector<engine::Ref<engine::Transform>> listFloors;
  engine::Ref<engine::GameObject> slotBG;
  engine::Ref<engine::Transform> slotParentTranform;

  // The board as play goes.
  engine::Runtime<std::vector<ItemTileData>> listItemTileDatas;
  engine::Runtime<engine::Vec3> posSlotBG;
  engine::Runtime<int> indexMoveBoardStart{-1};
  engine::Runtime<std::vector<engine::Ref<ItemTileSlot>>> listItemSlots;
  engine::Runtime<std::vector<engine::Ref<ItemTileSlot>>> listCheckUndo_ItemTileSlots;
  engine::Runtime<std::vector<engine::Ref<ItemTile>>> listShuffle_ItemTiles;
  engine::Runtime<std::vector<engine::Ref<ItemTile>>> listSuggest_ItemTiles;
  engine::Runtime<std::vector<engine::Ref<ItemTile>>> listItemTile_Tutorials;
  engine::Runtime<engine::Ref<engine::GameObject>> handGuild;

  /// Places the bar: its background's parent moves to world (0, p.y, 0); p is kept.
  void InitSlotPosition(engine::Vec3 p);

  /// Whether the bar has a free cell.
  bool IsItemTileMoveToSlot() const;
  /// Puts a tile that has just left the board into the bar and starts its flight.
  void AddItemSlot(ItemTile& tile);
  /// Called by a tile when its flight to the bar ends.
  void SetMoveItemSlot_Finished(ItemTile& tile);
  /// Whether every layer is empty (tiles leave their layer when they are sent to the bar).
  bool CheckGameFinished() const;
  /// Whether the bar is full and no item in it stands three or more times.
  bool CheckGameOver() const;

  /// Whether some tile in the bar can be taken back.
  bool CheckUndoAvaiable() const;
  /// Takes the most recently sent tile still in the bar back to the board (animated).
  void SetUndo();
  /// Takes every tile in the bar back to the board at once.
  void SetUndoAll();
  /// Deals the items of the tiles on the board anew among them.
  void SetShuffle();

  /// Runs the suggestion; when it finds tiles, charges it and sends them to the bar.
  void SetSuggest();
  /// Whether the suggestion would find tiles now; changes nothing.
  bool CheckSuggestAvaiable();

  /// Shows the first tutorial's hand over the first guided tile not yet taken.
  void ShowTut1_HandGuild();
  /// A guided tile was tapped: the hand moves on, or the tutorial ends.
  void SetNextTut1(ItemTile& tile);

  /// The board's part of a continue: every bar tile back to the board, then a shuffle. Voids
  /// every loss check started before it.
  void Revive();

  /// Whether the tile rests on (or is returning to) its layer rather than being in the bar.
  bool IsOnBoard(const ItemTile& tile) const;
  /// The items of the bar, left to right.
  std::vector<const ItemData*> BarItems() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitListMoveType();
  void ReadDataTileMap();
  void GenerateItemData();
  void FloorGenerateItemTileDatas();
  engine::Coroutine PlaySound_MoveBoardStart(int floorIndex);
  engine::Coroutine SetStartLevelGaME();
  engine::Coroutine ShowSlotBG();

  /// After `delay` s, every cell slides to its bar index.
  engine::Coroutine ResetSlotPositionsAfter(float delay);
  void SetListItemSlot_ResetPosition_Now();
  void SetListItemSlot_ResetPosition();
  engine::Coroutine CheckGameWin();
  engine::Coroutine CheckGameOver_IEnumerator();
  void SetGameWin();
  void SetGameOver();
  /// Removes a cell from the bar and from the undo order.
  void RemoveSlot(const ItemTileSlot* slot);
  /// Takes the last sent cell's tile back to its layer and removes the cell; null when none.
  ItemTile* TakeBackLast();

  /// The board's tiles: layers in order, each layer's children in child order.
  std::vector<engine::Ref<ItemTile>> BoardTiles() const;
  /// Collects the board, runs the cascade and logs as it goes; the tiles to send.
  std::vector<engine::Ref<ItemTile>> RunSuggest();
  engine::Coroutine SetSuggest_IEnumerator(std::vector<engine::Ref<ItemTile>> tiles);
  engine::Coroutine ReviveSequence();
  void SetSlotBGLayer(const char* layer);

  /// Counts up at each revive; a loss check started before it does nothing.
  engine::Runtime<int> lossCheckGeneration_;
};

}  // namespace game
