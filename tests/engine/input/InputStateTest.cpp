/*
 * Checks how queued input becomes per-frame state. Events wait in Input until HeadlessApp::Step
 * runs a frame, and the static getters then answer for that frame. Key-down flags and typed text
 * last one frame, while a held key stays held.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

TEST(InputState, KeysAndTextLastTheirFrame) {
  HeadlessApp app;
  Input::QueueKey({"Escape"});
  Input::QueueKey({"a"});
  Input::QueueKey({"a", false});
  Input::QueueText("h\xC3\xA9");
  Input::QueueText("llo");
  EXPECT_FALSE(Input::GetKeyDown("escape")) << "queued input waits for the next frame";
  app.Step();
  EXPECT_TRUE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(Input::GetKeyDown("ESCAPE")) << "names compare in lower case";
  EXPECT_TRUE(Input::GetKey("escape"));
  EXPECT_TRUE(Input::GetKeyDown("a")) << "a key pressed and released in one frame went down";
  EXPECT_FALSE(Input::GetKey("a"));
  EXPECT_EQ(Input::inputString(), "h\xC3\xA9llo");
  app.Step();
  EXPECT_FALSE(Input::GetKeyDown("escape"));
  EXPECT_TRUE(Input::GetKey("escape")) << "held until its up event";
  EXPECT_EQ(Input::inputString(), "");
}

TEST(InputState, PointerPositionFollowsTheHeldPointer) {
  HeadlessApp app;
  app.PressAt({10, 20});
  // Press and move reach the same frame, so the last position, {30, 40}, is the one read.
  app.MoveTo({30, 40});
  app.Step();
  EXPECT_EQ(Input::mousePosition(), (Vec2{30, 40}));
  EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace
}  // namespace engine
