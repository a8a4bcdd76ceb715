/*
 * Checks that streaming asset reads run on a worker thread while their results show up only
 * between frames or through Abort. A test issues a request, steps the headless app so finished
 * reads and timeouts are noticed, then looks at the text or error. Two clocks are at work: request
 * timeouts use fakeNow, which moves only when a test moves it, while waiting for real reads uses
 * the real monotonic clock.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <thread>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/StreamingAssetRequest.h"
#include "engine/io/StreamingAssetRequests.h"
#include "engine/io/TempDirectory.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing_support::TempDirectory;

// A read that does not return until the test lets it; the worker thread waits on a shared
// future, so it may outlive the test safely once released.
struct HeldRead {
  // Must be declared before released, whose initializer takes the future from it. If a test
  // returns early without releasing, destroying the promise also ends the wait, so the worker is
  // not left blocked.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  StreamingAssetRequests::Reader Reader(std::string text) const {
    // Copies the future and the text, so the worker does not touch the HeldRead object itself.
    return [released = released, text](const std::string&) {
      released.wait();
      return StreamingAssetRequests::ReadResult{text, {}};
    };
  }
};

class StreamingAssetRequestTest : public ::testing::Test {
 protected:
  StreamingAssetRequestTest() {
    Paths::SetAssetsPath(assets.path());
    std::filesystem::create_directories(Paths::StreamingAssetsPath() + "/config");
    // Replaces the timeout clock, so a slow machine cannot make a 30 s limit run out during a real
    // read.
    requests().SetClock([this] { return fakeNow; });
  }
  ~StreamingAssetRequestTest() override { Paths::SetAssetsPath(""); }

  static StreamingAssetRequests& requests() { return StreamingAssetRequests::Current(); }
  static std::string ConfigPath(const std::string& name) {
    return Paths::StreamingAssetsPath() + "/config/" + name;
  }
  // Steps frames until the request is done; a real read takes a moment on its worker thread.
  void StepUntilDone(const StreamingAssetRequest& request) {
    // Real time, because fakeNow stands still here and would never end the loop.
    auto giveUp = Clock::MonotonicNow() + 10s;
    while (!request.isDone() && Clock::MonotonicNow() < giveUp) {
      app.Step();
      std::this_thread::sleep_for(1ms);
    }
    // A failed ASSERT leaves this helper only; the calling test carries on with its own checks.
    ASSERT_TRUE(request.isDone()) << "the read never finished";
  }

  TempDirectory assets;
  HeadlessApp app;
  Clock::Monotonic::time_point fakeNow{};
};

TEST_F(StreamingAssetRequestTest, AFileIsReadInTheBackgroundAndFinishesOnALaterFrame) {
  testing_support::WriteText(ConfigPath("orbsdk_direct_config.json"), R"({"appId":"x"})");
  const auto issued = Time::frameCount();

  auto request = StreamingAssetRequest::Get(ConfigPath("orbsdk_direct_config.json"), 30);
  // Holds however quickly the worker finishes, because a result is taken over while a frame is
  // stepped.
  EXPECT_FALSE(request.isDone()) << "never within the call";
  StepUntilDone(request);

  EXPECT_GT(Time::frameCount(), issued);
  EXPECT_TRUE(request.succeeded());
  EXPECT_EQ(request.text(), R"({"appId":"x"})");
  EXPECT_EQ(request.error(), "");
}

TEST_F(StreamingAssetRequestTest, AReadThatEndedAtOnceIsStillSeenOnlyInTheNextFrame) {
  // Made in the first phase of a frame, before requests are polled, by a read that has
  // finished by then: the frame that made it must still see it running.
  struct Requester : Component {
    StreamingAssetRequest request;
    // No frame has this number, so Update compares nothing until a request was made.
    std::int64_t requestFrame = -1;
    bool doneInRequestFrame = false;
    void OnApplicationPause(bool) override {
      request = StreamingAssetRequest::Get("any");
      requestFrame = Time::frameCount();
      // Gives the instant reader time to finish within the same frame, before Update looks at the
      // request.
      std::this_thread::sleep_for(20ms);
    }
    void Update() override {
      if (Time::frameCount() == requestFrame) doneInRequestFrame = request.isDone();
    }
  };
  // Ignores the path, so "any" need not exist. It has to be set before the request is made.
  requests().SetReader([](const std::string&) {
    return StreamingAssetRequests::ReadResult{"text", {}};
  });
  auto* requester = GameObject::Create("requester")->AddComponent<Requester>();
  app.Step();
  // The pause is queued and delivered in the next Step, which calls OnApplicationPause and later
  // Update in one frame.
  app.engine().QueuePause(true);
  app.Step();
  EXPECT_FALSE(requester->doneInRequestFrame);
  StepUntilDone(requester->request);
  EXPECT_EQ(requester->request.text(), "text");
}

// A configuration that is missing or no regular file (a FIFO would block the reader for ever)
// fails at once with the path and the reason.
TEST_F(StreamingAssetRequestTest, AMissingOrIrregularFileGivesAnErrorResultNamingThePath) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"missing", [](const std::string&) {}, "no such file"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       "not a regular file"},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
       "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = ConfigPath("orbsdk_direct_config.json");
    // The cases share one path, so the FIFO or folder of the previous case must go first.
    std::filesystem::remove_all(path);
    c.make(path);
    auto request = StreamingAssetRequest::Get(path, 30);
    StepUntilDone(request);

    EXPECT_FALSE(request.succeeded());
    EXPECT_EQ(request.text(), "");
    EXPECT_NE(request.error().find(path), std::string::npos) << request.error();
    EXPECT_NE(request.error().find(c.reason), std::string::npos) << request.error();
  }
}

TEST_F(StreamingAssetRequestTest, ASlowReadTimesOutOnTheMonotonicClockAndItsLateResultIsDropped) {
  HeldRead slow;
  requests().SetReader(slow.Reader("late text"));
  auto request = StreamingAssetRequest::Get(ConfigPath("slow.json"), 5);

  // The limit is 5 s. At 4.9 s the request still runs; another 0.1 s brings it to exactly 5 s,
  // which already counts as timed out.
  fakeNow += 4900ms;
  app.Step(10);
  EXPECT_FALSE(request.isDone());
  fakeNow += 100ms;
  app.Step();
  ASSERT_TRUE(request.isDone());
  EXPECT_FALSE(request.succeeded());
  EXPECT_NE(request.error().find("timed out after 5 s"), std::string::npos) << request.error();

  slow.release.set_value();
  // Lets the released worker deliver its text, so the next Step has a late result to drop.
  std::this_thread::sleep_for(20ms);
  app.Step();
  EXPECT_FALSE(request.succeeded());
  EXPECT_EQ(request.text(), "");
}

TEST_F(StreamingAssetRequestTest, AbortFinishesARunningRequestAtOnce) {
  HeldRead held;
  requests().SetReader(held.Reader("never seen"));
  auto request = StreamingAssetRequest::Get(ConfigPath("held.json"));  // no timeout
  fakeNow += 1h;
  app.Step();
  EXPECT_FALSE(request.isDone()) << "a request without a timeout waits";

  // Copies refer to the same request, so aborting one finishes the other, without a Step in
  // between.
  auto sameRequest = request;
  request.Abort();
  EXPECT_TRUE(sameRequest.isDone());
  EXPECT_EQ(sameRequest.error(), "Request aborted");

  held.release.set_value();
  std::this_thread::sleep_for(20ms);
  app.Step();
  // The late text must not replace the abort error.
  EXPECT_EQ(request.error(), "Request aborted");
  EXPECT_EQ(request.text(), "");
}

}  // namespace
}  // namespace engine
