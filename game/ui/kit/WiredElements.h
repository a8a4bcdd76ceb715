#pragma once
// Steps on a screen's wired elements: fields that name an object or a component on it and may
// be left unwired by a scene. Each step does nothing for an unwired element.

#include <initializer_list>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

/// The object itself, or null.
inline engine::GameObject* ObjectOf(engine::GameObject* object) { return object; }
/// The object `component` is on, or null.
inline engine::GameObject* ObjectOf(engine::Component* component) {
  return component ? &component->gameObject() : nullptr;
}
/// The object `ref` names or is on, or null.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
  return ObjectOf(ref.get());
}

/// Activates or deactivates the object of `element`.
template <class T>
void SetActive(const T& element, bool active) {
  if (engine::GameObject* object = ObjectOf(element)) object->SetActive(active);
}

/// Deactivates each object that exists.
inline void Deactivate(std::initializer_list<engine::GameObject*> objects) {
  for (engine::GameObject* object : objects) SetActive(object, false);
}

/// Activates the object of `element` and plays its view's show half, if it has a view.
template <class T>
void ShowElement(const T& element) {
  engine::GameObject* object = ObjectOf(element);
  if (!object) return;
  object->SetActive(true);
  if (auto* view = object->GetComponent<VelaUIView>()) view->ShowView();
}

/// Deactivates the object of `element`, then shows it as ShowElement does.
template <class T>
void ShowElementAfresh(const T& element) {
  SetActive(element, false);
  ShowElement(element);
}

}  // namespace game
