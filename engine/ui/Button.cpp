/*
 * Turns pointer events into a pressed flag, a click signal and a tint. Press, release and exit
 * only set the flag; LateUpdate later picks the colour from it, with disabled winning over
 * pressed.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const {
  // Only the group list is cached; the groups' flags are read on each call.
  return interactable && isActiveAndEnabled() && CanvasGroup::Interactable(groups_.Get([this] {
           return CanvasGroup::GroupsAt(gameObject());
         }));
}

void Button::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Emit();
}

void Button::OnPointerDown(PointerEventData&) { pressed_ = true; }
void Button::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Button::OnPointerExit(PointerEventData&) { pressed_ = false; }

void Button::LateUpdate() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  g->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace engine
