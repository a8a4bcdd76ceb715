// The prototype scene headless on small levels registered in memory: which tiles may be
// clicked, the full bar, the one-step undo after a close-up, and one win per level when the
// win screen's button is pressed at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/automation/ObjectProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "engine/io/TempDirectory.h"
#include "game/art/GameArt.h"
#include "game/content/prototype/PrototypeLevels.h"
#include "game/content/prototype/PrototypeScene.h"
#include "game/profile/LumenSave.h"
#include "game/prototype/GameManager.h"
#include "game/prototype/LevelController.h"
#include "game/prototype/Tile.h"

namespace game::prototype {
namespace {

using engine::GameObject;

/// A level of one kind per floor list entry: `floors` of positions, `amounts` per kind.
PrototypeLevel Level(int number, std::vector<int> amounts, std::vector<std::vector<Point>> floors) {
  PrototypeLevel level;
  level.level = number;
  for (std::size_t i = 0; i < amounts.size(); ++i) level.kinds.push_back(int(i) + 1);
  level.amounts = std::move(amounts);
  level.floors = std::move(floors);
  return level;
}

/// A row of `count` tiles 150 apart starting at x.
std::vector<Point> Row(int count, float x = -450, float y = 0) {
  std::vector<Point> row;
  for (int i = 0; i < count; ++i) row.push_back({x + 150.0f * float(i), y});
  return row;
}

class PrototypeScene : public ::testing::Test {
 protected:
  PrototypeScene() {
    engine::Paths::SetPersistentDataPath(dir_ / "data");
    engine::PlayerPrefs::Reload();
    LumenSave::Bind("player-1");
    engine::Random::InitState(1);
    art::RegisterGameArt();
  }
  ~PrototypeScene() override {
    LumenSave::Unbind();
    engine::Paths::SetPersistentDataPath("");
  }

  /// Makes "Level/LevelN" answer `level`, builds the scene and lets the floors settle.
  void Open(const std::vector<PrototypeLevel>& levels) {
    for (const PrototypeLevel& level : levels)
      engine::Resources::RegisterTemplate(
          "Level/Level" + std::to_string(level.level),
          [level](engine::Transform* parent) { return BuildPrototypeLevel(level, parent); });
    BuildPrototypeScene();
    app.Step(Frames(0.6));
  }
  static int Frames(double seconds) { return int(seconds * 60 + 0.5); }
  void Wait(double seconds) { app.Step(Frames(seconds)); }

  Tile* TileNamed(const std::string& name) const {
    GameObject* go = GameObject::Find(name);
    return go ? go->GetComponent<Tile>() : nullptr;
  }
  /// Sets the kinds of the dealt tiles Tile1, Tile2 … in order.
  void SetKinds(const std::vector<int>& kinds) {
    for (std::size_t i = 0; i < kinds.size(); ++i)
      TileNamed("Tile" + std::to_string(i + 1))->tileType = kinds[i];
  }
  /// A real press and release on the object's centre, and the frame that dispatches it.
  void Tap(const std::string& name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    auto at = engine::ObjectProbe::ScreenCenter(*go);
    ASSERT_TRUE(at);
    app.PressAt(*at);
    app.ReleaseAt(*at);
    app.Step();
  }
  LevelController* Controller() const {
    GameObject* level = GameManager::instance->level.get();
    return level ? level->GetComponent<LevelController>() : nullptr;
  }
  /// The bar as tile names, "-" for an empty place.
  std::vector<std::string> Bar() const {
    std::vector<std::string> names;
    for (const auto& t : Controller()->tilesInBar)
      names.push_back(t ? t->gameObject().name() : "-");
    return names;
  }
  bool OnFloor(const std::string& name) const { return TileNamed(name)->isActive; }

  testing_support::TempDirectory dir_;
  engine::HeadlessApp app;
};

TEST_F(PrototypeScene, OnlyTheFloorDirectlyAboveCoversATile) {
  // Floor 1's tiles at (0, 0), (300, 0), (−300, 0); floor 2 at (75, −75) over the first and
  // (376, 0) beside the second; floor 3 over the third only.
  Open({Level(1, {6}, {{{0, 0}, {300, 0}, {-300, 0}}, {{75, -75}, {376, 0}}, {{-300, 0}}})});
  EXPECT_FALSE(TileNamed("Tile1")->isClickable);
  EXPECT_TRUE(TileNamed("Tile1")->shadow->activeSelf()) << "a covered tile is shaded";
  EXPECT_TRUE(TileNamed("Tile2")->isClickable) << "76 apart is beside, not over";
  EXPECT_FALSE(TileNamed("Tile2")->shadow->activeSelf());
  EXPECT_TRUE(TileNamed("Tile3")->isClickable) << "a tile two floors up does not count";
  Tap("Tile1");
  EXPECT_TRUE(OnFloor("Tile1")) << "a covered tile ignores taps";
  Tap("Tile4");
  EXPECT_FALSE(OnFloor("Tile4"));
  Wait(0.1);
  EXPECT_TRUE(TileNamed("Tile1")->isClickable) << "uncovered once the tile above has left";
}

TEST_F(PrototypeScene, WithSevenDifferentTilesInTheBarATapPlacesNothing) {
  Open({Level(1, {3, 3, 3, 3, 3, 3, 3, 3},
              {Row(7), Row(7, -450, 150), Row(7, -450, 300), Row(3, -450, 450)})});
  for (int i = 1; i <= 7; ++i) Tap("Tile" + std::to_string(i));
  Wait(0.6);
  EXPECT_EQ(Bar(), (std::vector<std::string>{"Tile1", "Tile2", "Tile3", "Tile4", "Tile5", "Tile6",
                                             "Tile7"}));
}

TEST_F(PrototypeScene, UndoReturnsOnlyTheLastTileSentWhereverTheBarMovedIt) {
  // The bar holds X X A A B; a third X clears with a gap left of A A B, and an A sent inside
  // the 0.3 s completes A's triple at once: the close-up then moves B into that A's place.
  Open({Level(1, {3, 3, 3}, {Row(7), Row(2, -450, 200)})});
  SetKinds({1, 1, 2, 2, 3, 1, 2, 3, 3});
  for (const char* name : {"Tile1", "Tile2", "Tile3", "Tile4", "Tile5", "Tile6", "Tile7"}) {
    Tap(name);
    if (std::string(name) == "Tile5") Wait(0.6);
  }
  Wait(0.6);
  EXPECT_EQ(Bar(), (std::vector<std::string>{"Tile5", "-", "-", "-", "-", "-", "-"}));
  Controller()->Undo();
  Wait(1.2);
  EXPECT_EQ(Bar(), (std::vector<std::string>{"Tile5", "-", "-", "-", "-", "-", "-"}))
      << "the last tile sent has cleared: nothing returns";
  EXPECT_FALSE(OnFloor("Tile5"));

  // The last tile sent returns to its place; a second undo does nothing.
  Tap("Tile8");
  Controller()->Undo();
  Wait(1.2);
  EXPECT_TRUE(OnFloor("Tile8"));
  EXPECT_EQ(TileNamed("Tile8")->transform().localPosition().x, -450);
  EXPECT_EQ(TileNamed("Tile8")->transform().localPosition().y, 200);
  Controller()->Undo();
  Wait(1.2);
  EXPECT_EQ(Bar(), (std::vector<std::string>{"Tile5", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(PrototypeScene, OneWinPerLevelAndTheNextLevelSurvivesAnImmediateNext) {
  Open({Level(1, {3}, {Row(3)}), Level(2, {3}, {Row(3)})});
  GameObject* first = GameManager::instance->level.get();
  for (const char* name : {"Tile1", "Tile2", "Tile3"}) Tap(name);
  GameObject* popup = GameManager::instance->winPopUp.get();
  int frames = 0;
  while (!popup->activeSelf() && frames++ < 200) app.Step();
  EXPECT_NEAR(frames, 60 + 18, 20) << "the win screen 1 s after the board emptied";
  EXPECT_EQ(LumenSave::GetInt(kLevelKey, 0), 2);
  Tap("btnNext");  // goes on once its click animation has played
  for (int i = 0; i < 60 && !GameManager::instance->level; ++i) app.Step();
  GameObject* second = GameManager::instance->level.get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->name(), "Level2");
  Wait(2);
  EXPECT_TRUE(GameManager::instance->level) << "no later win of level 1 destroys level 2";
  EXPECT_FALSE(popup->activeSelf());
}

}  // namespace
}  // namespace game::prototype
