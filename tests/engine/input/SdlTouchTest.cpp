// Touches through the SDL back end: the translation of SDL's finger and mouse events into
// pointer events on its own, then real SDL events pushed into a window on the offscreen
// driver, the way a touch screen delivers them (each touch followed by SDL's mouse copy).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/ScopedEnv.h"
#include "engine/app/App.h"
#include "engine/backend_sdl/SdlPointer.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

std::string Describe(const std::optional<PointerEvent>& e) {
  if (!e) return "-";
  const char* phase = e->phase == PointerPhase::Down   ? "down"
                      : e->phase == PointerPhase::Move ? "move"
                                                       : "up";
  return std::string(phase) + " " + std::to_string(e->finger) + " " +
         std::to_string(int(e->position.x)) + "," + std::to_string(int(e->position.y));
}

// A 1080×960 window showing the 540×960 picture between two 270-pixel bars.
constexpr SdlPointerLayout kLetterboxed{{1080, 960}, {1080, 960}, {270, 0, 540, 960}};

TEST(SdlPointer, MapsTouchesAndTheMouseOntoTheLetterboxedPicture) {
  // A high-density display: the output has twice the window's pixels.
  constexpr SdlPointerLayout dense{{540, 960}, {1080, 1920}, {0, 0, 1080, 1920}};
  struct Case {
    SdlPointerLayout layout;
    SDL_Event event;
    const char* expected;
  } cases[] = {
      {kLetterboxed, Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), "down 1 270,480"},
      {kLetterboxed, Finger(SDL_FINGERDOWN, 3, 0.25f, 1.0f), "down 1 0,0"},
      {kLetterboxed, Finger(SDL_FINGERDOWN, 3, 0.1f, 0), "down 1 -162,960"},  // in the left bar
      {kLetterboxed, Mouse(SDL_MOUSEBUTTONDOWN, 370, 50), "down 0 100,910"},
      {dense, Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), "down 0 540,960"},
      {dense, Finger(SDL_FINGERDOWN, 3, 0.75f, 0.25f), "down 1 810,1440"},
  };
  for (const Case& c : cases) {
    SdlPointer pointer;
    EXPECT_EQ(Describe(pointer.Translate(c.event, c.layout)), c.expected);
  }
}

TEST(SdlPointer, EachTouchArrivesOnceAndSdlsCopiesAreDropped) {
  SdlPointer pointer;
  std::vector<std::string> seen;
  auto feed = [&](const SDL_Event& e) {
    bool transition = pointer.IsTransition(e);
    seen.push_back(Describe(pointer.Translate(e, kLetterboxed)) + (transition ? " *" : ""));
  };
  feed(Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f));
  feed(Mouse(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_TOUCH_MOUSEID));  // SDL's copy of the touch
  feed(Finger(SDL_FINGERMOTION, 11, 0.5f, 0.25f));
  feed(Mouse(SDL_MOUSEMOTION, 540, 240, SDL_TOUCH_MOUSEID));
  feed(Finger(SDL_FINGERDOWN, 12, 0.375f, 0.5f));  // a second finger
  feed(Finger(SDL_FINGERUP, 11, 0.5f, 0.25f));
  feed(Mouse(SDL_MOUSEBUTTONUP, 540, 240, SDL_TOUCH_MOUSEID));
  feed(Finger(SDL_FINGERUP, 11, 0.5f, 0.25f));                      // already up
  feed(Finger(SDL_FINGERMOTION, 99, 0.5f, 0.5f));                   // never went down
  feed(Finger(SDL_FINGERDOWN, 13, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));  // a touch copied from the mouse
  feed(Mouse(SDL_MOUSEBUTTONDOWN, 540, 480));                       // the mouse itself
  feed(Mouse(SDL_MOUSEBUTTONDOWN, 540, 480));                       // held already
  EXPECT_EQ(seen, (std::vector<std::string>{"down 1 270,480 *", "-", "move 1 270,720", "-",
                                            "down 2 135,480 *", "up 1 270,720 *", "-", "-", "-",
                                            "-", "down 0 270,480 *", "-"}));

  // The window loses the pointer: every held finger is lifted where it was last.
  std::vector<std::string> ups;
  for (const PointerEvent& e : pointer.ReleaseAll()) ups.push_back(Describe(e));
  EXPECT_EQ(ups, (std::vector<std::string>{"up 2 135,480", "up 0 270,480"}));
  EXPECT_TRUE(pointer.ReleaseAll().empty());
  EXPECT_EQ(Describe(pointer.Translate(Finger(SDL_FINGERDOWN, 14, 0.5f, 0.5f), kLetterboxed)),
            "down 1 270,480")
      << "a lifted finger's number is free again";
}

using testing_support::ScopedEnv;

// Stands in for the UI: the first pointer target, so it sees every pointer action.
class RecordingTarget : public UiPointerTarget {
 public:
  std::vector<std::string> log;
  bool BlocksWorldAt(Vec2) override { return true; }
  bool PointerDown(Vec2 p) override { return Add("down", p), true; }
  void PointerMove(Vec2 p) override { Add("move", p); }
  void PointerUp(Vec2 p) override { Add("up", p); }

 private:
  void Add(const char* what, Vec2 p) {
    log.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," +
                  std::to_string(int(p.y)) + " @" + std::to_string(Time::frameCount()));
  }
};

// Plays a touch screen between frames: a touch, then a slide and the lift in one batch of
// events, each with SDL's mouse copy. Records the touch count of every frame.
class TouchScreen : public Component {
 public:
  std::vector<int>* touchCounts = nullptr;

 protected:
  void Update() override {
    touchCounts->push_back(Input::touchCount());
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    switch (Time::frameCount()) {
      case 2:
        push(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
        push(Mouse(SDL_MOUSEBUTTONDOWN, 540, 480, SDL_TOUCH_MOUSEID));
        break;
      case 4:
        push(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.75f));
        push(Mouse(SDL_MOUSEMOTION, 540, 720, SDL_TOUCH_MOUSEID));
        push(Finger(SDL_FINGERUP, 5, 0.5f, 0.75f));
        push(Mouse(SDL_MOUSEBUTTONUP, 540, 720, SDL_TOUCH_MOUSEID));
        break;
      case 8: {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        break;
      }
    }
  }
};

TEST(SdlBackend, TouchesReachThePointerQueueOnceEachInALetterboxedWindow) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
  App app;
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 1080, 960);  // the picture between two 270-pixel bars
  RecordingTarget target;
  app.engine().GetSystem<InputSystem>()->SetUiTarget(&target);
  std::vector<int> touchCounts;
  GameObject::Create("touch screen")->AddComponent<TouchScreen>()->touchCounts = &touchCounts;
  RunLimits limits;
  limits.frames = 20;
  EXPECT_EQ(app.Run(limits), 0);
  EXPECT_EQ(target.log,
            (std::vector<std::string>{"down 270,480 @3", "move 270,240 @5", "up 270,240 @5"}));
  ASSERT_GE(touchCounts.size(), 7u);
  EXPECT_EQ(touchCounts[3], 1) << "one finger down, not also the mouse";
  EXPECT_EQ(touchCounts[6], 0);
}

}  // namespace
}  // namespace engine
