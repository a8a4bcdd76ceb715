/*
 * Tests single tweens: timing, start and end values, loops, rotation, punches and clocks. Each
 * test starts tweens on the shared scene's object, runs a span of time and reads the property
 * back. Values on the way are compared with a tolerance, while final values are mostly compared
 * exactly, because a tween has to land on its end without rounding error. The last test fixes the
 * order between tweens and coroutines within a frame.
 */
#include <cmath>
#include <string>
#include <vector>

#include "TweenTestScene.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using TweenTest = TweenScene;

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheEndIsExactAndCompletesOnce) {
  int completed = 0;
  std::int64_t completedFrame = 0;
  Tween tween = Tweens::LocalMoveX(t, 10, 1).OnComplete([&] {
    ++completed;
    completedFrame = Time::frameCount();
  });
  Run(0.5);
  // OutQuad at half time gives 1 - 0.5² = 0.75, so 7.5 of 10.
  EXPECT_NEAR(x(), 7.5f, 1e-4f);
  Run(0.5);
  EXPECT_EQ(x(), 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(completedFrame, 60) << "1 s is exactly 60 frames";
  EXPECT_FALSE(tween.IsActive());
  Run(1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndAndCompletesInTheFrameItWasMade) {
  auto* hooks = go->AddComponent<Hooks>();
  bool completed = false;
  std::vector<float> seenInLateUpdate;
  hooks->update = [&] {
    // The guard makes the tween once, in the first frame. It is created during Update, and the
    // tweens advance before LateUpdate, so the same frame can already show the result.
    if (Time::frameCount() == 1) Tweens::LocalMoveY(t, -5, 0).OnComplete([&] { completed = true; });
  };
  // 99 marks a frame in which the tween had not completed yet.
  hooks->lateUpdate = [&] { seenInLateUpdate.push_back(completed ? t.localPosition().y : 99); };
  app.Step();
  EXPECT_EQ(seenInLateUpdate, std::vector<float>{-5});
}

TEST_F(TweenTest, StartValueIsReadAtTheFirstUpdateAfterTheDelay) {
  Tweens::LocalMoveX(t, 10, 0.5f).SetDelay(0.5f);
  Run(0.25);
  EXPECT_EQ(x(), 0.0f) << "nothing moves during the delay";
  // Moved during the delay, so a start value taken at creation would give the wrong path. After
  // 0.75 s the tween is halfway, and OutQuad puts it at 4 + 6 × 0.75 = 8.5.
  SetX(4);
  Run(0.25 + 0.25);
  EXPECT_NEAR(x(), 4 + 6 * 0.75f, 1e-4f) << "starts from where the value was after the delay";
}

TEST_F(TweenTest, RelativeEndIsComputedOnceFromTheStart) {
  SetX(2);
  Tweens::LocalMoveX(t, 3, 1).SetRelative().SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(x(), 3.5f, 1e-4f);
  // The end was fixed at 2 + 3 = 5 when the tween started. An outside write is simply overwritten
  // and does not shift the end to 103.
  SetX(100);
  Run(0.5);
  EXPECT_EQ(x(), 5.0f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  struct Case {
    LoopType type;
    int loops;
    Ease ease;
    float at1_25s;  // a quarter into the second loop
    float atEnd;
  };
  // On the way back a yoyo runs its curve in reverse: OutQuad at 0.75 is 0.9375, where a freshly
  // eased return would give 0.5625. Incremental starts each loop at the previous end, so its
  // second loop goes from 1 to 2.
  const Case cases[] = {
      {LoopType::Restart, 3, Ease::Linear, 0.25f, 1},
      {LoopType::Yoyo, 2, Ease::Linear, 0.75f, 0},
      {LoopType::Yoyo, 3, Ease::Linear, 0.75f, 1},
      {LoopType::Yoyo, 2, Ease::OutQuad, 0.9375f, 0},  // the same curve played backwards
      {LoopType::Incremental, 3, Ease::Linear, 1.25f, 3},
  };
  for (const Case& c : cases) {
    // The previous case left x at its own end value, and the next tween reads its start from
    // there.
    SetX(0);
    int completed = 0;
    Tweens::LocalMoveX(t, 1, 1).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] {
      ++completed;
    });
    Run(1.25);
    EXPECT_NEAR(x(), c.at1_25s, 1e-4f) << static_cast<int>(c.type) << " × " << c.loops;
    Run(c.loops - 1.25);
    EXPECT_EQ(x(), c.atEnd) << static_cast<int>(c.type) << " × " << c.loops;
    EXPECT_EQ(completed, 1) << "after the last loop, once";
  }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  int completed = 0;
  Tween tween =
      Tweens::Scale(t, 1.1f, 0.3f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Run(10);
  EXPECT_TRUE(tween.IsActive());
  // Completing an endless tween kills it without calling OnComplete.
  tween.Complete();
  EXPECT_FALSE(tween.IsActive()) << "an endless tween has no end to jump to: it is killed";
  Run(1);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AbsoluteRotationTurnsTheShortWayAndRelativeRotationTheWholeAngle) {
  t.SetLocalEulerAngles({0, 0, 350});
  // The target is reached by turning 20° forwards, from 350 to 370. The angle is not wrapped on
  // the way, which is why the end is reduced with fmod before it is compared.
  Tweens::LocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(t.localEulerAngles().z, 360, 1e-3f) << "through 0°, not back through 180°";
  Run(0.5);
  EXPECT_NEAR(std::fmod(t.localEulerAngles().z, 360.0f), 10, 1e-3f);

  t.SetLocalEulerAngles({0, 0, 0});
  // A relative turn may exceed a full circle, and 450 must not be shortened to 90.
  Tweens::RotateBy(t, {0, 0, 450}, 1).SetEase(Ease::Linear);
  Run(0.5);
  EXPECT_NEAR(t.localEulerAngles().z, 225, 1e-3f);
  Run(0.5);
  EXPECT_EQ(t.localEulerAngles().z, 450.0f);

  t.SetLocalEulerAngles({0, 0, 0});
  Tween spin =
      Tweens::RotateBy(t, {0, 0, -90}, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  // Two and a half loops of -90° add up to -225°.
  Run(2.5);
  EXPECT_NEAR(t.localEulerAngles().z, -225, 1e-3f) << "each loop continues from the last";
  spin.Kill();
}

TEST_F(TweenTest, PunchShakesAboutTheStartAndEndsExactlyThere) {
  t.SetLocalScale({1, 1, 1});
  Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetEase(Ease::Linear);
  // The first segment lasts a third of the 0.2 s, which is exactly four frames, so the peak 1 +
  // 0.3 falls on a frame.
  Run(0.2 / 3);  // the first of two segments: out to the full punch
  EXPECT_NEAR(t.localScale().x, 1.3f, 1e-4f);
  Run(0.2 - 0.2 / 3);
  EXPECT_EQ(t.localScale(), Vec3::One());

  // The coin display's punch: InOutBack, played three times.
  int completed = 0;
  Tweens::PunchScale(t, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2)
      .SetEase(Ease::InOutBack)
      .SetRelative(false)  // punches are relative whatever this says
      .SetLoops(3)
      .OnComplete([&] { ++completed; });
  // Halfway through the second of three 0.2 s plays, so the scale is still away from its start.
  Run(0.3);
  EXPECT_NE(t.localScale(), Vec3::One());
  Run(0.3);
  EXPECT_EQ(t.localScale(), Vec3::One());
  EXPECT_EQ(completed, 1);

  t.SetLocalEulerAngles({0, 0, 5});
  Tweens::PunchRotation(t, {0, 0, 20}, 2, 10, 3).SetEase(Ease::InQuart);
  Run(2);
  // The shake is added to the start angle, so it ends back at 5 and not at 0.
  EXPECT_EQ(t.localEulerAngles(), Vec3(0, 0, 5));
}

TEST_F(TweenTest, GameTimeTweensFollowTheTimeScaleAndRealTimeTweensDoNot) {
  GameObject* other = GameObject::Create("real");
  Time::SetTimeScale(0.5f);
  Tweens::LocalMoveX(t, 1, 1).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on real time, so it finishes its full second while the other
  // has covered half of its own.
  Tweens::LocalMoveX(other->transform(), 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  Run(1);
  EXPECT_NEAR(x(), 0.5f, 1e-4f);
  EXPECT_EQ(other->transform().localPosition().x, 1.0f);
  Time::SetTimeScale(0);
  Run(1);
  EXPECT_NEAR(x(), 0.5f, 1e-4f) << "game time stands still at time scale 0";
}

TEST_F(TweenTest, TweenOnAnInactiveObjectKeepsRunning) {
  bool completed = false;
  Tweens::LocalMoveX(t, 1, 0.5f).OnComplete([&] { completed = true; });
  // Deactivating the object does not pause its tweens; the move still ends and completes on time.
  go->SetActive(false);
  Run(0.5);
  EXPECT_EQ(x(), 1.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, TweensAdvanceBeforeSequencesResumeInTheSameFrame) {
  auto* hooks = go->AddComponent<Hooks>();
  std::vector<std::string> order;
  hooks->update = [&] {
    if (Time::frameCount() != 1) return;
    // The tween and the wait both start in frame 1 and last 0.3 s, which is 18 frames, so both are
    // due in frame 19. Only the order within the frame separates them: a coroutine that waits as
    // long as a tween finds it already landed.
    Tweens::LocalMoveX(t, 1, 0.3f).OnComplete([&] {
      order.push_back("landed at " + std::to_string(Time::frameCount()));
    });
    hooks->StartCoroutine(hooks->WaitThen(
        0.3f, [&] { order.push_back("check at " + std::to_string(Time::frameCount())); }));
  };
  Run(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"landed at 19", "check at 19"}));
}

}  // namespace
}  // namespace engine
