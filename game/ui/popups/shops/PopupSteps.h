#pragma once
// Steps the shops' popups share: closing behind the input lock, hiding their parts before an
// entrance, and showing a button afresh.

#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace game {

class VelaUIButton;
class VelaUIView;

/// The close button's action: raise `lockGroup` (no more taps) and hide `popup`.
void LockAndHide(const engine::Ref<engine::GameObject>& lockGroup,
                 const engine::Ref<VelaUIView>& popup);
/// Deactivates each part that exists.
void Deactivate(std::initializer_list<engine::GameObject*> parts);
/// The object of `component`, or null.
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& component) {
  return component ? &component->gameObject() : nullptr;
}
/// Shows `button`'s element afresh: deactivated, then its view's show played.
void ShowButtonView(VelaUIButton* button);

}  // namespace game
