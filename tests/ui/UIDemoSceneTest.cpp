/*
 * Exercises the UI demo scene in two ways: stepped directly with its objects inspected, and run
 * through the command line parser and launcher with a scripted journey. Both change process-wide
 * settings (the assets path in one, the data path and log switch in the other) and set them again
 * before they end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "game/cli/CommandLine.h"
#include "game/cli/Launcher.h"
#include "game/content/GameContent.h"
#include "game/content/UIDemoScene.h"
#include "game/ui/notices/NotificationOverlay.h"

namespace game::testing {
namespace {

TEST(UIDemoSceneTest, ShowsThePopupTheGridAndNotices) {
  engine::HeadlessApp app;
  engine::Paths::SetAssetsPath(ORCHARD_ASSETS_DIR);
  RegisterGameContent();
  engine::SceneManager::LoadScene(kUIDemoScene);
  app.Step(120);
  engine::GameObject* popup = engine::GameObject::Find("popup");
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->GetComponent<VelaUIView>()->IsVisible());
  auto* grid = engine::FindObjectOfType<DemoLevelGrid>();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->GetItemsCount(), 1000);
  // 1000 items are served by fewer than 60 cells, so the grid must not build a cell per item.
  EXPECT_LT(grid->CellCount(), 60);
  ASSERT_NE(NotificationOverlay::Current(), nullptr);
  EXPECT_FALSE(NotificationOverlay::Current()->board().visible().empty());
  engine::Paths::SetAssetsPath("");
}

TEST(UIDemoSceneTest, ScriptedJourneyPasses) {
  // Per process: the launcher locks its data folder, and copies of this suite may run at once.
  std::string dataDir = (std::filesystem::temp_directory_path() /
                         ("orchard-ui-journey-" + std::to_string(::getpid())))
                            .string();
  auto parsed =
      ParseCommandLine({"--headless", "--scene", "UIDemo", "--data-dir", dataDir, "--script",
                        std::string(ORCHARD_SOURCE_DIR) + "/tests/ui/scripts/ui_demo_journey.txt"});
  // The parser returns a variant, and std::get below would throw if it held something other than a
  // CommandLine.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  bool logging = engine::Debug::IsEnabled();
  EXPECT_EQ(Launch(std::get<CommandLine>(parsed)), 0);
  engine::Debug::SetEnabled(logging);  // the launcher switches the log as the game does
  std::filesystem::remove_all(dataDir);
  engine::Paths::SetPersistentDataPath("");
}

}  // namespace
}  // namespace game::testing
