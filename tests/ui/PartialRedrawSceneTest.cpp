// The UI demo drawn only where frames change shows, frame after frame, the pixels of drawing it
// whole: popups opening and closing, notices coming and going, confetti, a dragged grid.

#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/render/RenderDevice.h"
#include "game/content/GameContent.h"
#include "game/content/UIDemoScene.h"

namespace game::testing {
namespace {

constexpr int kFrames = 420;

struct DemoRun {
  std::vector<std::size_t> frameHashes;
  engine::RenderDevice::RedrawCounts counts;
};

DemoRun PlayDemo(bool redrawOnlyChanges) {
  engine::HeadlessApp app({.redrawOnlyChanges = redrawOnlyChanges});
  engine::Paths::SetAssetsPath(ORCHARD_ASSETS_DIR);
  engine::Random::InitState(1);
  RegisterGameContent();
  engine::SceneManager::LoadScene(kUIDemoScene);
  DemoRun run;
  for (int f = 0; f < kFrames; ++f) {
    // Screen pixels from the bottom left: the popup's Close, Party, then a drag up the grid.
    if (f == 90) app.PressAt({270, 578});
    if (f == 91) app.ReleaseAt({270, 578});
    if (f == 150) app.PressAt({330, 842});
    if (f == 151) app.ReleaseAt({330, 842});
    if (f == 200) app.PressAt({270, 150});
    if (f > 200 && f < 230) app.MoveTo({270, 150.0f + 9 * (f - 200)});
    if (f == 230) app.ReleaseAt({270, 420});
    app.Step();
    std::vector<engine::Pixel> pixels = app.device().ReadPixels();
    run.frameHashes.push_back(std::hash<std::string_view>{}(std::string_view(
        reinterpret_cast<const char*>(pixels.data()), pixels.size() * sizeof(engine::Pixel))));
  }
  run.counts = app.device().redrawCounts();
  engine::Paths::SetAssetsPath("");
  return run;
}

TEST(PartialRedrawSceneTest, TheUIDemoShowsThePixelsOfDrawingEveryFrameWhole) {
  DemoRun whole = PlayDemo(false);
  DemoRun partial = PlayDemo(true);
  ASSERT_EQ(partial.frameHashes.size(), whole.frameHashes.size());
  for (std::size_t f = 0; f < whole.frameHashes.size(); ++f)
    ASSERT_EQ(partial.frameHashes[f], whole.frameHashes[f]) << "frame " << f;
  // Both ways of keeping pixels took part.
  EXPECT_GT(partial.counts.partial, 0);
  EXPECT_GT(partial.counts.unchanged, 0);
}

}  // namespace
}  // namespace game::testing
