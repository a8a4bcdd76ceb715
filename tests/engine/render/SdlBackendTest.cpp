// The windowed app without a real display: SDL's offscreen video driver, asked for explicitly,
// stands in for a window; events are pushed into SDL's queue as a window system would.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/ScopedEnv.h"
#include "engine/app/App.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/platform/Backend.h"
#include "engine/render/GUI.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

using testing_support::ScopedEnv;

// Counts overlay clicks on one button; between frames it acts as a window system would.
class WindowScript : public Component {
 public:
  int clicks = 0;
  int clicksBeforeResize = -1;

 protected:
  void OnGUI() override { clicks += GUI::Button({20, 20, 200, 60}, "Play"); }
  void Update() override;
};

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void WindowScript::Update() {
  if (Time::frameCount() == 5) {
    clicksBeforeResize = clicks;
    // Twice as wide: the picture keeps its size, centred between two 270-pixel bars.
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 16; ++id) window = SDL_GetWindowFromID(id);
    SDL_SetWindowSize(window, 1080, 960);
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);  // in the left bar
    PushMouse(SDL_MOUSEBUTTONUP, 100, 50);
    PushMouse(SDL_MOUSEBUTTONDOWN, 370, 50);
    PushMouse(SDL_MOUSEBUTTONUP, 370, 50);
  }
  if (Time::frameCount() == 10) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
}

RunLimits Frames(std::int64_t n) {
  RunLimits limits;
  limits.frames = n;
  return limits;
}

TEST(SdlBackend, WithoutADisplayTheAppPointsToHeadless) {
  ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
  // SDL's own choice (which falls back to an invisible driver here), then X11 alone.
  for (const char* videoDriver : {static_cast<const char*>(nullptr), "x11"}) {
    ScopedEnv driver("SDL_VIDEODRIVER", videoDriver);
    try {
      App app;
      ADD_FAILURE() << "a window opened without a display";
    } catch (const DisplayUnavailableError& e) {
      EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
  }
}

TEST(SdlBackend, QuickClicksInALetterboxedWindowReachTheOverlayOnce) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
  App app;
  EXPECT_FALSE(Application::isHeadless());
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  auto* script = GameObject::Create("ui")->AddComponent<WindowScript>();
  int clicks = 0, clicksBeforeResize = 0, screenWidth = 0;
  struct Report : Component {
    WindowScript* script;
    int *clicks, *before, *width;
    void OnApplicationQuit() override {
      *clicks = script->clicks;
      *before = script->clicksBeforeResize;
      *width = Screen::width();
    }
  };
  auto* report = GameObject::Create("report")->AddComponent<Report>();
  report->script = script;
  report->clicks = &clicks;
  report->before = &clicksBeforeResize;
  report->width = &screenWidth;

  // Down and up in one batch of events, as a fast click arrives.
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 50);
  PushMouse(SDL_MOUSEBUTTONUP, 100, 50);
  EXPECT_EQ(app.Run(Frames(100)), 0);
  EXPECT_TRUE(Application::isQuitRequested()) << "the window's close request quits";
  EXPECT_EQ(clicksBeforeResize, 1);
  EXPECT_EQ(clicks, 2) << "the press in the bar misses, the one on the picture clicks";
  EXPECT_EQ(screenWidth, 540);
  EXPECT_THROW(app.Run(Frames(1)), std::logic_error) << "an app runs once";
}

TEST(SdlBackend, TextInputsShareTheDesktopClipboard) {
  ScopedEnv driver("SDL_VIDEODRIVER", "offscreen"), audio("SDL_AUDIODRIVER", "dummy");
  App app;
  Clipboard::SetText("from the game");
  char* text = SDL_GetClipboardText();
  EXPECT_STREQ(text, "from the game");
  SDL_free(text);
  SDL_SetClipboardText("from the desktop");
  EXPECT_EQ(Clipboard::GetText(), "from the desktop");
  EXPECT_EQ(UISystem::Current()->clipboard, "") << "the headless clipboard stays unused";
}

}  // namespace
}  // namespace engine
