#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/Resources.h"
#include "engine/java/JavaActivity.h"
#include "game/content/GameContent.h"

namespace game::testing {
namespace {

// Copies `original` as a live object and expects the copy to have its authored state,
// component by component, references into the tree remapped.
void ExpectACopyMatches(const engine::GameObject& original) {
  SCOPED_TRACE(original.name());
  engine::GameObject* copy = engine::Instantiate(original);
  EXPECT_THAT(engine::AuthoredStateDifferences(original, *copy), ::testing::IsEmpty());
}

// Every template the game registers, built and run for a frame before it is copied.
TEST(CopyEveryTemplateTest, ACopyOfEveryRegisteredTemplateHasTheOriginalsAuthoredState) {
  engine::HeadlessApp app;
  RegisterGameContent();
  app.Step();
  std::vector<std::string> names = engine::ResourceRegistry::Current().TemplateNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    engine::GameObject* original = engine::Instantiate(engine::Resources::LoadTemplate(name));
    app.Step();
    ExpectACopyMatches(*original);
  }
}

// Every registered scene, loaded headless and run for a frame, each of its root objects copied:
// a field that a component forgets to mark as runtime state (or to compare) anywhere in the
// game's scenes fails here.
TEST(CopyEveryTemplateTest, ACopyOfEveryRootOfEveryRegisteredSceneHasTheOriginalsAuthoredState) {
  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("orchard-copy-scenes-" + std::to_string(getpid()));
  std::filesystem::remove_all(data);
  engine::Paths::SetPersistentDataPath(data.string());
  engine::JavaActivity::SetDataDirectory(data.string());  // the SdkSample scene starts the SDK
  engine::Paths::SetAssetsPath(ORCHARD_ASSETS_DIR);
  {
    engine::HeadlessApp app;
    RegisterGameContent();
    std::vector<std::string> scenes = engine::SceneManager::sceneNames();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
      SCOPED_TRACE("scene " + scene);
      engine::SceneManager::LoadScene(scene);
      app.Step(2);  // the load takes effect at the end of the first frame
      ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), scene);
      // Copies become roots too: copy the roots the scene had.
      std::vector<engine::GameObject*> roots =
          engine::SceneManager::GetActiveScene().GetRootGameObjects();
      ASSERT_FALSE(roots.empty());
      for (const engine::GameObject* root : roots) ExpectACopyMatches(*root);
    }
  }
  engine::Paths::SetAssetsPath("");
  engine::Paths::SetPersistentDataPath("");
  std::error_code ignored;  // the SDK's own threads may still be writing there
  std::filesystem::remove_all(data, ignored);
}

}  // namespace
}  // namespace game::testing
