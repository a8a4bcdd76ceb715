#pragma once
// Finding the screen a scene controller opens on its wired popup object (see PlayScreens.h).

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

/// The `Screen` component on `popup`, or null with a log line saying that `call` on the field
/// `name` was skipped because the scene has no such popup.
template <class Screen>
Screen* ScreenOnPopup(const engine::Ref<engine::GameObject>& popup, const char* name,
                      const std::string& call) {
  Screen* screen = popup ? popup->GetComponent<Screen>() : nullptr;
  if (!screen)
    engine::Debug::Log(std::string(name) + " is not in this scene: " + call + " skipped");
  return screen;
}

}  // namespace game
