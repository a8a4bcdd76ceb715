/*
 * Checks what a click on a kit button does: animation and sound start at once, and completion
 * follows when the animation's real time is up. In between two locks hold, one on the button
 * itself and one shared with other buttons through the static isClickAvaiable. The fixture's two
 * buttons have 0.25 second punches and feed the same counters, so a test that clicks both reads
 * their sum. The static outlives a scene, so a test that closes it by hand opens it again. The
 * last test covers a separate component that scales an object in and out.
 */
#include <gtest/gtest.h>

#include "game/ui/kit/ScaleTransision.h"
#include "tests/ui/KitTestScene.h"

namespace game::testing {
namespace {

using engine::UIAnimationKind;
using Type = VelaUIButtonBehavior::AnimationType;

class VelaUIButtonTest : public ::testing::Test {
 protected:
  VelaUIButtonTest() {
    a = scene.MakeButton("btnA", {0, 0, 100, 100}, ScalePreset(UIAnimationKind::Punch, 0, 0.25f));
    b = scene.MakeButton("btnB", {200, 0, 100, 100}, ScalePreset(UIAnimationKind::Punch, 0, 0.25f));
    for (VelaUIButton* button : {a, b}) {
      button->OnPointerClickCallBack_Start.Add([this] { ++starts; });
      button->OnPointerClickCallBack_Completed.Add([this] {
        ++completions;
        completedAt = KitTestScene::Now();
      });
    }
    scene.app.Step();
  }
  KitTestScene scene;
  VelaUIButton* a;
  VelaUIButton* b;
  int starts = 0, completions = 0;
  double completedAt = 0;
};

TEST_F(VelaUIButtonTest, AClickPlaysAtOnceAndCompletesAfterTheAnimationInRealTime) {
  engine::Time::SetTimeScale(0);
  double clickedAt = KitTestScene::Now();
  scene.Tap({50, 50});
  clickedAt += scene.app.step();  // the click arrives in the release frame
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(scene.sounds->clicks, 1);
  EXPECT_EQ(completions, 0);
  scene.app.Step();
  EXPECT_NE(a->transform().localScale(), engine::Vec3::One());  // punching, whatever the time scale
  scene.app.StepSeconds(0.3);
  // Restored ahead of the ASSERT, which returns from the test on failure and would skip the reset.
  engine::Time::SetTimeScale(1);
  ASSERT_EQ(completions, 1);
  EXPECT_GE(completedAt - clickedAt, 0.25 - 1e-6);
  // Time moves in whole frames, so completion may come up to two steps after the 0.25 seconds.
  EXPECT_LT(completedAt - clickedAt, 0.25 + 2 * scene.app.step());
  EXPECT_EQ(a->transform().localScale(), engine::Vec3::One());  // a punch ends where it began
}

TEST_F(VelaUIButtonTest, LocksItselfAndEveryOtherButtonForTheAnimation) {
  a->OnPointerClick();
  EXPECT_FALSE(a->Interactable());
  EXPECT_FALSE(SettingVelaUIButton::isClickAvaiable);
  // The button is still locked and the other one is held by the shared gate, so neither of these
  // clicks counts.
  a->OnPointerClick();
  b->OnPointerClick();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(scene.sounds->clicks, 1);  // ignored clicks make no sound
  // Just past the 0.25 second punch, by when both locks must be open.
  scene.app.StepSeconds(0.26);
  EXPECT_TRUE(a->Interactable());
  EXPECT_TRUE(SettingVelaUIButton::isClickAvaiable);
  b->OnPointerClick();
  EXPECT_EQ(starts, 2);
}

TEST_F(VelaUIButtonTest, IgnoredClicksProduceNothing) {
  b->SetInteractable(false);
  b->OnPointerClick();
  a->UseOnPointerClick = false;
  a->OnPointerClick();
  // Twice the punch length, so a late completion from either button would show up.
  scene.app.StepSeconds(0.5);
  // The counts cannot be negative, so a zero sum means that all three are zero.
  EXPECT_EQ(starts + completions + scene.sounds->clicks, 0);
  EXPECT_EQ(b->transform().localScale(), engine::Vec3::One());
  EXPECT_TRUE(SettingVelaUIButton::isClickAvaiable);
}

TEST_F(VelaUIButtonTest, AllowingMultipleClicksAndNotBlockingLeaveTheLocksOpen) {
  a->AllowMultipleClicks = true;
  a->BlockAllButtonClicks = false;
  // Two starts come from this button, whose own lock is off, and one from the other, which the
  // shared gate does not hold back: 3 in all.
  a->OnPointerClick();
  a->OnPointerClick();
  b->OnPointerClick();
  EXPECT_EQ(starts, 3);
}

TEST_F(VelaUIButtonTest, AnAnimatorButtonLocksAndCompletesOnTheNextFrameOnly) {
  VelaUIButton* c = scene.MakeButton("btnC", {0, 300, 100, 100}, nullptr, Type::Animator);
  c->OnPointerClickCallBack_Completed.Add([this] { ++completions; });
  scene.app.Step();
  // There is no animation time to wait for, yet the locks still close and completion is put off to
  // the next step.
  EXPECT_FLOAT_EQ(c->OnPointerClick_VelaUIButtonBehavior.GetTotalDuration(), 0);
  c->OnPointerClick();
  EXPECT_EQ(completions, 0);  // not within the click
  EXPECT_FALSE(c->Interactable());
  EXPECT_FALSE(SettingVelaUIButton::isClickAvaiable);
  scene.app.Step();
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(c->Interactable());
  EXPECT_TRUE(SettingVelaUIButton::isClickAvaiable);
}

TEST_F(VelaUIButtonTest, TheGateReopensWhenTheButtonThatClosedItIsGone) {
  a->OnPointerClick();
  engine::Destroy(&a->gameObject());
  // With one button destroyed and the other inactive, neither is left to reopen the gate, so the
  // wait has to run outside them.
  b->gameObject().SetActive(false);
  scene.app.Step();
  EXPECT_FALSE(SettingVelaUIButton::isClickAvaiable);
  scene.app.StepSeconds(0.26);
  EXPECT_TRUE(SettingVelaUIButton::isClickAvaiable);
  EXPECT_EQ(completions, 0);  // the completion belonged to the destroyed button
}


TEST_F(VelaUIButtonTest, DisablingTheButtonDuringItsLockoutLeavesItInteractable) {
  a->OnPointerClick();
  scene.app.Step();
  a->gameObject().SetActive(false);
  // Read without another step: the deactivation itself releases the button and resets its scale.
  EXPECT_TRUE(a->Interactable());
  EXPECT_EQ(a->transform().localScale(), engine::Vec3::One());  // back to its start values
  a->gameObject().SetActive(true);
  // Outlasts the old lockout, showing that enabling the button again does not bring the lock back.
  scene.app.StepSeconds(0.3);
  EXPECT_TRUE(a->Interactable());
}

TEST_F(VelaUIButtonTest, PointerDownAndUpAreReportedWithoutFilters) {
  int downs = 0, ups = 0;
  a->UseOnPointerDown = a->UseOnPointerUp = true;
  a->OnPointerDownCallBack.Add([&] { ++downs; });
  a->OnPointerUpCallBack.Add([&] { ++ups; });
  // Both locks are shut by hand: the press and the release still report, while the click is
  // dropped.
  SettingVelaUIButton::isClickAvaiable = false;
  a->SetInteractable(false);
  scene.Tap({50, 50});
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(starts, 0);
  SettingVelaUIButton::isClickAvaiable = true;
}

TEST_F(VelaUIButtonTest, AStateButtonMovesToItsStateAndCanBeReset) {
  VelaUIButton* c = scene.MakeButton("btnC", {0, 300, 100, 100}, ScalePreset(UIAnimationKind::State, 0, 0.1f),
                                     Type::State);
  scene.app.Step();
  auto& behaviour = c->OnPointerClick_VelaUIButtonBehavior;
  // With this flag the button goes to its state in 0.1 seconds and then returns, so completion is
  // not yet due at 0.1 seconds but has come by 0.22.
  behaviour.isType_State_Reset = true;
  int done = 0;
  engine::Event<> onStart, onComplete;
  onComplete.Add([&] { ++done; });
  behaviour.PlayAnimation(*c, onStart, onComplete);
  scene.app.StepSeconds(0.1);
  EXPECT_NEAR(c->transform().localScale().x, 1, 1e-4);  // state target: the preset's "to"
  EXPECT_EQ(done, 0);
  scene.app.StepSeconds(0.12);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(c->transform().localScale(), engine::Vec3::One());
}

TEST(ClickGateTest, ReopensWhenTheEngineShutsDownDuringTheWait) {
  {
    KitTestScene scene;
    VelaUIButton* c = scene.MakeButton("btnC", {0, 0, 100, 100}, ScalePreset(UIAnimationKind::Punch, 0, 5));
    scene.app.Step();
    c->OnPointerClick();
    // The 5 second wait is still running when the block ends and destroys the scene, so the
    // shutdown has to open the gate.
    EXPECT_FALSE(SettingVelaUIButton::isClickAvaiable);
  }
  EXPECT_TRUE(SettingVelaUIButton::isClickAvaiable);
}

TEST(ScaleTransisionTest, ScalesInOnEnableAndOutBeforeDeactivating) {
  UITestScene scene;
  scene.app.Step();
  engine::GameObject* go = scene.Create("badge");
  auto* transition = go->AddComponent<ScaleTransision>();
  // The scale grows by 5 per second and needs 0.2 seconds from 0 to 1. After 0.15 more seconds it
  // has gained another 0.75 and is still below 1; a further 0.1 takes it to exactly 1.
  EXPECT_NEAR(go->transform().localScale().x, scene.app.step() * 5, 1e-5);  // first step in OnEnable
  scene.app.StepSeconds(0.15);
  EXPECT_LT(go->transform().localScale().x, 1);
  scene.app.StepSeconds(0.1);
  EXPECT_EQ(go->transform().localScale(), engine::Vec3::One());
  transition->Disable();
  scene.app.StepSeconds(0.25);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(go->transform().localScale(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace game::testing
