// A headless run that never reads its image draws nothing: renderers are not visited, no call
// reaches the device, and a read that should not happen fails loudly instead of returning an
// image that was never drawn. The overlay's OnGUI still runs (it handles input as well).

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/render/GUI.h"
#include "engine/render/PixelScene.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

struct Overlay : Component {
  int calls = 0;
  void OnGUI() override {
    ++calls;
    GUI::Label({2, 2, 40, 20}, "label");
  }
};

TEST(DiscardedFrames, NothingIsVisitedOrDrawnAndReadsFail) {
  for (bool neverRead : {false, true}) {
    SCOPED_TRACE(neverRead ? "never read" : "read");
    HeadlessApp app({.redrawOnlyChanges = true, .drawOnlyWhenRead = true, .neverRead = neverRead});
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    GameObject::Create("sprite")->AddComponent<SpriteRenderer>()->sprite =
        test::SolidSprite(Color::White(), 4, 4);
    auto* overlay = GameObject::Create("overlay")->AddComponent<Overlay>();
    app.Step(3);
    EXPECT_EQ(overlay->calls, 3);
    EXPECT_EQ(RenderSystem::Require().lastFrame().renderers, neverRead ? 0 : 1);
    if (neverRead) {
      EXPECT_THROW(app.device().ReadPixels(), std::logic_error);
      EXPECT_THROW(app.device().ReadPixel(0, 0), std::logic_error);
      RenderDevice::RedrawCounts counts = app.device().redrawCounts();
      EXPECT_EQ(counts.whole + counts.partial + counts.unchanged + counts.unread, 0);
    } else {
      EXPECT_NO_THROW(app.device().ReadPixel(0, 0));
    }
  }
}

}  // namespace
}  // namespace engine
