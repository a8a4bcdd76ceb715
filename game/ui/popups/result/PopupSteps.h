#pragma once
// The small steps the result popups are written in: activating an element (or a component's
// element) and playing its view's entrance, and hanging the popup's handlers on its buttons'
// click-completed events, tolerating unwired fields.

#include <initializer_list>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/kit/VelaUIButton.h"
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

/// Runs `touch` of `popup` when each wired button's click completes; the handlers are keyed by
/// the popup.
template <class Popup>
void OnClicksCompleted(Popup* popup,
                       std::initializer_list<std::pair<VelaUIButton*, void (Popup::*)()>> touches) {
  for (auto [button, touch] : touches)
    if (button)
      button->OnPointerClickCallBack_Completed.Add([popup, touch] { (popup->*touch)(); }, popup);
}

/// Removes the handlers `popup` hung on `buttons`.
inline void RemoveClickHandlers(const void* popup, std::initializer_list<VelaUIButton*> buttons) {
  for (VelaUIButton* button : buttons)
    if (button) button->OnPointerClickCallBack_Completed.RemoveAll(popup);
}

}  // namespace game::result
