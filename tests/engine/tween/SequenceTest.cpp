/*
 * Tests timelines that place tweens, callbacks, gaps and other timelines on one clock. Most tests
 * build a timeline on the shared scene, step whole 1/60 s frames, and check values or the frame
 * numbers noted by callbacks. Time turns into frames by multiplying by 60, so an item at 0.1 s is
 * due in frame 6. Building has to be finished before the first update, since a playing timeline
 * refuses changes.
 */
#include <string>
#include <vector>

#include "TweenTestScene.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using SequenceTest = TweenScene;

TEST_F(SequenceTest, FlightTimelineRunsItsItemsAtTheirTimesAndCompletesAfterTheLatestEnd) {
  GameObject* visual = GameObject::Create("visual", &t);
  Transform& group = visual->transform();
  // Starts away from the origin so that the move to zero has a distance to cover.
  SetX(6);
  std::vector<std::string> calls;
  std::vector<float> scaleAtFrame(20, 0);
  auto* hooks = go->AddComponent<Hooks>();
  // LateUpdate comes after the tweens have advanced, so each entry is that frame's final scale.
  // The guard keeps the index inside the 20 entries, since the run lasts 30 frames.
  hooks->lateUpdate = [&] {
    if (Time::frameCount() < 20) scaleAtFrame[Time::frameCount()] = group.localScale().x;
  };

  // Grow and shrink meet at 0.1 s on the same property. The shrink has to take its start value
  // after the growth has written 1.1, or it would start from the wrong scale.
  Sequence flight =
      Tweens::Sequence(hooks)
          .SetTarget(&t)
          .Insert(0, Tweens::Scale(group, 1.1f, 0.1f).SetEase(Ease::OutQuad))
          .Insert(0, Tweens::LocalRotate(group, {0, 0, 12}, 0.1f))
          .Insert(0.1f, Tweens::Scale(group, 1, 0.2f).SetEase(Ease::InQuad))
          .Insert(0.1f, Tweens::LocalRotate(group, {0, 0, 0}, 0.2f).SetEase(Ease::InQuad))
          .InsertCallback(0.1f,
                          [&] { calls.push_back("wind at " + std::to_string(Time::frameCount())); })
          .Insert(0, Tweens::LocalMove(t, {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad))
          .OnComplete([&] {
            calls.push_back("landed at " + std::to_string(Time::frameCount()));
            EXPECT_EQ(group.localScale(), Vec3::One()) << "final values come first";
            EXPECT_EQ(group.localEulerAngles(), Vec3());
            EXPECT_EQ(t.localPosition(), Vec3());
          });
  EXPECT_FLOAT_EQ(flight.Duration(), 0.3f);
  Run(0.5);
  EXPECT_EQ(calls, (std::vector<std::string>{"wind at 6", "landed at 18"}));
  EXPECT_FLOAT_EQ(scaleAtFrame[6], 1.1f);
  // One frame into the 0.2 s shrink, progress is 1/12 and InQuad gives 1/144, so the scale is
  // about 1.0993.
  EXPECT_GT(scaleAtFrame[7], 1.099f) << "the shrink starts from the grown value";
  EXPECT_LT(scaleAtFrame[7], 1.1f);
}

TEST_F(SequenceTest, CallbackAtZeroRunsAtTheFirstUpdateNotAtCreation) {
  int calls = 0;
  Tweens::Sequence(go).InsertCallback(0, [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  app.Step();
  EXPECT_EQ(calls, 1);
}

// Uses its own app instead of the fixture's, because a single step has to last 0.3 s and cover the
// whole 0.2 s timeline.
TEST(SequenceLongFrameTest, OneLongFrameRunsEveryItemItPassesInTimeOrder) {
  HeadlessApp app(HeadlessApp::Options{.step = 0.3});
  Transform& t = GameObject::Create("tweened")->transform();
  std::vector<std::string> calls;
  auto note = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
  // Items are added out of order on purpose. They run by time, and those with equal times in the
  // order added: "a" before "b", and the move that ends at 0.15 s before the callback there, which
  // therefore reads x = 5.
  Tweens::Sequence(&t)
      .InsertCallback(0.2f, note("c"))
      .InsertCallback(0.05f, note("a"))
      .InsertCallback(0.05f, note("b"))
      .Insert(0.1f, Tweens::LocalMoveX(t, 5, 0.05f).OnComplete(note("moved")))
      .InsertCallback(0.15f,
                      [&] { calls.push_back("x = " + std::to_string(int(t.localPosition().x))); })
      .AppendCallback(note("end"))
      .OnComplete(note("complete"));
  app.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "moved", "x = 5", "c", "end", "complete"}));
}

TEST_F(SequenceTest, AppendPlacesAtTheCurrentEndAndLoopsOfATweenMultiplyItsLength) {
  std::int64_t marked = 0;
  std::int64_t completed = 0;
  Sequence timeline =
      Tweens::Sequence(go)
          .Append(Tweens::LocalMoveX(t, 1, 0.2f))
          .AppendInterval(0.3f)
          .AppendCallback([&] { marked = Time::frameCount(); })
          .Insert(0.1f, Tweens::Scale(t, 1.1f, 0.1f).SetDelay(0.2f).SetLoops(3, LoopType::Yoyo))
          .OnComplete([&] { completed = Time::frameCount(); });
  EXPECT_FLOAT_EQ(timeline.Duration(), 0.6f) << "0.1 + 0.2 delay + 3 × 0.1";
  Run(1);
  // The callback was appended at 0.2 + 0.3 = 0.5 s, which is frame 30. The tween inserted later
  // lengthens the timeline to 0.6 s but does not push the callback back.
  EXPECT_EQ(marked, 30);
  EXPECT_EQ(completed, 36);
  EXPECT_EQ(t.localScale().x, 1.1f) << "an odd yoyo ends at the end value";
}

TEST_F(SequenceTest, RestartingTimelineRewindsItsTweensEachLoop) {
  int starts = 0;
  int completed = 0;
  Tweens::Sequence(go)
      .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::Scale(t, 2, 0.5f).SetEase(Ease::Linear))
      .InsertCallback(0, [&] { ++starts; })
      .SetLoops(2)
      .OnComplete([&] { ++completed; });
  // A loop lasts 1 s, so this stops 0.25 s into the second one, halfway through the move. The
  // callback at 0 has fired again, and the scale has been undone although its turn has not come.
  Run(1.25);
  EXPECT_NEAR(x(), 0.5f, 1e-4f) << "a quarter into the second loop";
  EXPECT_EQ(t.localScale(), Vec3::One()) << "the scale, not yet reached, is back at its start";
  EXPECT_EQ(starts, 2);
  Run(0.75);
  EXPECT_EQ(x(), 1.0f);
  EXPECT_EQ(t.localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, YoyoTimelinePlaysBackwardsOnOddLoops) {
  int completed = 0;
  // The second move starts where the first ends, at x = 1. Going backwards it must use that
  // recorded start, so 0.75 s on the clock gives the middle of 1 and 3.
  Tweens::Sequence(go)
      .Append(Tweens::LocalMoveX(t, 1, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMoveX(t, 3, 0.5f).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completed; });
  Run(1.25);
  EXPECT_NEAR(x(), 2.0f, 1e-4f) << "0.75 s on the timeline's clock, going back";
  Run(0.5);
  // At 1.75 s the clock is back at 0.25 s, halfway through the first move.
  EXPECT_NEAR(x(), 0.5f, 1e-4f);
  Run(0.25);
  EXPECT_EQ(x(), 0.0f) << "an even yoyo ends where it began";
  EXPECT_EQ(completed, 1);
}

TEST_F(SequenceTest, EndlessTimelineRepeatsAndNeverCompletes) {
  int pulses = 0;
  bool completed = false;
  // One round lasts 0.2 + 4 × 0.2 = 1 s, so the callback fires at 0.2, 1.2, 2.2, 3.2 and 4.2 s
  // within the 5 s run.
  Sequence pulse = Tweens::Sequence(go)
                       .InsertCallback(0.2f, [&] { ++pulses; })
                       .Insert(0.2f, Tweens::Scale(t, 1.2f, 0.2f).SetLoops(4, LoopType::Yoyo))
                       .SetLoops(-1)
                       .OnComplete([&] { completed = true; });
  Run(5);
  EXPECT_EQ(pulses, 5) << "one per second";
  EXPECT_TRUE(pulse.IsActive());
  EXPECT_FALSE(completed);
}

TEST_F(SequenceTest, NestedTimelinePlaysInPlace) {
  std::int64_t fired = 0;
  Sequence inner = Tweens::Sequence(go).InsertCallback(0.1f, [&] { fired = Time::frameCount(); });
  // The inner timeline starts after the 0.2 s gap, so its callback is due at 0.2 + 0.1 = 0.3 s,
  // frame 18. Playing on its own it would have fired in frame 6.
  Tweens::Sequence(go).AppendInterval(0.2f).Append(inner);
  Run(0.5);
  EXPECT_EQ(fired, 18);
}

TEST_F(SequenceTest, TimelineCannotChangeOnceItPlays) {
  Sequence timeline = Tweens::Sequence(go).AppendInterval(0.5f);
  // One step is enough to start the timeline. The later Append only logs a warning and leaves the
  // length as it was.
  app.Step();
  ScopedLogCapture log;
  timeline.Append(Tweens::LocalMoveX(t, 1, 1));
  EXPECT_TRUE(log.Contains("already started", LogLevel::Warning));
  EXPECT_FLOAT_EQ(timeline.Duration(), 0.5f);
}

}  // namespace
}  // namespace engine
