/*
 * Runs one level's board: deals items onto the layers' cells, creates the tiles, keeps the bar and
 * finds the win or loss. Start leads through reading the maps and dealing to creating the tiles.
 * After that AddItemSlot takes a tile into the bar, and SetMoveItemSlot_Finished handles its
 * landing by clearing a triple or starting the loss check. The bar list is in display order and
 * the undo list holds the same cells in picking order, so both must change together. Win and loss
 * checks wait, then look at the board again before telling the level session.
 */
#include "game/board/GameLevelManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardSounds.h"
#include "game/board/EngineRandom.h"
#include "game/board/ItemTile.h"
#include "game/board/ItemTileSlot.h"
#include "game/board/LevelSession.h"
#include "game/board/rules/BoardDeal.h"
#include "game/board/rules/DealCheck.h"
#include "game/board/rules/ShuffleRules.h"
#include "game/board/rules/SlotBarRules.h"
#include "game/board/rules/SuggestCascade.h"
#include "game/profile/Config.h"
#include "game/profile/DevicePrefs.h"

namespace game {

namespace {
using engine::Debug;

/// Play-test framing applies from this column height on.
constexpr int kTallColumn = 9;

template <class Fn>
void PlaySound(Fn&& play) {
  if (BoardSounds* sounds = CurrentBoardSounds()) play(*sounds);
}

/// Waits `seconds` of game time that passes while the game is PLAYING: a pause or the shop
/// freezes the win and loss waits.
engine::detail::WaitAwaiter WaitForPlayingSeconds(float seconds) {
  // The countdown lives on the heap because the predicate runs after this function has returned; a
  // reference to a local would dangle.
  auto remaining = std::make_shared<float>(seconds);
  return engine::WaitUntil([remaining] {
    if (Config::gameState == ConfigTypes::GAME_STATE::PLAYING)
      *remaining -= engine::Time::deltaTime();
    // The tolerance absorbs float rounding, so frame times that add up a hair short do not cost
    // another frame.
    return *remaining <= 1e-5f;
  });
}

// Holds no state of its own: draws come from the engine's seeded generator, so the order of calls
// decides what each one gets.
EngineRandom& BoardRandom() {
  static EngineRandom random;
  return random;
}
}  // namespace

void GameLevelManager::Awake() {
  instance.Claim(this);
  // Below layer 0, so that the first layer passes the greater-than test in
  // PlaySound_MoveBoardStart.
  indexMoveBoardStart = -1;
}

void GameLevelManager::OnDestroy() { instance.Release(this); }

void GameLevelManager::Start() {
  if (slotBG) {
    slotBG->SetActive(false);
    if (Config::CheckTutorial_1()) SetSlotBGLayer("TutUI");
  }
  // Must come before ReadDataTileMap, which goes on to create the tiles: the move sides are then
  // already in Config when InitTile runs.
  InitListMoveType();
  ReadDataTileMap();
  if (slotBG) StartCoroutine(ShowSlotBG());
}

// Stores the whole point, but places the bar's parent by height alone, with x and z at 0.
void GameLevelManager::InitSlotPosition(engine::Vec3 p) {
  posSlotBG = p;
  if (slotBG && slotBG->transform().parent())
    slotBG->transform().parent()->SetPosition({0, p.y, 0});
}

void GameLevelManager::SetSlotBGLayer(const char* layer) {
  if (!slotBG) return;
  if (auto* picture = slotBG->GetComponent<engine::SpriteRenderer>())
    picture->sortingLayerName = layer;
}

// ── Generation ──────────────────────────────────────────────────────────────────────────

void GameLevelManager::InitListMoveType() {
  Config::listStartMoveType = LayerSides(int(listFloors.size()), BoardRandom());
}

void GameLevelManager::ReadDataTileMap() {
  std::vector<std::vector<Cell>> layerCells;
  for (const auto& map : listTileMaps) {
    // The entry is added before the null check, so a missing map leaves an empty layer and the
    // later layers keep their index.
    std::vector<Cell>& cells = layerCells.emplace_back();
    if (!map) continue;
    for (const auto& [cell, tile] : map->GetUsedCells()) cells.push_back({cell.x, cell.y});
  }
  listItemTileDatas = ReadTileRecords(layerCells);

  LevelSession* session = CurrentLevelSessionFor("isPlayTest");
  if (session && session->isPlayTest() && TallestColumn(layerCells) >= kTallColumn) {
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalPosition({0, -0.5f, 0});
    // The board's scale and offset have just changed; a bar parent below this transform would have
    // moved along, so its height is set again.
    InitSlotPosition({posSlotBG.x, posSlotBG.y, 0});
  }
  // The maps only supply the cells; the created tiles take their place on screen.
  if (tileMapGroup) tileMapGroup->SetActive(false);
  GenerateItemData();
}

void GameLevelManager::GenerateItemData() {
  const int n = int(listItemTileDatas.size());
  Debug::Log("GenerateItemDataGenerateItemData:" + std::to_string(n));
  std::vector<std::array<float, 2>> layerOffsets;
  for (const auto& floor : listFloors) {
    // A missing layer counts as offset zero, which keeps the offsets in step with the layer
    // indexes.
    engine::Vec3 at = floor ? floor->localPosition() : engine::Vec3{};
    layerOffsets.push_back({at.x, at.y});
  }
  const DealCheck none;
  // A positive result counts the repeated deals, 0 means the first one stood, and a negative one
  // means that nothing was dealt. In that last case no tiles are created and the start timer is
  // not set.
  int redeals = DealItemsFairly(listItemTileDatas, listItemDataOnMaps, BoardRandom(), layerOffsets,
                                FairDealsEnabled() ? InstalledDealCheck() : none);
  if (redeals > 0) Debug::Log("Fair deal: dealt again " + std::to_string(redeals) + " times");
  if (redeals < 0) {
    // Ten records leave a remainder of 1 and get the first message; nine divide evenly, so the
    // item list is blamed.
    if (n % 3 != 0)
      Debug::LogError("Số phần tử phải là x3: " + std::to_string(n));
    else
      Debug::LogError("The level lists no item types: nothing can be dealt");
    return;
  }
  LevelSession* session = CurrentLevelSessionFor("level");
  if (session && session->level() == 1) {
    // Has to follow the deal: FloorGenerateItemTileDatas takes the last three records for the
    // tutorial tiles.
    AppendTutorialTiles(listItemTileDatas, listItemDataOnMaps, BoardRandom());
    listItemTile_Tutorials.clear();
  }
  FloorGenerateItemTileDatas();
}

void GameLevelManager::FloorGenerateItemTileDatas() {
  Debug::Log("FloorGenerateItemTileDatasFloorGenerateItemTileDatas");
  const bool tutorial = Config::CheckTutorial_1();
  const int n = int(listItemTileDatas.size());
  for (int i = 0; i < n; ++i) {
    const ItemTileData& record = listItemTileDatas[i];
    engine::Transform* floor = listFloors[record.floorIndex].get();
    engine::GameObject* object = engine::Instantiate(itemTileTemplate, floor);
    auto* tile = object->GetComponent<ItemTile>();
    object->SetName(std::to_string(i));
    tile->InitTile(i, record.indexOnMap, record.floorIndex, record.posTile, record.itemData);
    StartCoroutine(PlaySound_MoveBoardStart(record.floorIndex));
    // With 12 records these are indexes 9, 10 and 11.
    if (tutorial && i >= n - 3) {
      listItemTile_Tutorials.push_back(tile);
      tile->SetItemTileTut();
    }
  }
  StartCoroutine(SetStartLevelGaME());
}

engine::Coroutine GameLevelManager::PlaySound_MoveBoardStart(int floorIndex) {
  // Layer 0 sounds after 0.18 s, layer 2 after 0.58 s.
  co_await engine::WaitForSeconds(0.2f * float(floorIndex) + 0.18f);
  // Each tile of a layer starts this coroutine; the first to wake raises the index, and the others
  // of that layer then stay silent.
  if (floorIndex > indexMoveBoardStart) {
    indexMoveBoardStart = floorIndex;
    PlaySound([](BoardSounds& s) { s.PlaySound_ShowBoard(); });
  }
}

engine::Coroutine GameLevelManager::SetStartLevelGaME() {
  // The wait grows with the number of layers: five give 1.05 + 0.2 = 1.25 s.
  co_await engine::WaitForSeconds(1.05f + 0.04f * float(listFloors.size()));
  if (LevelSession* session = CurrentLevelSessionFor("SetStartPlayingGame"))
    session->SetStartPlayingGame();
}

engine::Coroutine GameLevelManager::ShowSlotBG() {
  // Moved down with zero duration while still hidden, so that it can slide up into view later.
  engine::Tweens::LocalMoveY(slotBG->transform(), -5, 0);
  co_await engine::WaitForSeconds(0.5f);
  slotBG->SetActive(true);
  engine::Tweens::LocalMoveY(slotBG->transform(), 0, 0.5f).SetEase(engine::Ease::OutQuart);
}

// ── Bar and matching ────────────────────────────────────────────────────────────────────

bool GameLevelManager::IsItemTileMoveToSlot() const { return listItemSlots.size() < kSlotCount; }

// Entry k belongs to cell k, so indexes returned by the bar rules apply directly to listItemSlots.
// Each cell must still hold its tile.
std::vector<const ItemData*> GameLevelManager::BarItems() const {
  std::vector<const ItemData*> items;
  items.reserve(listItemSlots.size());
  for (const auto& slot : listItemSlots) items.push_back(slot->itemTile->itemData);
  return items;
}

// With a full bar the tile is not taken and both lists stay as they are; only the tutorial check
// still runs.
void GameLevelManager::AddItemSlot(ItemTile& tile) {
  if (IsItemTileMoveToSlot()) {
    const int i = FindIndexAddItemTileSlot(BarItems(), *tile.itemData);
    engine::GameObject* cell = engine::Instantiate(itemTileSlotTemplate, slotParentTranform.get());
    cell->transform().SetLocalPosition(ItemTileSlot::SlotPosition(i));
    auto* slot = cell->GetComponent<ItemTileSlot>();
    // From here the tile no longer counts as a child of its layer, so CheckGameFinished treats it
    // as gone while it is still flying.
    tile.transform().SetParent(&cell->transform(), true);
    slot->itemTile = &tile;
    tile.SetMoveToSlot(i);
    // Goes last whatever its place in the bar, because undo takes cells from the back.
    listCheckUndo_ItemTileSlots.push_back(slot);
    listItemSlots.insert(listItemSlots.begin() + i, slot);
    SetListItemSlot_ResetPosition_Now();
  }
  // The second tutorial asks for a tile in the bar, so it is offered only from here.
  if (Config::CheckTutorial_2())
    if (LevelSession* session = CurrentLevelSessionFor("ShowTut2")) session->ShowTut2();
}

// Reads the list after the wait, not before, so overlapping runs all place the cells by the order
// that holds then.
engine::Coroutine GameLevelManager::ResetSlotPositionsAfter(float delay) {
  co_await engine::WaitForSeconds(delay);
  for (int k = 0; k < int(listItemSlots.size()); ++k)
    if (ItemTileSlot* slot = listItemSlots[k].get()) slot->ResetPosSlot(k);
}

void GameLevelManager::SetListItemSlot_ResetPosition_Now() {
  StartCoroutine(ResetSlotPositionsAfter(0.01f));
}

// Used after a cleared triple: the remaining cells keep their places for 0.3 s before closing the
// gap.
void GameLevelManager::SetListItemSlot_ResetPosition() {
  StartCoroutine(ResetSlotPositionsAfter(0.3f));
}

// Takes the cell off both lists, since one left in the undo list could be taken back after it had
// cleared. The cell object itself is left to the caller.
void GameLevelManager::RemoveSlot(const ItemTileSlot* slot) {
  std::erase_if(listItemSlots, [&](const auto& s) { return s.get() == slot; });
  std::erase_if(listCheckUndo_ItemTileSlots, [&](const auto& s) { return s.get() == slot; });
}

void GameLevelManager::SetMoveItemSlot_Finished(ItemTile& tile) {
  // A tile whose triple cleared while it flew only lands: its cell is gone from the bar.
  const bool inBar = std::any_of(listItemSlots.begin(), listItemSlots.end(),
                                 [&](const auto& s) { return s && s->itemTile.get() == &tile; });
  if (!inBar) return;
  const std::vector<int> match = FindMatch3(BarItems(), *tile.itemData);
  if (match.size() != 3) {
    // Runs after every landing without a triple, even with room in the bar; whether the level is
    // lost is judged after the wait.
    StartCoroutine(CheckGameOver_IEnumerator());
    return;
  }
  // The cells are collected before any is removed, because removal shifts the indexes: with
  // matches 2, 3, 4, taking out 2 moves the old 3 to 2.
  std::vector<engine::Ref<ItemTileSlot>> cleared;
  for (int index : match) cleared.push_back(listItemSlots[index]);
  for (const auto& slot : cleared) {
    RemoveSlot(slot.get());
    slot->SetItemSlot_Match3();
  }
  SetListItemSlot_ResetPosition();
  StartCoroutine(CheckGameWin());
  PlaySound([](BoardSounds& s) { s.PlaySound_FreeBlock(); });
  if (LevelSession* session = CurrentLevelSessionFor("SetAddScore")) session->SetAddScore();
}

// Looks at the layers alone, not at the bar; a missing layer counts as empty.
bool GameLevelManager::CheckGameFinished() const {
  return std::none_of(listFloors.begin(), listFloors.end(),
                      [](const auto& floor) { return floor && floor->childCount() > 0; });
}

engine::Coroutine GameLevelManager::CheckGameWin() {
  if (!CheckGameFinished()) co_return;
  PlaySound([](BoardSounds& s) { s.PlaySound_Clear(); });
  co_await WaitForPlayingSeconds(0.5f);
  // An undo during the wait may have put a tile back.
  if (CheckGameFinished()) SetGameWin();
}

bool GameLevelManager::CheckGameOver() const { return IsBarLost(BarItems()); }

engine::Coroutine GameLevelManager::CheckGameOver_IEnumerator() {
  // Revive raises the counter, so a check begun before it finds a different number after its wait
  // and cannot end the revived level.
  const int generation = lossCheckGeneration_;
  if (!IsItemTileMoveToSlot()) PlaySound([](BoardSounds& s) { s.PlaySound_NoMoreMove(); });
  co_await WaitForPlayingSeconds(1.0f);
  // The bar is judged anew, so an undo or a triple cleared during the wait averts the loss.
  if (generation == lossCheckGeneration_ && CheckGameOver()) SetGameOver();
}

void GameLevelManager::SetGameWin() {
  if (LevelSession* session = CurrentLevelSessionFor("SetGameWin")) session->SetGameWin();
}

void GameLevelManager::SetGameOver() {
  if (LevelSession* session = CurrentLevelSessionFor("SetGameLose")) session->SetGameLose();
}

// ── Undo, take-back-all, shuffle ────────────────────────────────────────────────────────

bool GameLevelManager::CheckUndoAvaiable() const { return !listCheckUndo_ItemTileSlots.empty(); }

ItemTile* GameLevelManager::TakeBackLast() {
  if (listCheckUndo_ItemTileSlots.empty()) return nullptr;
  // An own reference is needed, as RemoveSlot drops the list entries while the cell is still to be
  // destroyed.
  engine::Ref<ItemTileSlot> slot = listCheckUndo_ItemTileSlots.back();
  ItemTile* tile = slot->itemTile.get();
  // The tile leaves the cell first, so that it is not a child of the object destroyed below.
  tile->transform().SetParent(listFloors[tile->floorIndex].get(), true);
  RemoveSlot(slot.get());
  engine::Destroy(&slot->gameObject());
  return tile;
}

void GameLevelManager::SetUndo() {
  ItemTile* tile = TakeBackLast();
  if (!tile) return;
  tile->SetItemTile_Undo();
  SetListItemSlot_ResetPosition_Now();
}

// Takes the tiles back newest first. The count is fixed up front and each step removes one cell,
// so TakeBackLast finds one every time. The bar ends up empty and needs no new positions.
void GameLevelManager::SetUndoAll() {
  for (std::size_t count = listCheckUndo_ItemTileSlots.size(); count > 0; --count)
    TakeBackLast()->SetItemTile_Undo_Now();
}

// A tile in the bar keeps its floorIndex, so only the parent tells where it is.
bool GameLevelManager::IsOnBoard(const ItemTile& tile) const {
  return tile.floorIndex < int(listFloors.size()) &&
         tile.transform().parent() == listFloors[tile.floorIndex].get();
}

std::vector<engine::Ref<ItemTile>> GameLevelManager::BoardTiles() const {
  std::vector<engine::Ref<ItemTile>> tiles;
  for (const auto& floor : listFloors) {
    if (!floor) continue;
    for (int i = 0; i < floor->childCount(); ++i)
      if (auto* tile = floor->GetChild(i)->gameObject().GetComponent<ItemTile>())
        tiles.push_back(tile);
  }
  return tiles;
}

void GameLevelManager::SetShuffle() {
  listShuffle_ItemTiles = BoardTiles();
  const std::vector<int> order =
      ShufflePermutation(int(listShuffle_ItemTiles.size()), BoardRandom());
  // All items are gathered before the first is handed out, or later tiles would read faces already
  // replaced. Order 2, 0, 1 on A, B, C gives C, A, B; the tiles themselves stay put, and bar tiles
  // take no part.
  std::vector<const ItemData*> items;
  items.reserve(order.size());
  for (int from : order) items.push_back(listShuffle_ItemTiles[from]->itemData);
  for (std::size_t i = 0; i < items.size(); ++i)
    listShuffle_ItemTiles[i]->SetItemTile_Shuffle(items[i]);
}

// ── Suggest ─────────────────────────────────────────────────────────────────────────────

std::vector<engine::Ref<ItemTile>> GameLevelManager::RunSuggest() {
  listSuggest_ItemTiles = BoardTiles();
  Debug::Log("listSuggest_ItemTiles:" + std::to_string(listSuggest_ItemTiles.size()));
  std::vector<SuggestTile> board;
  board.reserve(listSuggest_ItemTiles.size());
  for (const auto& tile : listSuggest_ItemTiles)
    board.push_back({tile->itemData, tile->GetTouch_Avaiable()});
  // The result holds indexes into board, which was filled in the order of listSuggest_ItemTiles,
  // so they lead back to the tiles.
  SuggestResult result = AI_Suggest(BarItems(), board);
  for (const std::string& line : result.log) Debug::Log(line);
  Debug::Log("listItemTileSuggests:" + std::to_string(result.tiles.size()));
  std::vector<engine::Ref<ItemTile>> tiles;
  for (int index : result.tiles) tiles.push_back(listSuggest_ItemTiles[index]);
  return tiles;
}

void GameLevelManager::SetSuggest() {
  std::vector<engine::Ref<ItemTile>> tiles = RunSuggest();
  // With nothing to suggest, the session is not told of a success.
  if (tiles.empty()) return;
  if (LevelSession* session = CurrentLevelSessionFor("SetSuggestSuccess"))
    session->SetSuggestSuccess();
  StartCoroutine(SetSuggest_IEnumerator(std::move(tiles)));
}

// Does the full search and refills listSuggest_ItemTiles, but moves no tile.
bool GameLevelManager::CheckSuggestAvaiable() { return !RunSuggest().empty(); }

// Takes the list by value, so the coroutine keeps its own copy across the waits.
engine::Coroutine GameLevelManager::SetSuggest_IEnumerator(
    std::vector<engine::Ref<ItemTile>> tiles) {
  co_await engine::WaitForSeconds(0.02f);
  for (const auto& tile : tiles) {
    // A tile may be gone by its turn, so each reference is checked again. Three tiles start at
    // about 0.02, 0.12 and 0.22 s.
    if (ItemTile* t = tile.get()) t->SetItemTileSuggest();
    co_await engine::WaitForSeconds(0.1f);
  }
}

// ── First tutorial and revive ───────────────────────────────────────────────────────────

void GameLevelManager::ShowTut1_HandGuild() {
  if (listItemTile_Tutorials.empty() || !listItemTile_Tutorials.front()) return;
  // The hand is created once and then only moved from tile to tile, until SetNextTut1 destroys it.
  if (!handGuild) {
    engine::Template hand = engine::Resources::LoadTemplate("HandGuide");
    if (!hand) {
      Debug::LogError("The \"HandGuide\" template is not registered: the tutorial shows no hand");
      return;
    }
    handGuild = engine::Instantiate(hand, &transform());
  }
  const engine::Vec3 at = listItemTile_Tutorials.front()->transform().position();
  handGuild->transform().SetPosition({at.x, at.y, 0});
}

// The tile need not be the one pointed at: any of them may go, and the hand moves to the first one
// left. After the last, the bar background returns from the tutorial's sorting layer that Start
// gave it.
void GameLevelManager::SetNextTut1(ItemTile& tile) {
  std::erase_if(listItemTile_Tutorials, [&](const auto& t) { return t.get() == &tile; });
  if (!listItemTile_Tutorials.empty()) {
    ShowTut1_HandGuild();
    return;
  }
  if (handGuild) engine::Destroy(handGuild.get());
  handGuild = nullptr;
  if (LevelSession* session = CurrentLevelSessionFor("HideTut1")) session->HideTut1();
  SetSlotBGLayer("Default");
}

void GameLevelManager::Revive() {
  // Raised at once rather than in the sequence, so a loss check that ends during its first wait is
  // dropped too.
  ++lossCheckGeneration_;
  StartCoroutine(ReviveSequence());
}

engine::Coroutine GameLevelManager::ReviveSequence() {
  co_await engine::WaitForSeconds(0.1f);
  // Must precede the shuffle, which covers only tiles on the layers: this way the tiles from the
  // bar get new faces as well.
  SetUndoAll();
  co_await engine::WaitForSeconds(0.1f);
  SetShuffle();
}

}  // namespace game
