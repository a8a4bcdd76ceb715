#include "game/ui/popups/shops/PopupSteps.h"

#include "engine/core/GameObject.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

void LockAndHide(const engine::Ref<engine::GameObject>& lockGroup,
                 const engine::Ref<VelaUIView>& popup) {
  if (lockGroup) lockGroup->SetActive(true);
  if (popup) popup->HideView();
}

void Deactivate(std::initializer_list<engine::GameObject*> parts) {
  for (engine::GameObject* part : parts)
    if (part) part->SetActive(false);
}

void ShowButtonView(VelaUIButton* button) {
  if (!button) return;
  button->gameObject().SetActive(false);
  if (auto* view = button->gameObject().GetComponent<VelaUIView>())
    view->ShowView();
  else
    button->gameObject().SetActive(true);
}

}  // namespace game
