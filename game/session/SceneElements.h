#pragma once
// What the scene controllers do with their wired elements: find the object of a wired
// component, bring an element in through its view, and find the screen a controller opens on
// its wired popup object (see PlayScreens.h).

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

/// The object `ref` is on, or null.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  return ref ? &ref->gameObject() : nullptr;
}

/// Activates `object` and plays its view's entrance, if it has one; nothing for null.
inline void ShowElement(engine::GameObject* object) {
  if (!object) return;
  object->SetActive(true);
  if (auto* view = object->GetComponent<VelaUIView>()) view->ShowView();
}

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
