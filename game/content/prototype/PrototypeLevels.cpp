/*
 * Turns level files under Level/ into playable level objects. Registration hands LevelFactory to
 * Resources for that prefix; it reads one file and returns a factory that keeps the parsed level
 * and calls BuildPrototypeLevel on use. That builder lays out floors, tile spots, the bar and the
 * undo button, gives the controller a tile template per kind, and activates the level last,
 * because the controller deals as soon as it wakes.
 */
#include "game/content/prototype/PrototypeLevels.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/content/UiElements.h"
#include "game/levels/LevelPath.h"
#include "game/prototype/Floor.h"
#include "game/prototype/LevelController.h"
#include "game/prototype/Tile.h"
#include "game/ui/kit/ScaleTransision.h"

namespace game {

namespace {
using namespace engine;

// The provider is registered for this whole prefix; LevelFactory then accepts just the paths that
// carry a level number.
constexpr const char* kPrefix = "Level/";
constexpr const char* kLevelName = "Level/Level";
constexpr float kTileFace = 140;
constexpr float kBarY = -600;
constexpr Vec2 kCentre{0.5f, 0.5f};

Image* Picture(GameObject* go, const char* sprite) {
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(sprite);
  return image;
}

GameObject* BuildTile(Transform* parent, int kind) {
  GameObject* root = Element("Tile", *parent, kCentre, {0, 0}, {kTileFace, kTileFace});
  Picture(root, "Sprite/Tile/tile_bg");
  GameObject* icon = Element("icon", root->transform(), kCentre, {0, 4}, {104, 104});
  // The picture's number is the kind, so kind 3 loads Sprite/fruits/3. The temporary string lives
  // until Picture returns, so the pointer holds for the call.
  Image* picture = Picture(icon, ("Sprite/fruits/" + std::to_string(kind)).c_str());
  picture->preserveAspect = true;
  picture->raycastTarget = false;
  GameObject* shadow =
      Element("shadow", root->transform(), kCentre, {0, 0}, {kTileFace, kTileFace});
  Picture(shadow, "Sprite/Tile/tile_shadow")->raycastTarget = false;
  root->AddComponent<Button>();
  root->AddComponent<ScaleTransision>()->scaleInWhenEnabled = false;
  auto* tile = root->AddComponent<prototype::Tile>();
  tile->tileType = kind;
  tile->shadow = shadow;
  return root;
}

void BuildBar(Transform& root, prototype::LevelController& controller) {
  GameObject* background = Element("barBG", root, kCentre, {0, kBarY}, {1080, 190});
  Image* picture = Picture(background, "Sprite/Board/slot_bg");
  picture->type = Image::Type::Sliced;
  GameObject* bar = Element("bar", root, kCentre, {0, kBarY}, {1050, 150});
  controller.bar = &bar->transform();
}

void BuildUndo(Transform& root, prototype::LevelController& controller) {
  GameObject* undo = Element("undoBtn", root, kCentre, {0, -800}, {150, 150});
  Picture(undo, "Sprite/HUD/btn_booster");
  GameObject* icon = Element("icon", undo->transform(), kCentre, {0, 0}, {90, 90});
  Picture(icon, "Sprite/HUD/icon_undo")->raycastTarget = false;
  controller.undoBtn = undo->AddComponent<Button>();
}

Template::Factory LevelFactory(const std::string& path) {
  // An empty factory means there is no level to build: it is returned for a path without a level
  // number, for a file that gives no data and for one that cannot be read as a level, the last
  // with a logged error.
  if (levels::LevelNumberOf(path, kLevelName) == 0) return {};
  std::optional<nlohmann::json> data = Resources::LoadJson(path);
  if (!data) return {};
  try {
    prototype::PrototypeLevel level = prototype::ReadPrototypeLevel(*data);
    // The level moves into the closure, so the file is parsed once however often the factory runs.
    return [level = std::move(level)](Transform* parent) {
      return BuildPrototypeLevel(level, parent);
    };
  } catch (const prototype::PrototypeLevelError& e) {
    Debug::LogError("The level file " + path + " cannot be read: " + e.what() +
                    ". Check it with protolevels --check.");
    return {};
  }
}

}  // namespace

GameObject* BuildPrototypeLevel(const prototype::PrototypeLevel& level, Transform* parent) {
  // The controller deals when it wakes: the level stays inactive until it is complete.
  GameObject* root = GameObject::CreateWith<RectTransform>("Level" + std::to_string(level.level));
  root->SetActive(false);
  Rt(root).SetAnchors(kCentre, kCentre);
  Rt(root).SetSizeDelta({1080, 1920});
  auto& controller = *root->AddComponent<prototype::LevelController>();
  for (std::size_t f = 0; f < level.floors.size(); ++f) {
    GameObject* floor =
        Element("Floor" + std::to_string(f + 1), root->transform(), kCentre, {0, 0}, {1080, 1920});
    floor->AddComponent<prototype::Floor>();
    controller.floors.emplace_back(&floor->transform());
  }
  int number = 0;
  for (std::size_t f = 0; f < level.floors.size(); ++f)
    for (const prototype::Point& p : level.floors[f]) {
      // The number runs on across floors: with 3 spots on Floor1, the first on Floor2 is Tile4.
      // Spots get no picture here.
      GameObject* spot = Element("Tile" + std::to_string(++number), *controller.floors[f], kCentre,
                                 {p.x, p.y}, {kTileFace, kTileFace});
      spot->AddComponent<prototype::Tile>();
    }
  BuildBar(root->transform(), controller);
  BuildUndo(root->transform(), controller);
  // One template per kind, in the order of `kinds`; `kind` is captured by value because the loop
  // variable is gone when the template is used.
  for (int kind : level.kinds)
    controller.TypeOfLevel.emplace_back("Tile",
                                        [kind](Transform* p) { return BuildTile(p, kind); });
  controller.TileAmount = level.amounts;
  // Joined to the parent while still inactive, so the controller wakes with its final place in the
  // tree.
  root->transform().SetParent(parent, false);
  root->SetActive(true);
  return root;
}

void RegisterPrototypeLevels() { Resources::RegisterTemplateProvider(kPrefix, &LevelFactory); }

}  // namespace game
