#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/automation/ObjectProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/Resources.h"
#include "engine/java/JavaActivity.h"
#include "game/content/GameContent.h"
#include "game/services/LumenSdk.h"

namespace game::testing {
namespace {

// What a player sees of each object of the copy, before it runs a frame: the text it shows
// and the screen rectangle it covers, compared with the original's. The authored comparison
// skips Runtime<> members by design; this catches an authored field wrongly marked as one.
void CollectLookDifferences(const engine::GameObject& original, const engine::GameObject& copy,
                            std::vector<std::string>& differences) {
  using engine::ObjectProbe;
  std::string path = ObjectProbe::PathOf(original);
  if (ObjectProbe::DisplayedText(original) != ObjectProbe::DisplayedText(copy))
    differences.push_back(path + ": the copy shows '" +
                          ObjectProbe::DisplayedText(copy).value_or("(no text)") + "'");
  if (ObjectProbe::ScreenRect(original) != ObjectProbe::ScreenRect(copy))
    differences.push_back(path + ": the copy covers another screen rectangle");
  const engine::Transform& a = original.transform();
  const engine::Transform& b = copy.transform();
  for (int i = 0; i < a.childCount() && i < b.childCount(); ++i)
    CollectLookDifferences(a.GetChild(i)->gameObject(), b.GetChild(i)->gameObject(), differences);
}

// Copies `original` as a live object and expects the copy to have its authored state,
// component by component, references into the tree remapped, and to look the same.
void ExpectACopyMatches(const engine::GameObject& original) {
  SCOPED_TRACE(original.name());
  engine::GameObject* copy = engine::Instantiate(original);
  EXPECT_THAT(engine::AuthoredStateDifferences(original, *copy), ::testing::IsEmpty());
  std::vector<std::string> lookDifferences;
  CollectLookDifferences(original, *copy, lookDifferences);
  EXPECT_THAT(lookDifferences, ::testing::IsEmpty());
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
    // Signed in first, so that the game's scenes are built at once: a copy of the sign-in gate
    // would otherwise open its scene when the session turns ready, over the next scene's load.
    LumenSdk::StartSession();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!(LumenSdk::Instance && LumenSdk::Instance->Ready()) &&
           std::chrono::steady_clock::now() < deadline)
      app.Step();
    ASSERT_TRUE(LumenSdk::Instance && LumenSdk::Instance->Ready())
        << "the services session did not become ready within 60 s";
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
