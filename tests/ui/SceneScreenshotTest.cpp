// The demo scenes, run headless as `orchard-trio --headless --scene S --frames N --seed 1`, end
// on exactly the pixels of the reference screenshots in tests/ui/screenshots (made before the
// renderer learnt to keep unchanged pixels between frames).

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Paths.h"
#include "engine/render/Texture.h"
#include "game/cli/CommandLine.h"
#include "game/cli/Launcher.h"

namespace game::testing {
namespace {

struct Shot {
  const char* scene;
  int frames;
  const char* reference;
};

void PrintTo(const Shot& shot, std::ostream* out) { *out << shot.reference; }

class SceneScreenshotTest : public ::testing::TestWithParam<Shot> {};

TEST_P(SceneScreenshotTest, MatchesTheReferencePixels) {
  const Shot& shot = GetParam();
  // One folder per case and process: ctest runs the cases in parallel processes, and copies of
  // the suite may run at once (the launcher locks its data folder).
  std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                              ("orchard-shot-" + std::string(shot.scene) +
                               std::to_string(shot.frames) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::filesystem::path path = dir / shot.reference;
  auto parsed = ParseCommandLine({"--headless", "--scene", shot.scene, "--frames",
                                  std::to_string(shot.frames), "--seed", "1", "--data-dir",
                                  (dir / "data").string(), "--screenshot", path.string()});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  bool logging = engine::Debug::IsEnabled();
  ASSERT_EQ(Launch(std::get<CommandLine>(parsed)), 0);
  engine::Debug::SetEnabled(logging);
  engine::Paths::SetPersistentDataPath("");

  auto actual = engine::Texture::Load(path.string());
  auto expected = engine::Texture::Load(std::string(ORCHARD_SOURCE_DIR) + "/tests/ui/screenshots/" +
                                        shot.reference);
  ASSERT_EQ(actual->width(), expected->width());
  ASSERT_EQ(actual->height(), expected->height());
  int differing = 0, first = -1;
  for (int i = 0; i < actual->width() * actual->height(); ++i) {
    bool same = true;
    for (int k = 0; k < 4; ++k) same &= actual->data()[4 * i + k] == expected->data()[4 * i + k];
    if (!same && differing++ == 0) first = i;
  }
  EXPECT_EQ(differing, 0) << "first differing pixel at (" << first % actual->width() << ", "
                          << first / actual->width() << ") of " << path;
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneScreenshotTest,
                         ::testing::Values(Shot{"UIDemo", 20, "ui_demo_20_frames.png"},
                                           Shot{"UIDemo", 290, "ui_demo_290_frames.png"},
                                           Shot{"EngineDemo", 120, "engine_demo_120_frames.png"}),
                         [](const auto& info) {
                           return std::string(info.param.scene) + "_" +
                                  std::to_string(info.param.frames);
                         });

}  // namespace
}  // namespace game::testing
