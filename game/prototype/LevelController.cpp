/*
 * Plays one prototype level. Awake deals the deck onto the floors' placeholders, and Start slides
 * the floors in and schedules the first CheckClicked. PutTileToBar moves a tile into the bar and
 * has CheckMatchTile look for three of a kind, which DisableTileInBar then removes before closing
 * the gaps. `tilesInBar` is the state they share: it changes at once, while the tiles' movement
 * follows in coroutines.
 */
#include "game/prototype/LevelController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "game/board/EngineRandom.h"
#include "game/prototype/Floor.h"
#include "game/prototype/GameManager.h"
#include "game/prototype/Tile.h"
#include "game/ui/kit/ScaleTransision.h"

namespace game::prototype {

namespace {
using engine::Ref;
using engine::Transform;

// Null for an empty reference as well as for an object without a Tile.
Tile* TileOf(const Ref<Transform>& t) { return t ? t->gameObject().GetComponent<Tile>() : nullptr; }

engine::Vec3 BarPlace(int place) { return {BarPlaceX(place), 0, 0}; }
}  // namespace

void LevelController::Awake() {
  // The flag is set before dealing, so a controller that already has it keeps the tiles it holds.
  if (std::exchange(dealt, true)) return;
  EngineRandom random;
  // A kind without a template in TypeOfLevel is left out of the deck.
  for (int kind : BuildDeck(TileAmount, random))
    if (kind < int(TypeOfLevel.size())) TilesOfLevel.push_back(TypeOfLevel[std::size_t(kind)]);
  LayOut();
  tilesInBar = {};
  TypeInBar.clear();
}

void LevelController::LayOut() {
  std::size_t index = 0;
  for (const Ref<Transform>& floor : floors) {
    if (!floor) continue;
    for (Tile* placeholder : floor->gameObject().GetComponentsInChildren<Tile>(true)) {
      engine::GameObject& spot = placeholder->gameObject();
      // Once the deck is used up, remaining placeholders are destroyed without a replacement.
      if (index < TilesOfLevel.size()) {
        engine::GameObject* tile = engine::Instantiate(TilesOfLevel[index++], floor.get());
        tile->SetName(spot.name());
        tile->transform().SetLocalPosition(spot.transform().localPosition());
      }
      engine::Destroy(&spot);
    }
  }
  // The two differ when placeholders run out before tiles: 30 tiles on 27 places leave `index` at
  // 27.
  if (index != TilesOfLevel.size())
    engine::Debug::LogError(gameObject().name() + " deals " + std::to_string(TilesOfLevel.size()) +
                            " tiles onto " + std::to_string(index) +
                            " places; its amounts must add up to its placeholders.");
}

void LevelController::Start() {
  for (std::size_t i = 0; i < floors.size(); ++i) {
    auto* floor = floors[i] ? floors[i]->gameObject().GetComponent<Floor>() : nullptr;
    // Floors alternate sides: even indexes come from the right, odd ones from the left.
    if (floor) StartCoroutine(i % 2 == 0 ? floor->MoveLeft(1) : floor->MoveRight(1));
  }
  // The slide takes about 0.2 s, so the floors are in place by the first check.
  StartCoroutine(CheckClickedAfter(0.5f));
  if (undoBtn) undoBtn->onClick.Add([this] { Undo(); }, this);
}

engine::Coroutine LevelController::CheckClickedAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  CheckClicked();
}

// Works in two passes: SetTiles makes every floor tile clickable, then tiles covered by the next
// floor up are switched off. Reversing them would undo the second.
void LevelController::CheckClicked() {
  std::vector<Floor*> list;
  int total = 0;
  for (const Ref<Transform>& t : floors) {
    Floor* floor = t ? t->gameObject().GetComponent<Floor>() : nullptr;
    if (!floor) continue;
    floor->SetTiles();
    total += floor->GetTilesCount();
    list.push_back(floor);
  }
  // Tiles in the bar hang under `bar`, not under a floor, so the level is won when the floors are
  // empty.
  if (total == 0 && GameManager::instance) GameManager::instance->WinPhase();
  // Written as i + 1 because size() - 1 would wrap to a huge number for an empty list.
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    std::vector<Point> upper;
    for (const Ref<Transform>& b : list[i + 1]->tiles)
      if (Tile* tile = TileOf(b); tile && tile->isActive)
        upper.push_back({b->localPosition().x, b->localPosition().y});
    for (const Ref<Transform>& a : list[i]->tiles)
      if (Tile* tile = TileOf(a); tile && IsCovered({tile->x, tile->y}, upper))
        tile->SetClickAble(false);
  }
}

BarKinds LevelController::KindsInBar() const {
  BarKinds kinds;
  for (int k = 0; k < kBarPlaces; ++k)
    if (Tile* tile = TileOf(tilesInBar[std::size_t(k)])) kinds[std::size_t(k)] = tile->tileType;
  return kinds;
}

void LevelController::PutTileToBar(engine::GameObject& object) {
  auto* tile = object.GetComponent<Tile>();
  // Looked up before anything changes, so a full bar leaves the tile where it is.
  std::optional<int> place = FirstEmptyPlace(KindsInBar());
  if (!tile || !place || !bar) return;
  Transform& t = object.transform();
  // Saved before SetParent, which replaces the parent these values belong to. There is one set of
  // them, so only the latest move can be undone.
  UndoPos = t.localPosition();
  oldParent = t.parent();
  t.SetParent(bar.get(), true);
  tile->isActive = false;
  // The place is taken before the tile arrives, so another tile put in meanwhile gets a different
  // one.
  tilesInBar[std::size_t(*place)] = &t;
  undoIndex = *place;
  lastTile_ = Ref<Transform>(&t);
  StartCoroutine(MoveTileToBar(0.5f, &t, BarPlace(*place)));
  if (std::find(TypeInBar.begin(), TypeInBar.end(), tile->tileType) == TypeInBar.end())
    TypeInBar.push_back(tile->tileType);
  CheckMatchTile();
}

bool LevelController::CheckMatchTile() {
  std::optional<std::array<int, 3>> triple = FindTriple(KindsInBar());
  if (!triple) return false;
  std::array<Ref<Transform>, 3> tiles;
  // Emptying the three places now keeps the same triple from being found again during the delay,
  // and Undo no longer finds these tiles in the bar.
  for (int i = 0; i < 3; ++i)
    tiles[std::size_t(i)] =
        std::exchange(tilesInBar[std::size_t((*triple)[std::size_t(i)])], nullptr);
  StartCoroutine(DisableTileInBar(0.3f, tiles));
  return true;
}

engine::Coroutine LevelController::DisableTileInBar(float d, std::array<Ref<Transform>, 3> objs) {
  co_await engine::WaitForSeconds(d);
  for (const Ref<Transform>& t : objs) {
    if (!t) continue;
    if (auto* vanish = t->gameObject().GetComponent<ScaleTransision>())
      vanish->StartCoroutine(vanish->ScaleDown(1));
    else
      t->gameObject().SetActive(false);
  }
  // The bar is read afresh after the wait, as tiles may have come or gone. The new order is built
  // in a separate array so that no move overwrites a tile still to be read.
  std::array<Ref<Transform>, kBarPlaces> closed;
  for (auto [from, to] : CloseUpMoves(KindsInBar())) {
    closed[std::size_t(to)] = tilesInBar[std::size_t(from)];
    // A tile that keeps its place is left alone, so a flight it is still making goes on.
    if (from != to) StartCoroutine(MoveTileToBar(0.5f, closed[std::size_t(to)], BarPlace(to)));
  }
  tilesInBar = closed;
}

engine::Coroutine LevelController::MoveTileToBar(float d, Ref<Transform> tile,
                                                 engine::Vec3 target) {
  Tile* piece = TileOf(tile);
  if (!piece) co_return;
  // A newer flight of the same tile (an undo, a close-up) takes it over.
  const int flight = ++piece->flight;
  // If a tile's flight is number 1 and an undo starts number 2, the first coroutine sees the
  // change after its next frame and ends. The tile is tested too, since it may be gone by then.
  auto current = [&] { return tile && TileOf(tile)->flight == flight; };
  for (float elapsed = 0; elapsed < d;) {
    elapsed += engine::Time::deltaTime();
    tile->SetLocalPosition(engine::Lerp(tile->localPosition(), target, 0.5f));
    co_await engine::NextFrame();
    if (!current()) co_return;
    tile->SetLocalPosition(target);
    CheckClicked();
  }
}

void LevelController::Undo() {
  // Cleared at once, so a second Undo without a new move does nothing.
  Ref<Transform> tile = std::exchange(static_cast<Ref<Transform>&>(lastTile_), nullptr);
  // Searches for the tile itself, because closing the gaps may have moved it from the place it
  // first took. A matched tile is no longer there and cannot be taken back.
  auto place = std::find(tilesInBar.begin(), tilesInBar.end(), tile);
  if (!tile || place == tilesInBar.end() || !oldParent) return;
  tile->SetParent(oldParent.get(), true);
  StartCoroutine(MoveTileToBar(1.0f, tile, UndoPos));
  // An active tile counts again as covering the floor below in CheckClicked.
  TileOf(tile)->isActive = true;
  *place = nullptr;
}

}  // namespace game::prototype
