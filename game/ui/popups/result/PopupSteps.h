#pragma once
// The small steps the result popups' sequences are written in: activating an element (or a
// component's element) and playing its view's entrance, tolerating unwired fields.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/kit/VelaUIView.h"

namespace game::result {

inline engine::GameObject* ObjectOf(engine::GameObject* object) { return object; }
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  if constexpr (std::is_same_v<T, engine::GameObject>)
    return ref.get();
  else
    return ref ? &ref->gameObject() : nullptr;
}

/// Activates or deactivates the element of `ref`, if it is wired.
template <class T>
void SetActive(const T& ref, bool active) {
  if (engine::GameObject* object = ObjectOf(ref)) object->SetActive(active);
}

/// Activates the element of `ref` and plays its view's show half.
template <class T>
void ShowViewOf(const T& ref) {
  engine::GameObject* object = ObjectOf(ref);
  if (!object) return;
  object->SetActive(true);
  if (auto* view = object->GetComponent<VelaUIView>()) view->ShowView();
}

}  // namespace game::result
