/*
 * Checks how resource paths without an extension turn into text, JSON, sprites and templates.
 * Files come from a temporary assets folder, while sprites and templates can also be registered
 * directly or made by providers chosen by path prefix. A failed load gives an empty result and
 * logs an error with the path, so tests examine both. Template tests go on to Instantiate and
 * follow the copy through Awake and Start by stepping a headless app.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/io/TempDirectory.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

using testing_support::TempDirectory;
using testing_support::WriteText;

class ResourcesTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so assets already has its folder here.
  ResourcesTest() { Paths::SetAssetsPath(assets.path()); }
  ~ResourcesTest() override { Paths::SetAssetsPath(""); }

  // Creates the parent folders first, since opening a file for writing does not:
  // "Shop/coin_store.json" needs Shop to exist.
  void WriteAsset(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(assets / relative).parent_path());
    WriteText(assets / relative, text);
  }

  // Declared before app and therefore destroyed after it, so the folder is still there while the
  // engine shuts down.
  TempDirectory assets;
  HeadlessApp app;
};

TEST_F(ResourcesTest, TextIsFoundByPathWithoutExtensionJsonBeforeTxt) {
  // Two files share one resource path; the differing contents show which extension was tried
  // first.
  WriteAsset("Shop/coin_store.json", R"({"offers":[]})");
  WriteAsset("Shop/coin_store.txt", "older text");
  WriteAsset("Notes/readme.txt", "plain");

  EXPECT_EQ(Resources::LoadText("Shop/coin_store"), R"({"offers":[]})");
  EXPECT_EQ(Resources::LoadText("Notes/readme"), "plain");
  EXPECT_EQ(Resources::LoadJson("Shop/coin_store"), nlohmann::json::parse(R"({"offers":[]})"));
}

TEST_F(ResourcesTest, MissingOrBrokenResourcesReturnNoneAndLogTheirPath) {
  WriteAsset("Broken/level.json", "{\"layers\": [");
  ScopedLogCapture log;

  EXPECT_EQ(Resources::LoadText("Shop/coin_store"), std::nullopt);
  EXPECT_TRUE(log.Contains("\"Shop/coin_store\"", LogLevel::Error));
  // The log also gives the full path of the first candidate, the .json one.
  EXPECT_TRUE(log.Contains(assets / "Shop/coin_store.json"));

  EXPECT_EQ(Resources::LoadJson("Broken/level"), std::nullopt);
  EXPECT_TRUE(log.Contains("\"Broken/level\" is not valid JSON", LogLevel::Error));

  // The empty Template still remembers the path it was asked for, which is how the exception from
  // Instantiate can name it.
  Template missing = Resources::LoadTemplate("DM_Level/Level1001");
  EXPECT_FALSE(missing);
  EXPECT_TRUE(log.Contains("no template \"DM_Level/Level1001\"", LogLevel::Error));
  try {
    Instantiate(missing);
    ADD_FAILURE() << "copied a missing template";
  } catch (const MissingResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("DM_Level/Level1001"), std::string::npos) << e.what();
  }
}

TEST_F(ResourcesTest, SpritesLoadFromPictureFilesOnceOrFromWhatCodeRegistered) {
  WriteAsset("Sprite/fruits/7.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
             R"(<rect width="40" height="20" fill="red"/></svg>)");
  auto seven = Resources::LoadSprite("Sprite/fruits/7");
  ASSERT_NE(seven, nullptr);
  // 40 by 20 pixels become 0.4 by 0.2 units, which is 100 pixels to the unit.
  EXPECT_EQ(seven->size(), (Vec2{0.4f, 0.2f}));
  EXPECT_EQ(Resources::LoadSprite("Sprite/fruits/7"), seven) << "loaded once, then shared";

  auto drawn = Sprite::Create(std::make_shared<Texture>(8, 8));
  Resources::RegisterSprite("Sprite/fruits/8", drawn);
  EXPECT_EQ(Resources::LoadSprite("Sprite/fruits/8"), drawn);

  ScopedLogCapture log;
  EXPECT_EQ(Resources::LoadSprite("Sprite/fruits/9"), nullptr);
  // The error names the .png file, although .svg pictures load as well.
  EXPECT_TRUE(log.Contains(assets / "Sprite/fruits/9.png", LogLevel::Error));
}

TEST_F(ResourcesTest, SpriteProvidersMakeEachPathOnceAndGiveWayToRegisteredSprites) {
  WriteAsset("Sprite/Menu/logo.svg",
             R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">)"
             R"(<rect width="4" height="4" fill="red"/></svg>)");
  // Logs each provider call in order; the list at the end proves which loads were answered from
  // kept sprites.
  std::vector<std::string> asked;
  // Builds a provider whose square textures have the given side, so a sprite's width tells who
  // made it: 1 for "Sprite/", 3 for "Sprite/Menu/". A path ending in "/none" gets nullptr, meaning
  // the provider does not know it.
  auto provider = [&asked](int side) {
    return [&asked, side](const std::string& path) -> std::shared_ptr<Sprite> {
      asked.push_back(path);
      if (path.ends_with("/none")) return nullptr;
      return Sprite::Create(std::make_shared<Texture>(side, side));
    };
  };
  auto registered = Sprite::Create(std::make_shared<Texture>(2, 2));
  // Registered before the provider that covers its path, so the provider takes the path over. For
  // the chest further down the order is reversed and the registered sprite wins.
  Resources::RegisterSprite("Sprite/Menu/coin", registered);
  Resources::RegisterSpriteProvider("Sprite/", provider(1));
  Resources::RegisterSpriteProvider("Sprite/Menu/", provider(3));

  auto chest = Resources::LoadSprite("Sprite/Menu/chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->texture()->width(), 3) << "the longest prefix wins";
  EXPECT_EQ(Resources::LoadSprite("Sprite/Menu/chest"), chest) << "made once, then kept";
  EXPECT_EQ(Resources::LoadSprite("Sprite/Other/x")->texture()->width(), 1);
  EXPECT_NE(Resources::LoadSprite("Sprite/Menu/coin"), registered)
      << "a provider registered later answers for the sprites kept under its prefix";
  // The logo file is 4 pixels wide, so a width of 3 can only come from the provider.
  EXPECT_EQ(Resources::LoadSprite("Sprite/Menu/logo")->texture()->width(), 3)
      << "a provider comes before the picture files";

  Resources::RegisterSprite("Sprite/Menu/chest", registered);
  EXPECT_EQ(Resources::LoadSprite("Sprite/Menu/chest"), registered) << "registered later wins";

  ScopedLogCapture log;
  EXPECT_EQ(Resources::LoadSprite("Sprite/Menu/none"), nullptr);
  EXPECT_TRUE(log.Contains(assets / "Sprite/Menu/none.png", LogLevel::Error))
      << "a path the provider does not know falls back to the files";
  // The chest was loaded three times but asked for once. The "none" path appears once too: when
  // the longest prefix declines, the provider for "Sprite/" is not tried.
  EXPECT_EQ(asked,
            (std::vector<std::string>{"Sprite/Menu/chest", "Sprite/Other/x", "Sprite/Menu/coin",
                                      "Sprite/Menu/logo", "Sprite/Menu/none"}));
}

// Records, from its Awake, what the copied tree looked like at that moment.
struct TreeProbe : Component {
  // Static, so entries outlive a test; clear it before use.
  static inline std::vector<std::string> seen;
  void Awake() override {
    const Transform* parent = transform().parent();
    const Transform& root = transform().root();
    // The search starts at the topmost object. With Level on top, "HandGuide/Hand/Finger" is found
    // only if the copy is already attached and complete; an unattached HandGuide would itself be
    // the top and give "no".
    seen.push_back(name() + " parent=" + (parent ? parent->gameObject().name() : "none") +
                   " hand=" + (root.Find("HandGuide/Hand/Finger") ? "yes" : "no"));
  }
  void Start() override { seen.push_back(name() + ".Start"); }
};

GameObject* BuildHandGuide(Transform* parent) {
  GameObject* root = GameObject::Create("HandGuide", parent);
  // The probe is added before the children exist, so an Awake run straight from AddComponent would
  // record hand=no.
  root->AddComponent<TreeProbe>();
  GameObject* hand = GameObject::Create("Hand", &root->transform());
  GameObject::Create("Finger", &hand->transform())->AddComponent<TreeProbe>();
  return root;
}

TEST_F(ResourcesTest, ATemplateCopyExistsWholeUnderItsParentBeforeItsFirstAwake) {
  TreeProbe::seen.clear();
  Resources::RegisterTemplate("HandGuide", BuildHandGuide);
  GameObject* level = GameObject::Create("Level");

  GameObject* copy = Instantiate(Resources::LoadTemplate("HandGuide"), &level->transform());

  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), &level->transform());
  EXPECT_EQ(TreeProbe::seen, (std::vector<std::string>{"HandGuide parent=Level hand=yes",
                                                       "Finger parent=Hand hand=yes"}));
  // Two Awake entries are there already; this frame adds one Start for each probe, making 4.
  app.Step();
  EXPECT_EQ(TreeProbe::seen.size(), 4u) << "Start runs in the next frame, not inside the copy";
}

TEST_F(ResourcesTest, PrefixProvidersBuildTemplatesFromDataFilesAndTheLongestPrefixWins) {
  WriteAsset("DM_Level/Level12.json", R"({"name": "Level12"})");
  // Returns an empty factory when the data cannot be loaded, which LoadTemplate treats as not
  // found. The name is copied into the factory because data is gone by the time the factory runs.
  auto fromFile = [](const std::string& path) -> Template::Factory {
    auto data = Resources::LoadJson(path);
    if (!data) return {};
    return [name = (*data)["name"].get<std::string>()](Transform* parent) {
      return GameObject::Create(name, parent);
    };
  };
  Resources::RegisterTemplateProvider("DM_", [](const std::string&) -> Template::Factory {
    return [](Transform* parent) { return GameObject::Create("shorter prefix", parent); };
  });
  Resources::RegisterTemplateProvider("DM_Level/", fromFile);

  GameObject* level = Instantiate(Resources::LoadTemplate("DM_Level/Level12"));
  EXPECT_EQ(level->name(), "Level12");
  EXPECT_EQ(level->transform().parent(), nullptr);

  ScopedLogCapture log;
  // "DM_" matches this path too, but a refusal by the longest prefix is final and the shorter
  // provider is not asked.
  EXPECT_FALSE(Resources::LoadTemplate("DM_Level/Level13"));
  EXPECT_TRUE(log.Contains("DM_Level/Level13", LogLevel::Error));
}

// Uses no fixture, since the test itself must end one engine before starting the next. The suite
// name differs because GoogleTest does not allow TEST and TEST_F in one suite.
TEST(ResourceRegistryTest, TemplatesBelongToTheEngineThatRegisteredThem) {
  {
    HeadlessApp first;
    Resources::RegisterTemplate("HandGuide", BuildHandGuide);
    ASSERT_TRUE(Resources::LoadTemplate("HandGuide"));
  }
  HeadlessApp second;
  ScopedLogCapture log;
  EXPECT_FALSE(Resources::LoadTemplate("HandGuide"));
}

}  // namespace
}  // namespace engine
