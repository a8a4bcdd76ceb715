/*
 * Drives one tile from its fly-in to the bar and back. InitTile records where the tile belongs and
 * starts the fly-in; landing sets FLOOR and wakes the cover detector, which then decides whether
 * the tile can be touched. A tap or a suggestion goes through LeaveBoard and then hands the tile
 * to GameLevelManager, and SetMoveToSlot reports back to it on arrival. An undo returns the tile
 * to the place computed from its record. itemTileState gates both taps and cover counting, so its
 * position among these steps matters.
 */
#include "game/board/ItemTile.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Resources.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardSounds.h"
#include "game/board/GameLevelManager.h"
#include "game/board/ItemTileCheckCollision.h"
#include "game/board/LevelSession.h"
#include "game/profile/Config.h"

namespace game {

namespace {
using engine::Ease;
using engine::Tweens;
using engine::Vec3;

constexpr Vec3 kDetectorPosition{0, 0, 0.5f};
constexpr const char* kHover = "Hover";
constexpr const char* kTutHover = "TutHover";
/// Side of the square an item picture is fitted into, in level units.
constexpr float kIconSide = 0.9f;

/// The tilt of the grow-and-turn effects, in degrees.
float RandomTilt() { return engine::Random::Range(10.0f, 15.0f); }

/// A timeline owned by `owner` that turns `group`: it scales to `first` and tilts over
/// `firstTime` (OutQuad), then scales to `second` and stands upright over `secondTime` (InQuad).
engine::Sequence Turn(engine::Object* owner, engine::Transform& group, float first, float firstTime,
                      float second, float secondTime) {
  // The second pair starts at firstTime, so the turn lasts firstTime + secondTime. SetMoveToSlot
  // passes 0.1 and 0.2, which matches its 0.3 s move.
  return Tweens::Sequence(owner)
      .Insert(0, Tweens::Scale(group, first, firstTime).SetEase(Ease::OutQuad))
      .Insert(0, Tweens::LocalRotate(group, {0, 0, RandomTilt()}, firstTime))
      .Insert(firstTime, Tweens::Scale(group, second, secondTime).SetEase(Ease::InQuad))
      .Insert(firstTime, Tweens::LocalRotate(group, {0, 0, 0}, secondTime).SetEase(Ease::InQuad));
}

/// Whether a due tutorial 2, 3 or 4 has its panel on screen.
bool TutorialPanelShown() {
  return (Config::CheckTutorial_2() && Config::isShowTut2) ||
         (Config::CheckTutorial_3() && Config::isShowTut3) ||
         (Config::CheckTutorial_4() && Config::isShowTut4);
}

template <class Fn>
void PlaySound(Fn&& play) {
  // With no current BoardSounds the call does nothing, so animation callbacks need no test of
  // their own.
  if (BoardSounds* sounds = CurrentBoardSounds()) play(*sounds);
}
}  // namespace

void ItemTile::InitTile(int indexShowTile_, int indexOnMap_, int floorIndex_,
                        std::array<int, 2> posTile_, const ItemData* itemData_) {
  indexShowTile = indexShowTile_;
  indexOnMap = indexOnMap_;
  floorIndex = floorIndex_;
  posTile = posTile_;
  itemData = itemData_;
  // A higher map index rests at a smaller z: index 3 gives 797. This must be set before ShowTile,
  // which reads it through RestPosition.
  pZ = 800.0f - float(indexOnMap);
  LoadIcon();
  SetOrderLayer_Floor();
  SetRenderers("Floor" + std::to_string(floorIndex + 1));
  ShowTile();
}

// Computed from the record rather than stored, so the fly-in and both kinds of undo end at exactly
// the same place.
Vec3 ItemTile::RestPosition() const {
  return {TILE_SIZE * float(posTile[0]), TILE_SIZE * float(posTile[1]), pZ};
}

void ItemTile::ShowTile() {
  using Side = ConfigTypes::START_MOVE_TYPE;
  itemTileState = ITEMTILE_STATE::START_TO_FLOOR;
  const Vec3 rest = RestPosition();
  // A layer with no entry in the list flies in from the top.
  const Side side = floorIndex < int(Config::listStartMoveType.size())
                        ? Config::listStartMoveType[floorIndex]
                        : Side::TOP;
  Vec3 start = rest;
  switch (side) {
    case Side::TOP:
      start.y += 20;
      break;
    case Side::BOTTOM:
      start.y -= 20;
      break;
    case Side::LEFT:
      start.x -= 12;
      break;
    case Side::RIGHT:
      start.x += 12;
      break;
  }
  transform().SetLocalPosition(start);
  // Each layer starts 0.04 s after the one below: layer 0 lands at 1 s, layer 3 at 1.12 s.
  Tweens::LocalMove(transform(), rest, 1.0f)
      .SetEase(Ease::InBack)
      .SetDelay(0.04f * float(floorIndex))
      .OnComplete([this] {
        // FLOOR comes before the detector wakes, because the detector's handlers ignore overlaps
        // while their own tile is in another state.
        itemTileState = ITEMTILE_STATE::FLOOR;
        SetDetectorActive(true);
      });
}

void ItemTile::SetRenderers(const std::string& layer) {
  for (const auto& r : {bg, icon, shadow})
    if (r) r->sortingLayerName = layer;
  if (itemTileCheckCollision)
    itemTileCheckCollision->transform().SetLocalPosition(kDetectorPosition);
}

void ItemTile::SetRenderersOrder(int order) {
  for (const auto& r : {bg, icon, shadow})
    if (r) r->sortingOrder = order;
}

// The background stands for all three renderers, which are set together. Unlike the setters, this
// needs bg to be present.
const std::string& ItemTile::sortingLayer() const { return bg->sortingLayerName; }

int ItemTile::sortingOrder() const { return bg->sortingOrder; }

void ItemTile::SetLayer_Floor() {
  // Dropping the press here means that a hover ended before the release no longer taps through
  // OnMouseUp.
  isMouseDown = false;
  SetRenderers(isTileTutorial ? "Tut" : "Floor" + std::to_string(floorIndex + 1));
}

// Lower rows draw over higher ones and, within a row, right over left: cell (2, 3) gets 2 - 60 +
// 400 = 342. The row step of 20 keeps rows apart only while a row spans at most 20 columns.
void ItemTile::SetOrderLayer_Floor() { SetRenderersOrder(posTile[0] - 20 * posTile[1] + 400); }

void ItemTile::SetLayer_Hover() { SetRenderers(isTileTutorial ? kTutHover : kHover); }

void ItemTile::SetLayer_Move() { SetRenderers(isTileTutorial ? "TutMove" : "Move"); }

void ItemTile::SetOrderLayer_Move(int i) { SetRenderersOrder(10 * i); }

void ItemTile::SetTouch_Avaiable(bool b) {
  if (touchCollider2D) touchCollider2D->SetEnabled(b);
  if (itemTileCheckCollision)
    itemTileCheckCollision->transform().SetLocalPosition(kDetectorPosition);
}

bool ItemTile::GetTouch_Avaiable() const { return touchCollider2D && touchCollider2D->enabled(); }

void ItemTile::SetShadow_Avaiable(bool b) {
  if (shadow) shadow->gameObject().SetActive(b);
}

// The detector asks for this when no cover is left. State and count are read again after the wait,
// so overlapping requests do no harm.
void ItemTile::SetTouch_Enable() {
  if (!gameObject().activeInHierarchy()) return;
  StartCoroutine([](ItemTile* self) -> engine::Coroutine {
    co_await engine::WaitForSeconds(0.1f);
    // A cover that came back meanwhile, or a tile that left the board, stays as it is.
    if (self->itemTileState != ITEMTILE_STATE::FLOOR) co_return;
    if (self->itemTileCheckCollision && self->itemTileCheckCollision->countCollision > 0) co_return;
    self->SetTouch_Avaiable(true);
    self->SetShadow_Avaiable(false);
  }(this));
}

// True when hover is closed to this tile: tutorial 1 is due and the tile is not a guided one, or a
// later tutorial's panel is showing. Taps make their own tests in SetTouchItemTile.
bool ItemTile::IsGatedByTutorial() const {
  return (Config::CheckTutorial_1() && !isTileTutorial) || TutorialPanelShown();
}

bool ItemTile::IsHovered() const {
  const std::string& layer = sortingLayer();
  return layer == kHover || (isTileTutorial && layer == kTutHover);
}

void ItemTile::ScaleGroup(float scale) {
  engine::Transform& group = objGroup->transform();
  // Entering and leaving in quick succession would otherwise leave two tweens pulling at the same
  // scale.
  Tweens::Kill(&group);
  Tweens::Scale(group, scale, 0.1f).SetEase(Ease::Linear);
}

void ItemTile::Update() {
  // The flag catches the first frame without touches, when a tile still in the Hover layer is put
  // back even if no exit event came.
  if (engine::Input::touchCount() > 0) {
    isCheckTouchCount = true;
  } else if (isCheckTouchCount) {
    isCheckTouchCount = false;
    if (sortingLayer() == kHover) {
      SetLayer_Floor();
      ScaleGroup(1);
    }
  }
}

void ItemTile::OnMouseDown() { isMouseDown = true; }

void ItemTile::OnMouseEnter() {
  if (Config::gameState != ConfigTypes::GAME_STATE::PLAYING) return;
  if (itemTileState != ITEMTILE_STATE::FLOOR || IsGatedByTutorial()) return;
  if (engine::Input::touchCount() < 1) return;
  SetLayer_Hover();
  ScaleGroup(1.1f);
}

void ItemTile::OnMouseExit() {
  if (!IsHovered()) return;
  SetLayer_Floor();
  ScaleGroup(1);
}

void ItemTile::OnMouseUp() {
  if (isMouseDown) {
    isMouseDown = false;
    SetTouchItemTile();
  }
  // After a successful tap the tile is already in a move layer, so this does nothing; after a
  // refused one it ends the hover.
  OnMouseExit();
}

void ItemTile::OnMouseUpAsButton() { SetTouchItemTile(); }

// One press can arrive twice, from OnMouseUp and from OnMouseUpAsButton. The first accepted call
// sets MOVE_TO_SLOT in LeaveBoard, so the second stops at the state test.
void ItemTile::SetTouchItemTile() {
  GameLevelManager* manager = GameLevelManager::instance.get();
  if (!manager) return;
  if (Config::gameState != ConfigTypes::GAME_STATE::PLAYING) return;
  if (itemTileState != ITEMTILE_STATE::FLOOR) return;
  if (isTileTutorial)
    manager->SetNextTut1(*this);
  else if (Config::CheckTutorial_1())
    return;
  if (TutorialPanelShown()) return;
  if (!manager->IsItemTileMoveToSlot()) {
    engine::Debug::Log("Chua the chuyen xuong slot");
    return;
  }
  if (LevelSession* session = CurrentLevelSession()) session->HideTut_HandGuide();
  PlaySound([](BoardSounds& s) { s.PlaySound_BlockClick(); });
  LeaveBoard();
  manager->AddItemSlot(*this);
}

void ItemTile::SetItemTileSuggest() {
  GameLevelManager* manager = GameLevelManager::instance.get();
  // Room is tested for each tile at the moment it is sent, since the bar may have filled after the
  // suggestion chose it.
  if (!manager || !manager->IsItemTileMoveToSlot()) return;
  // A tile the player took meanwhile is already on its way to the bar.
  if (!manager->IsOnBoard(*this)) return;
  LeaveBoard();
  manager->AddItemSlot(*this);
}

void ItemTile::LeaveBoard() {
  // The detector goes off first, while the state is still FLOOR; the tiles below then lose this
  // cover and may become touchable.
  SetDetectorActive(false);
  SetLayer_Move();
  SetTouch_Avaiable(false);
  SetShadow_Avaiable(false);
  itemTileState = ITEMTILE_STATE::MOVE_TO_SLOT;
}

void ItemTile::SetMoveToSlot(int indexSlot) {
  // A flip left running would fight the flight over the group's scale and, on completion, put the
  // tile back in its floor layer in mid-air.
  FinishShuffleFlip();
  Tweens::Kill(&transform());
  SetOrderLayer_Move(indexSlot);
  SetLayer_Move();
  moveToSlot_Sequence =
      Turn(this, objGroup->transform(), 1.1f, 0.1f, 1.0f, 0.2f)
          .SetTarget(&transform())
          .InsertCallback(0.1f, [] { PlaySound([](BoardSounds& s) { s.PlaySound_Wind(); }); })
          .Insert(0, Tweens::LocalMove(transform(), {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad))
          .OnComplete([this] {
            itemTileState = ITEMTILE_STATE::SLOT;
            PlaySound([](BoardSounds& s) { s.PlaySound_BlockMoveFinish(); });
            if (GameLevelManager* manager = GameLevelManager::instance.get())
              manager->SetMoveItemSlot_Finished(*this);
          });
}

void ItemTile::SetItemTile_Match3(std::function<void()> onDone) {
  match_Sequence =
      Turn(this, objGroup->transform(), 1.1f, 0.1f, 0.0f, 0.2f).OnComplete(std::move(onDone));
}

void ItemTile::SetItemTile_Undo() {
  FinishShuffleFlip();
  Tweens::Kill(&transform());
  SetOrderLayer_Move(0);
  SetLayer_Move();
  // The turn ends at 0.15 s and the move at 0.2 s, so the tile is upright before it lands.
  moveUndo_Sequence =
      Turn(this, objGroup->transform(), 1.1f, 0.05f, 1.0f, 0.1f)
          .SetTarget(&transform())
          .Insert(0, Tweens::LocalMove(transform(), RestPosition(), 0.2f).SetEase(Ease::OutQuad))
          .OnComplete([this] {
            itemTileState = ITEMTILE_STATE::FLOOR;
            SetItemTile_Undo_Finished();
          });
}

void ItemTile::SetItemTile_Undo_Now() {
  // A flight or flip still running would otherwise land or re-layer the tile later.
  FinishShuffleFlip();
  Tweens::Kill(&transform());
  // The stopped animation may have left the group tilted or scaled, so both are reset by hand.
  engine::Transform& group = objGroup->transform();
  group.SetLocalScale(Vec3::One());
  group.SetLocalEulerAngles({0, 0, 0});
  transform().SetLocalPosition(RestPosition());
  itemTileState = ITEMTILE_STATE::FLOOR;
  SetItemTile_Undo_Finished();
}

void ItemTile::SetItemTile_Undo_Finished() {
  // Touch is opened first and the detector woken last: its count restarts at 0, and any higher
  // tile it then meets closes touch again.
  SetTouch_Avaiable(true);
  SetOrderLayer_Floor();
  SetLayer_Floor();
  SetDetectorActive(true);
}

void ItemTile::SetItemTile_Shuffle(const ItemData* d) {
  // This must precede the change of itemData, because it reloads the picture and would otherwise
  // show the new item before the tile has shrunk.
  FinishShuffleFlip();
  itemData = d;
  // The picture changes while the tile is invisible.
  moveShuffle_Sequence = Turn(this, objGroup->transform(), 0.0f, 0.1f, 1.0f, 0.2f)
                             .InsertCallback(0.1f, [this] { SetItemTile_Shuffle_ChangeItemData(); })
                             .OnComplete([this] { SetLayer_Floor(); });
}

void ItemTile::FinishShuffleFlip() {
  if (!moveShuffle_Sequence->IsActive()) return;
  moveShuffle_Sequence->Kill();
  // A flip stopped before 0.1 s has not changed its picture yet; after that, loading it again
  // changes nothing. The drawing layer is left to the callers.
  SetItemTile_Shuffle_ChangeItemData();
  engine::Transform& group = objGroup->transform();
  group.SetLocalScale(Vec3::One());
  group.SetLocalEulerAngles({0, 0, 0});
}

void ItemTile::SetItemTile_Shuffle_ChangeItemData() { LoadIcon(); }

void ItemTile::SetItemTileTut() {
  isTileTutorial = true;
  SetRenderers("Tut");
}

void ItemTile::LoadIcon() {
  if (!icon || !itemData) return;
  icon->sprite = engine::Resources::LoadSprite("Sprite/" + ConfigTypes::NameOf(Config::currTheme) +
                                               "/" + std::to_string(int(itemData->itemType)));
  // Item pictures may come at any size: each is fitted inside the tile face.
  if (const auto& sprite = icon->sprite) {
    const engine::Vec2 size = sprite->size();
    const float side = std::max(size.x, size.y);
    // The longer side becomes 0.9: a 1.8 by 1.2 picture is scaled by 0.5 to 0.9 by 0.6. An empty
    // size keeps scale 1 and avoids dividing by zero.
    const float fit = side > 0 ? kIconSide / side : 1;
    icon->transform().SetLocalScale({fit, fit, 1});
  }
}

void ItemTile::SetDetectorActive(bool active) {
  if (itemTileCheckCollision) itemTileCheckCollision->gameObject().SetActive(active);
}

}  // namespace game
