/*
 * Builds the board's objects in code and offers them to the engine as templates. A level path goes
 * to LevelFactory, which parses the level file and returns a factory holding the layout; calling
 * that factory runs BuildLevelObject. The board controller is added first, because the tile maps,
 * floors and bar then hang their objects under it and store pointers in its fields. The tile and
 * bar-cell templates are only stored on the board here, so building a level creates no tiles or
 * cells.
 */
#include "game/board/LevelTemplates.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "engine/tilemap/TilemapLoader.h"
#include "game/board/GameLevelManager.h"
#include "game/board/HandGuide.h"
#include "game/board/ItemTile.h"
#include "game/board/ItemTileCheckCollision.h"
#include "game/board/ItemTileSlot.h"
#include "game/levels/LevelFile.h"
#include "game/levels/LevelPath.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Transform;

// The provider is registered under this prefix, while the longer kLevelName is what LevelFactory
// matches a path against to find its level number.
constexpr const char* kLevelPrefix = "DM_Level/";
constexpr const char* kLevelName = "DM_Level/Level";
/// The bar background's size around its seven cells, in level units.
constexpr engine::Vec2 kSlotBGSize{7 * ItemTile::TILE_SIZE + 0.3f, ItemTile::TILE_SIZE + 0.3f};

// Writes the whole local position, so x and y return to 0 and only the depth differs between
// pictures. A null `sprite` leaves the renderer without a picture, as BuildItemTile does for the
// icon.
engine::SpriteRenderer* AddPicture(GameObject* object, const char* sprite, float depth) {
  object->transform().SetLocalPosition({0, 0, depth});
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  if (sprite) renderer->sprite = engine::Resources::LoadSprite(sprite);
  return renderer;
}

// Links the tile component to its children by pointer, so these fields must be set again if the
// hierarchy changes. The touch box sits on the root and spans one full cell, while the pictures
// hang under objGroup and can be moved or hidden without affecting it.
GameObject* BuildItemTile(Transform* parent) {
  GameObject* root = GameObject::Create("ItemTile", parent);
  auto* tile = root->AddComponent<ItemTile>();
  auto* touch = root->AddComponent<engine::BoxCollider2D>();
  touch->size = {ItemTile::TILE_SIZE, ItemTile::TILE_SIZE};
  tile->touchCollider2D = touch;

  GameObject* group = GameObject::Create("objGroup", &root->transform());
  tile->objGroup = group;
  // Within one tile the face is farthest, then the item, then the shadow over both.
  tile->bg =
      AddPicture(GameObject::Create("bg", &group->transform()), "Sprite/Tile/tile_bg", 0.02f);
  tile->icon = AddPicture(GameObject::Create("icon", &group->transform()), nullptr, 0.01f);
  GameObject* shadow = GameObject::Create("shadow", &group->transform());
  tile->shadow = AddPicture(shadow, "Sprite/Tile/tile_shadow", 0);
  // A new tile shows no shadow until this object is activated.
  shadow->SetActive(false);

  GameObject* detectorObject = GameObject::Create("itemTileCheckCollision", &root->transform());
  detectorObject->SetTag(ItemTileCheckCollision::kTag);
  // Larger depths lie farther back, so 0.5 keeps the detector behind the pictures, which use 0 to
  // 0.02.
  detectorObject->transform().SetLocalPosition({0, 0, 0.5f});
  auto* detectorBox = detectorObject->AddComponent<engine::BoxCollider2D>();
  detectorBox->isTrigger = true;
  detectorBox->size = {ItemTileCheckCollision::kCoverSize, ItemTileCheckCollision::kCoverSize};
  auto* detector = detectorObject->AddComponent<ItemTileCheckCollision>();
  detector->itemTile = tile;
  tile->itemTileCheckCollision = detector;
  // Switched off last, once its box, tag and links are in place; the detector stays idle until it
  // is activated.
  detectorObject->SetActive(false);
  return root;
}

GameObject* BuildItemTileSlot(Transform* parent) {
  GameObject* root = GameObject::Create("ItemTileSlot", parent);
  root->AddComponent<ItemTileSlot>();
  return root;
}

// Gives an empty factory when the path holds no level number, when no data loads, or when the
// layout is malformed; only the last case is logged here. Parsing runs before the factory is
// returned, so a format error surfaces before any object is created.
engine::Template::Factory LevelFactory(const std::string& path) {
  if (levels::LevelNumberOf(path, kLevelName) == 0) return {};
  std::optional<nlohmann::json> data = engine::Resources::LoadJson(path);
  if (!data) return {};
  try {
    levels::LevelLayout layout = levels::ReadLevelLayout(*data);
    // The closure owns the parsed layout, so it can build the level repeatedly without reading the
    // file again and does not depend on `data`.
    return [layout = std::move(layout)](Transform* parent) {
      return BuildLevelObject(layout, parent);
    };
  } catch (const levels::LevelFormatError& e) {
    engine::Debug::LogError("The level file " + path + " cannot be read: " + e.what() +
                            ". Check it against the level format.");
    return {};
  }
}

// Makes one map per layer, in layer order, with a 1 in each occupied cell. The cell pitch is
// TILE_SIZE, the same as a tile's touch box, so neighbouring tiles meet edge to edge.
void BuildTileMaps(const levels::LevelLayout& layout, GameLevelManager& board) {
  GameObject* group = GameObject::Create("tileMapGroup", &board.transform());
  board.tileMapGroup = group;
  std::vector<engine::TilemapLayer> maps;
  for (const levels::LevelLayer& layer : layout.layers) {
    engine::TilemapLayer& map = maps.emplace_back();
    map.name = layer.name;
    for (const auto& cell : layer.cells) map.cells.push_back({{cell[0], cell[1]}, 1});
  }
  for (engine::Tilemap* map : engine::TilemapLoader::Build(
           maps, group->transform(), {ItemTile::TILE_SIZE, ItemTile::TILE_SIZE}))
    board.listTileMaps.push_back(map);
}

// Names run one ahead of indices: layer 0 becomes "Floor1" at listFloors[0]. Each floor carries
// its layer's own offset, which shifts whatever is parented to it.
void BuildFloors(const levels::LevelLayout& layout, GameLevelManager& board) {
  GameObject* floors = GameObject::Create("listFloors", &board.transform());
  for (int i = 0; i < int(layout.layers.size()); ++i) {
    const levels::LevelLayer& layer = layout.layers[i];
    GameObject* floor = GameObject::Create("Floor" + std::to_string(i + 1), &floors->transform());
    floor->transform().SetLocalPosition({layer.offset[0], layer.offset[1], 0});
    board.listFloors.push_back(&floor->transform());
  }
}

// The background sits at depth 0.1 and the cell parent stays at 0, which keeps the picture behind
// the cells. They are siblings, so the background can be changed without touching the cells.
void BuildBar(GameLevelManager& board) {
  GameObject* holder = GameObject::Create("slotHolder", &board.transform());
  GameObject* background = GameObject::Create("slotBG", &holder->transform());
  auto* picture = AddPicture(background, "Sprite/Board/slot_bg", 0.1f);
  picture->drawMode = engine::SpriteDrawMode::Sliced;
  picture->size = kSlotBGSize;
  board.slotBG = background;
  GameObject* cells = GameObject::Create("slotParentTranform", &holder->transform());
  board.slotParentTranform = &cells->transform();
}
}  // namespace

engine::Template ItemTileTemplate() { return engine::Template("ItemTile", &BuildItemTile); }

engine::Template ItemTileSlotTemplate() {
  return engine::Template("ItemTileSlot", &BuildItemTileSlot);
}

GameObject* BuildLevelObject(const levels::LevelLayout& layout, Transform* parent) {
  GameObject* root = GameObject::Create("Level" + std::to_string(layout.level), parent);
  root->transform().SetLocalPosition({layout.position[0], layout.position[1], 0});
  // Scaling the root resizes maps, floors and bar together, so the builders below work in unscaled
  // level units.
  root->transform().SetLocalScale({layout.scale, layout.scale, layout.scale});
  auto* board = root->AddComponent<GameLevelManager>();
  const levels::LevelConfig& config = layout.config;
  // The values are matched by position, so their order must follow that of the config type.
  board->configLevelGame = {config.timeA, config.listScrore_Stars, config.listRewards_CoinValue,
                            config.listXReward_Value, config.listXReward_Percent};
  // Numbers outside 1–20 give null and are dropped, so the list can be shorter than layout.items;
  // repeated numbers stay in.
  for (int item : layout.items)
    if (const ItemData* data = ItemData::OfValue(item)) board->listItemDataOnMaps.push_back(data);
  board->itemTileTemplate = ItemTileTemplate();
  board->itemTileSlotTemplate = ItemTileSlotTemplate();
  BuildTileMaps(layout, *board);
  BuildFloors(layout, *board);
  BuildBar(*board);
  return root;
}

// Levels go through a provider that receives the path, while the two hands have fixed names and
// share HandGuide::Build, differing in the name passed.
void RegisterBoardTemplates() {
  engine::Resources::RegisterTemplateProvider(kLevelPrefix, &LevelFactory);
  engine::Resources::RegisterTemplate(
      "HandGuide", [](Transform* parent) { return HandGuide::Build(parent, "HandGuide"); });
  engine::Resources::RegisterTemplate(
      "HandGuide2", [](Transform* parent) { return HandGuide::Build(parent, "HandGuide2"); });
}

}  // namespace game
