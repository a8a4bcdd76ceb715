// Headless frames are deterministic: the same scene gives the same PNG bytes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/Emoji.h"
#include "engine/render/GUI.h"
#include "engine/render/PixelScene.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/TempFile.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// Shoot builds a complete scene in its own HeadlessApp, steps it two frames, saves the picture to
// a temporary file and returns that file's bytes. The first test calls it twice under different
// file names and compares the results. The scene mixes turned, half-transparent sprites on two
// sorting layers with world text and this overlay label, so several drawing paths feed the
// compared bytes.
class Label : public Component {
 protected:
  void OnGUI() override { GUI::Label({10, 10, 300, 40}, "Overlay label"); }
};

std::string Shoot(const std::string& name) {
  HeadlessApp app;
  SortingLayer::SetLayers({"Default", "Hover"});
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>()->orthographicSize = 8;
  for (int i = 0; i < 40; ++i) {
    GameObject* tile = GameObject::Create("tile");
    // Each tile has its own depth, from 800 down to 761, so no two tie; tile 8 lands at (-0.6,
    // -2.8, 792).
    tile->transform().SetPosition({-3.0f + (i % 6) * 1.2f, -4.0f + (i / 6) * 1.2f, 800.0f - i});
    tile->transform().SetLocalEulerAngles({0, 0, i * 7.0f});
    auto* r = tile->AddComponent<SpriteRenderer>();
    r->sprite = Emoji::LoadSprite("\xF0\x9F\x8D\x87");  // grapes
    r->color = {1, 1, 1, 0.5f + (i % 2) * 0.5f};
    r->sortingLayerName = i % 3 ? "Default" : "Hover";
  }
  GameObject* title = GameObject::Create("title");
  title->transform().SetPosition({0, 6, 0});
  title->AddComponent<TextMesh>()->text = "Orchard";
  GameObject::Create("overlay")->AddComponent<Label>();
  app.Step(2);
  std::filesystem::path path = ProcessTempPath(name);
  app.Screenshot(path.string());
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Screenshot, TwoRunsGiveIdenticalBytes) {
  std::string first = Shoot("shot_a.png");
  std::string second = Shoot("shot_b.png");
  // Guards the comparison below, since two empty reads would also be equal.
  ASSERT_GT(first.size(), 1000u);
  // A PNG's signature has these letters after its first byte.
  EXPECT_EQ(first.substr(1, 3), "PNG");
  // A plain boolean check keeps binary data out of the failure message.
  EXPECT_TRUE(first == second) << "the two PNG files differ";
}

TEST(Screenshot, AnUnwritablePathIsNamedInTheError) {
  HeadlessApp app;
  app.Step();
  try {
    app.Screenshot("/nonexistent-dir/shot.png");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent-dir/shot.png"), std::string::npos);
  }
}

}  // namespace
}  // namespace engine
