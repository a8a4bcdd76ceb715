#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/ui/kit/WiredElements.h"
#include "tests/ui/KitTestScene.h"

namespace game::testing {
namespace {

using engine::UIAnimationKind;
using State = VelaUIView::VisibilityState;

// Every element a screen brings in is shown, whether or not it has a view; a view plays its
// show half from the start; an unwired field is passed over.
TEST(WiredElementsTest, ShowingAfreshActivatesEveryWiredElementAndPlaysItsView) {
  KitTestScene scene;
  VelaUIView* view = scene.MakeView("view", ScalePreset(UIAnimationKind::Show, 0, 0.3f), nullptr);
  engine::GameObject& plain = scene.AddImage("plain", {0, 0, 50, 50})->gameObject();
  scene.app.Step();
  const engine::Ref<VelaUIView> unwired;

  Deactivate({ObjectOf(view), &plain, ObjectOf(unwired)});
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_FALSE(plain.activeSelf());

  ShowElementAfresh(engine::Ref<VelaUIView>(view));
  ShowElementAfresh(&plain);
  ShowElementAfresh(unwired);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(view->Visibility(), State::Showing);
  EXPECT_TRUE(plain.activeSelf());
  EXPECT_EQ(ObjectOf(unwired), nullptr);
}

}  // namespace
}  // namespace game::testing
