#pragma once
// Helpers the shop suites share: taps at an object's screen centre, reading a button's state
// and the notices shown, and the device's time zone pinned for the length of a test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/automation/ObjectProbe.h"
#include "engine/core/GameObject.h"
#include "game/ui/kit/VelaUIButton.h"
#include "tests/profile/NoticeScreen.h"

namespace game::testing {

/// A real press and release at the centre of `object`, then `seconds` of frames.
inline void TapOn(engine::HeadlessApp& app, const engine::GameObject& object,
                  double seconds = 0.5) {
  std::optional<engine::Vec2> at = engine::ObjectProbe::ScreenCenter(object);
  ASSERT_TRUE(at) << object.name() << " is not on screen";
  app.PressAt(*at);
  app.Step();
  app.ReleaseAt(*at);
  app.StepSeconds(seconds);
}

inline bool Interactable(const engine::Ref<VelaUIButton>& button) {
  return button && button->Interactable();
}

inline int NoticeCount(const std::string& text) {
  int count = 0;
  for (const std::string& notice : NoticeScreen::Notices()) count += notice == text;
  return count;
}

/// Pins the device's time zone ("TZ") while it lives.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~LocalZone() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  LocalZone(const LocalZone&) = delete;
  LocalZone& operator=(const LocalZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace game::testing
