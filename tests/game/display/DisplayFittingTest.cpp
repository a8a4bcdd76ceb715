/*
 * Runs display components on a headless engine at chosen screen sizes and compares what they wrote
 * after the first frame with known values. One parameterised test builds a camera, a background
 * and a canvas together, because the background is fitted to the camera it is given. A separate
 * test follows the frame rate label across a scene load.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "game/display/BackgroundFitAll.h"
#include "game/display/CameraFitWidth.h"
#include "game/display/FPSDisplay.h"
#include "game/display/VelaCanvasScaler.h"

namespace game {
namespace {

using engine::GameObject;

// Parameters in order: screen width, height, then the expected camera size, background scale and
// canvas match.
class DisplayFittingTest : public ::testing::TestWithParam<std::tuple<int, int, float, float, float>> {};

TEST_P(DisplayFittingTest, FitsCameraBackgroundAndCanvasToTheScreen) {
  auto [width, height, cameraSize, backgroundScale, match] = GetParam();
  engine::HeadlessApp app({.width = width, .height = height});
  engine::Camera* camera;
  GameObject* bg;
  engine::CanvasScaler* scaler;
  {
    engine::ConstructionScope scope;
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera = cam->AddComponent<engine::Camera>();
    cam->AddComponent<CameraFitWidth>();
    bg = GameObject::Create("bg");
    // A start scale of 2 differs from the expected results, so a 1.0 shows that the component
    // wrote it.
    bg->transform().SetLocalScale({2, 2, 2});
    bg->AddComponent<BackgroundFitAll>()->cameraBG = camera;
    GameObject* canvas = GameObject::Create("Canvas");
    scaler = canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<VelaCanvasScaler>();
  }
  app.Step();
  EXPECT_NEAR(camera->orthographicSize, cameraSize, 1e-3);
  EXPECT_NEAR(bg->transform().localScale().x, backgroundScale, 1e-3);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, match);
}

// The camera size keeps the visible half width at 6.21: 11.04 * 1080 / 1920, 8.28 * 1440 / 1920
// and 13.455 * 1080 / 2340 all give it.
INSTANTIATE_TEST_SUITE_P(Screens, DisplayFittingTest,
                         ::testing::Values(std::make_tuple(1080, 1920, 11.04f, 1.0f, 0.0f),
                                           std::make_tuple(1440, 1920, 8.28f, 1.38333f, 1.0f),
                                           std::make_tuple(1080, 2340, 13.455f, 1.0f, 0.0f)));

TEST(FPSDisplayTest, ConvergesToTheFrameRateAndSurvivesSceneLoads) {
  engine::HeadlessApp app;
  engine::SceneManager::RegisterScene("Next", [] {});
  auto* fps = GameObject::Create("FPS")->AddComponent<FPSDisplay>();
  engine::SceneManager::LoadScene("Next");
  // The object was made before the load, so it has to outlive the old scene.
  app.Step(300);
  ASSERT_TRUE(engine::Ref<FPSDisplay>(fps).IsAlive());
  EXPECT_EQ(FPSDisplay::FormatLabel(fps->deltaTime), "16.7 ms (60 fps)");
}

}  // namespace
}  // namespace game
