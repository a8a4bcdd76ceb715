/*
 * Checks how a view moves between its visibility states when it is shown, hidden, interrupted or
 * switched off from outside. ShowView and HideView start timed sequences that fire a start and a
 * completed event, and a finished hide also deactivates the object. The fixture's view shows with
 * a 0.1 second delay and a 0.3 second animation, hides in 0.2 seconds, and has its event times
 * recorded. The option tests build their own views, without presets or with a hand-made one.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/ui/KitTestScene.h"

namespace game::testing {
namespace {

using engine::UIAnimationKind;
using State = VelaUIView::VisibilityState;

class VelaUIViewTest : public ::testing::Test {
 protected:
  VelaUIViewTest() {
    view = scene.MakeView("popup", ScalePreset(UIAnimationKind::Show, 0.1f, 0.3f),
                          ScalePreset(UIAnimationKind::Hide, 0, 0.2f));
    Record(view->ShowBehavior, showStart, showDone);
    Record(view->HideBehavior, hideStart, hideDone);
    scene.app.Step();
  }
  // Appends the clock time of every start and completed event to the given vectors. The callbacks
  // hold references to them, so the vectors must still exist whenever an event fires.
  void Record(VelaUIViewBehavior& half, std::vector<double>& start, std::vector<double>& done) {
    half.onCallback_Start.Add([&start] { start.push_back(KitTestScene::Now()); });
    half.onCallback_Completed.Add([&done] { done.push_back(KitTestScene::Now()); });
  }
  KitTestScene scene;
  VelaUIView* view;
  std::vector<double> showStart, showDone, hideStart, hideDone;
};

TEST_F(VelaUIViewTest, ShowAndHideReportOnRealTimeWhenTheGameIsFrozen) {
  engine::Time::SetTimeScale(0);
  double shownAt = KitTestScene::Now();
  view->ShowView();
  EXPECT_EQ(view->Visibility(), State::Showing);
  scene.app.StepSeconds(0.7);
  ASSERT_EQ(showStart.size(), 1u);
  ASSERT_EQ(showDone.size(), 1u);
  // The start event waits out the 0.1 second delay instead of firing with the call.
  EXPECT_GT(showStart[0] - shownAt, 0.1);
  double total = 0.1 + 0.3;  // start delay and duration
  EXPECT_GT(showDone[0] - shownAt, total + 0.1);  // at least 0.1 s after the animation
  // Completion is due after 0.1 + 0.3 + 0.1 = 0.5 seconds; three steps of slack cover waits that
  // end on frame boundaries.
  EXPECT_LT(showDone[0] - shownAt, total + 0.1 + 3 * scene.app.step());
  EXPECT_EQ(view->Visibility(), State::Visible);
  EXPECT_NEAR(view->transform().localScale().x, 1, 1e-5);

  double hiddenAt = KitTestScene::Now();
  view->HideView();
  scene.app.StepSeconds(0.4);
  engine::Time::SetTimeScale(1);
  ASSERT_EQ(hideDone.size(), 1u);
  EXPECT_GT(hideDone[0] - hiddenAt, 0.2);  // right after the animation
  EXPECT_LT(hideDone[0] - hiddenAt, 0.2 + 3 * scene.app.step());
  EXPECT_EQ(view->Visibility(), State::NotVisible);
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST_F(VelaUIViewTest, ShowingAgainWhileShowingOnlyReactivates) {
  view->ShowView();
  // Still inside the 0.5 second show, so the next call finds the view showing and neither restarts
  // it nor repeats its events.
  scene.app.StepSeconds(0.2);
  view->ShowView();
  scene.app.StepSeconds(0.6);
  EXPECT_EQ(showStart.size(), 1u);
  EXPECT_EQ(showDone.size(), 1u);
  view->ShowView();  // visible: plays again, both events again
  scene.app.StepSeconds(0.6);
  EXPECT_EQ(showStart.size(), 2u);
  EXPECT_EQ(showDone.size(), 2u);
}

TEST_F(VelaUIViewTest, DeactivationFromOutsideStopsTheSequenceWhereItStands) {
  view->ShowView();
  scene.app.Step();
  view->gameObject().SetActive(false);
  // Longer than the whole show, so a sequence that had survived the deactivation would have
  // completed by now.
  scene.app.StepSeconds(0.6);
  EXPECT_EQ(showDone.size(), 0u);
  EXPECT_EQ(view->Visibility(), State::Showing);
  view->ShowView();  // refused: it still reads as showing, so only the activation happens
  scene.app.StepSeconds(0.6);
  EXPECT_TRUE(view->gameObject().activeSelf());
  EXPECT_EQ(showDone.size(), 0u);
}

TEST_F(VelaUIViewTest, AHideDuringAShowStillDeactivatesWhenItsTimeIsUp) {
  view->ShowView();
  scene.app.Step();
  view->HideView();
  scene.app.Step();
  view->ShowView();  // stops the hide tweens, but the hide sequence keeps counting
  // The hide needs 0.2 seconds from its own call, so it runs out here and switches the object off
  // in spite of the later show.
  scene.app.StepSeconds(0.3);
  EXPECT_EQ(hideDone.size(), 1u);
  EXPECT_FALSE(view->gameObject().activeSelf());
}

TEST(VelaUIViewOptionsTest, WithoutBehavioursViewsSimplySwitch) {
  KitTestScene scene;
  VelaUIView* view = scene.MakeView("plain", nullptr, nullptr);
  int events = 0;
  view->HideBehavior.onCallback_Completed.Add([&] { ++events; });
  scene.app.Step();
  view->HideView();
  // Checked without a step: with no hide animation the object goes inactive within the call.
  EXPECT_FALSE(view->gameObject().activeSelf());
  EXPECT_EQ(view->Visibility(), State::Visible);  // the state is not touched
  view->ShowView();
  EXPECT_TRUE(view->gameObject().activeSelf());
  scene.app.StepSeconds(0.5);
  EXPECT_EQ(events, 0);
}

TEST(VelaUIViewOptionsTest, AMissingPresetIsReportedAndAnimatesNothing) {
  KitTestScene scene;
  VelaUIView* view = scene.MakeView("broken", nullptr, nullptr);
  // Turns the show half on with no preset behind it, so ShowView logs an error and the view does
  // not enter the showing state.
  view->UseShowBehavior = true;
  scene.app.Step();
  engine::ScopedLogCapture log;
  view->ShowView();
  EXPECT_TRUE(log.Contains("no animation preset", engine::LogLevel::Error));
  EXPECT_EQ(view->Visibility(), State::Visible);
}

TEST(VelaUIViewOptionsTest, FadesThroughTheElementsCanvasGroup) {
  KitTestScene scene;
  auto preset = std::make_shared<engine::UIAnimationData>();
  preset->animation.kind = UIAnimationKind::Show;
  preset->animation.fade = {.enabled = true, .duration = 0.2f, .ease = engine::Ease::Linear, .from = 0, .to = 1};
  // Positions are offsets from the view's start position: -100 begins 100 units below it and 0
  // ends on it.
  preset->animation.move = {.enabled = true, .duration = 0.2f, .from = {0, -100, 0}, .to = {0, 0, 0}};
  VelaUIView* view = scene.MakeView("fading", preset, nullptr);
  scene.app.Step();
  view->ShowView();
  auto* group = view->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Read before any step: ShowView applies the "from" values itself, so the first frame already
  // starts from them.
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_NEAR(view->currentPosition().y, view->startPosition.y - 100, 1e-4);
  // Outlasts both 0.2 second tweens, so the end values are due.
  scene.app.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_NEAR(view->currentPosition().y, view->startPosition.y, 1e-4);
}

}  // namespace
}  // namespace game::testing
