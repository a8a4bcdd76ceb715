/*
 * Tests how SdkEvent calls its handlers: in the order they were added, with a failure in one kept
 * from the others, and with a token from Add that removes exactly one registration. Each test uses
 * its own event and compares what the handlers recorded.
 */
#include "sdk_bridge/bridge/SdkEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Debug.h"

namespace sdk_bridge {
namespace {

TEST(SdkEventTest, AFailingHandlerIsLoggedOnceAndTheNextStillRuns) {
  engine::ScopedLogCapture log;
  SdkEvent event;
  std::vector<std::string> seen;
  // Added first on purpose, so that its exception comes before the handler that must still run.
  event.Add([](const std::string&, const std::string&) { throw std::runtime_error("bad payload"); });
  event.Add([&](const std::string& name, const std::string& payload) { seen.push_back(name + payload); });
  event.Emit("BootstrapReady", "{}");
  EXPECT_EQ(seen, (std::vector<std::string>{"BootstrapReady{}"}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "[OrbitSDK] handler error: bad payload");
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
}

TEST(SdkEventTest, ChangesDuringEmitApplyFromTheNextEvent) {
  SdkEvent event;
  std::vector<std::string> seen;
  // Captured by reference, because the token is known only after the first handler has been added.
  SdkEvent::Token second = 0;
  event.Add([&](const std::string& name, const std::string&) {
    seen.push_back("first " + name);
    event.Remove(second);
    event.Add([&](const std::string& n, const std::string&) { seen.push_back("late " + n); });
  });
  second = event.Add([&](const std::string& name, const std::string&) { seen.push_back("second " + name); });
  // During "a" the second handler still runs although it was just removed, and the late one does
  // not run yet. During "b" one late handler runs, and the one added meanwhile would wait for a
  // third event.
  event.Emit("a", "");
  event.Emit("b", "");
  EXPECT_EQ(seen, (std::vector<std::string>{"first a", "second a", "first b", "late b"}));
}

TEST(SdkEventTest, TheSameHandlerTwiceRunsTwiceUntilOneIsRemoved) {
  SdkEvent event;
  int calls = 0;
  SdkEventHandler count = [&](const std::string&, const std::string&) { ++calls; };
  SdkEvent::Token first = event.Add(count);
  event.Add(count);
  event.Emit("e", "");
  EXPECT_EQ(calls, 2);
  event.Remove(first);
  // Removing a used token again does nothing. It must not take away the other registration of the
  // same handler, so the next event adds one call: 2 + 1 = 3.
  event.Remove(first);
  event.Emit("e", "");
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace sdk_bridge
