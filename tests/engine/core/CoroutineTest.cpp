/*
 * Steps a headless app frame by frame to pin when coroutines start, resume and stop.
 * StartCoroutine runs a body up to its first wait, and app.Step then carries it on. Most sequences
 * belong to Host and append to its marks, so a test reads progress from the number of marks or
 * from the values in them. Other tests define a local component when they need their own condition
 * or handle.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Host : Component {
  std::vector<std::int64_t> marks;
  // The difference between the two marks is the length of the wait in frames.
  Coroutine WaitThenMark(float seconds) {
    marks.push_back(Time::frameCount());
    co_await WaitForSeconds(seconds);
    marks.push_back(Time::frameCount());
  }
  Coroutine RealWaitThenMark(float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    marks.push_back(Time::frameCount());
  }
  Coroutine Child() {
    marks.push_back(1);
    co_await NextFrame();
    marks.push_back(2);
  }
  Coroutine Parent() {
    co_await Child();
    marks.push_back(3);
  }
  Coroutine Throws() {
    co_await NextFrame();
    throw std::runtime_error("sequence failed");
  }
};

class CoroutineTest : public ::testing::Test {
 protected:
  HeadlessApp app;
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(CoroutineTest, FirstStepRunsAtOnceAndWaitsLastExactFrameCounts) {
  struct Case {
    float seconds;
    std::int64_t frames;
  };
  // The counts correspond to 60 frames per second: 0.3 s gives 18 and 1 s gives 60. A wait of
  // zero, or one shorter than a frame such as 0.01 s, still takes one frame.
  for (Case c : {Case{0.0f, 1}, Case{0.3f, 18}, Case{1.0f, 60}, Case{0.01f, 1}}) {
    host->marks.clear();
    host->StartCoroutine(host->WaitThenMark(c.seconds));
    ASSERT_EQ(host->marks.size(), 1u) << "the first step runs inside StartCoroutine";
    std::int64_t start = host->marks[0];
    // The two spare frames let a wait that ends slightly late show up as a wrong count instead of
    // a missing mark.
    app.Step(static_cast<int>(c.frames) + 2);
    ASSERT_EQ(host->marks.size(), 2u) << c.seconds;
    EXPECT_EQ(host->marks[1] - start, c.frames) << c.seconds << " s";
  }
}

TEST_F(CoroutineTest, GameWaitsFollowTimeScaleAndRealWaitsDoNot) {
  Time::SetTimeScale(0);
  host->StartCoroutine(host->WaitThenMark(0.1f));
  host->StartCoroutine(host->RealWaitThenMark(0.1f));
  // Ten frames cover the 6 that 0.1 s of real time needs. The two marks are the first step of the
  // game-time sequence and the end of the real-time one.
  app.Step(10);
  EXPECT_EQ(host->marks.size(), 2u) << "only the real-time wait is over";
  Time::SetTimeScale(1);
  // The game-time wait made no progress at scale 0, so it needs its full 6 frames now.
  app.Step(6);
  EXPECT_EQ(host->marks.size(), 3u);
}

TEST_F(CoroutineTest, NestedSequencesContinueTheParent) {
  host->StartCoroutine(host->Parent());
  EXPECT_EQ(host->marks, (std::vector<std::int64_t>{1}));
  // In one step the child resumes, pushes 2 and finishes, and the parent goes on in the same frame
  // to push 3.
  app.Step();
  EXPECT_EQ(host->marks, (std::vector<std::int64_t>{1, 2, 3}));
}

TEST_F(CoroutineTest, DeactivationStopsForGoodAndStaleHandlesAreIgnored) {
  CoroutineHandle h = host->StartCoroutine(host->WaitThenMark(0.1f));
  EXPECT_TRUE(h.IsRunning());
  host->gameObject().SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  host->gameObject().SetActive(true);
  // 20 frames go well past the 0.1 s wait, so a sequence that had merely been paused would have
  // left its second mark.
  app.Step(20);
  EXPECT_EQ(host->marks.size(), 1u) << "a stopped sequence never resumes";
  host->StopCoroutine(h);  // no-op
  host->StopCoroutine(CoroutineHandle{});
}

TEST_F(CoroutineTest, StartingOnAnInactiveObjectWarnsAndDoesNothing) {
  ScopedLogCapture log;
  host->gameObject().SetActive(false);
  // Not even the first step runs here, otherwise marks would hold one entry.
  CoroutineHandle h = host->StartCoroutine(host->WaitThenMark(0));
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(host->marks.empty());
  EXPECT_TRUE(log.Contains("inactive", LogLevel::Warning));
}

TEST_F(CoroutineTest, StopFromInsideItsOwnSequenceIsSafe) {
  struct SelfStopper : Component {
    CoroutineHandle handle;
    int after = 0;
    Coroutine Body() {
      co_await NextFrame();
      // Stopping the running sequence does not cut it off at this line: the code carries on to the
      // next co_await, so after reaches 1, and the second increment is never reached.
      StopCoroutine(handle);
      ++after;
      co_await NextFrame();
      ++after;
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
  // The handle is assigned only after StartCoroutine returns, which is why Body waits a frame
  // before it reads it.
  s->handle = s->StartCoroutine(s->Body());
  app.Step(3);
  EXPECT_EQ(s->after, 1);
}

TEST_F(CoroutineTest, AnExceptionEndsOnlyThatSequence) {
  ScopedLogCapture log;
  host->StartCoroutine(host->Throws());
  // This wait lasts 3 frames, so its second mark within 5 steps proves it outlived the throw in
  // the other sequence.
  host->StartCoroutine(host->WaitThenMark(0.05f));
  app.Step(5);
  EXPECT_TRUE(log.Contains("sequence failed", LogLevel::Error));
  EXPECT_EQ(host->marks.size(), 2u);
}

TEST_F(CoroutineTest, WaitUntilIsTestedOncePerFrameFromTheNextFrame) {
  struct Poller : Component {
    int polls = 0;
    bool done = false;
    Coroutine Body() {
      co_await WaitUntil([this] { return ++polls >= 3; });
      done = true;
    }
  };
  auto* p = GameObject::Create("p")->AddComponent<Poller>();
  p->StartCoroutine(p->Body());
  EXPECT_EQ(p->polls, 0);
  // The polls happen once in each step, giving 1, 2 and 3, and the third also lets the body
  // finish.
  app.Step(3);
  EXPECT_TRUE(p->done);
  EXPECT_EQ(p->polls, 3);
}

TEST_F(CoroutineTest, AThrowingWaitConditionEndsItsSequenceLoggedOnce) {
  struct Poller : Component {
    int polls = 0;
    bool after = false;
    Coroutine Body() {
      co_await WaitUntil([this]() -> bool {
        ++polls;
        throw std::runtime_error("no board");
      });
      after = true;
    }
  };
  ScopedLogCapture log;
  auto* p = GameObject::Create("p")->AddComponent<Poller>();
  CoroutineHandle handle = p->StartCoroutine(p->Body());
  // Ten frames would expose a condition that is polled again after its throw, both in polls and in
  // the number of log lines.
  app.Step(10);
  EXPECT_EQ(p->polls, 1);
  EXPECT_FALSE(p->after);
  EXPECT_FALSE(handle.IsRunning());
  auto lines = log.Lines();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const auto& l) { return l.text.find("no board") != std::string::npos; }),
      1);
}

TEST_F(CoroutineTest, GameDeltaIsClampedRealDeltaIsNot) {
  app.engine().Step(2.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::maximumDeltaTime);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 2.0f);
}

TEST_F(CoroutineTest, PersistentRunnerSequencesOutliveScenes) {
  SceneManager::RegisterScene("A", [] {});
  int ticks = 0;
  // The counter is passed as a parameter because parameters are copied into the coroutine's frame,
  // while captures would stay in the lambda object.
  auto body = [](int* t) -> Coroutine {
    for (;;) {
      co_await NextFrame();
      ++*t;
    }
  };
  app.engine().persistentRunner().StartCoroutine(body(&ticks));
  SceneManager::LoadScene("A");
  // The scene change falls within these three steps, so a tick in each one shows that the load did
  // not interrupt the sequence.
  app.Step(3);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace engine
