/*
 * Checks how UI animation presets are read from JSON, summarised and loaded by name. FromJson
 * turns parsed JSON into data or throws a format error naming the preset and what is wrong,
 * whereas Load looks a name up under the assets path and returns null with a log entry when it
 * finds nothing. That path is process-wide, so the last test sets it before loading and sets it
 * again at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/Paths.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

using engine::UIAnimationData;
using engine::UIAnimationFormatError;
using engine::UIAnimationKind;
using nlohmann::json;

TEST(UIAnimationDataTest, SummarisesTheEnabledPartsOnly) {
  UIAnimationData data = UIAnimationData::FromJson(
      json::parse(R"({"kind": "show",
        "move":  {"enabled": true, "startDelay": 0.2, "duration": 0.3, "ease": "OutBack",
                  "from": [0, -100], "to": [0, 0]},
        "scale": {"enabled": true, "startDelay": 0.1, "duration": 0.1, "from": [0, 0], "to": [1, 1]},
        "fade":  {"enabled": false, "startDelay": 0, "duration": 5}})"),
      "test");
  const engine::UIAnimation& a = data.animation;
  EXPECT_EQ(a.kind, UIAnimationKind::Show);
  EXPECT_TRUE(a.isEnabled());
  // The earliest enabled start is scale's 0.1; the disabled fade's 0 does not count.
  EXPECT_FLOAT_EQ(a.startDelay(), 0.1f);
  // The latest enabled end: move finishes at 0.2 + 0.3 = 0.5, scale at 0.1 + 0.1 = 0.2. Counting
  // the fade would give 5.
  EXPECT_FLOAT_EQ(a.totalDuration(), 0.5f);
  EXPECT_EQ(a.move.ease, engine::Ease::OutBack);
  EXPECT_EQ(a.move.from, (engine::Vec3{0, -100, 0}));
  EXPECT_EQ(a.scale.from, (engine::Vec3{0, 0, 1}));  // scale's z defaults to 1
  EXPECT_FALSE(a.rotate.enabled);

  engine::UIAnimation none;
  EXPECT_FALSE(none.isEnabled());
  EXPECT_FLOAT_EQ(none.totalDuration(), 0);
  none.kind = UIAnimationKind::Punch;
  none.fade.enabled = true;  // punches have no fade
  EXPECT_FALSE(none.isEnabled());
}

TEST(UIAnimationDataTest, RejectsMalformedPresetsNamingTheField) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"move": {}})", "'kind'"},
      {R"({"kind": "spin"})", "'kind'"},
      {R"({"kind": "show", "move": {"duration": "long"}})", "'move.duration'"},
      {R"({"kind": "show", "fade": {"duration": -1}})", "must not be negative"},
      {R"({"kind": "show", "scale": {"ease": "Smooth"}})", "'scale.ease' must be one of"},
      {R"({"kind": "show", "rotate": {"to": [1]}})", "'rotate.to'"},
      {R"({"kind": "show", "move": {"enabled": 1}})", "'move.enabled'"},
  };
  for (auto [text, message] : cases) {
    try {
      UIAnimationData::FromJson(json::parse(text), "bad");
      // Reached when nothing was thrown; ADD_FAILURE does not leave the test, so the remaining
      // cases still run.
      ADD_FAILURE() << text;
    } catch (const UIAnimationFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("'bad'"), std::string::npos) << e.what();
    }
  }
}

TEST(UIAnimationDataTest, EveryShippedPresetLoads) {
  UITestScene scene;
  engine::Paths::SetAssetsPath(ORCHARD_ASSETS_DIR);
  int loaded = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(ORCHARD_ASSETS_DIR) + "/ui/animations")) {
    // Load takes a bare preset name, hence the stem without folder or extension.
    auto preset = UIAnimationData::Load(entry.path().stem().string());
    ASSERT_NE(preset, nullptr) << entry.path();
    EXPECT_TRUE(preset->animation.isEnabled()) << entry.path();
    ++loaded;
  }
  // An empty folder would skip the loop and pass without having checked a preset.
  EXPECT_GT(loaded, 0);
  // Has to exist before the failing Load to catch what it logs.
  engine::ScopedLogCapture log;
  EXPECT_EQ(UIAnimationData::Load("no_such_preset"), nullptr);
  EXPECT_TRUE(log.Contains("ui/animations/no_such_preset"));
  engine::Paths::SetAssetsPath("");
}

}  // namespace
}  // namespace game::testing
