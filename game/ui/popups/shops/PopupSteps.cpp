/*
 * Raises the lock before the hide starts, so taps are blocked throughout it; a null argument skips
 * its step.
 */
#include "game/ui/popups/shops/PopupSteps.h"

#include "engine/core/GameObject.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

void LockAndHide(const engine::Ref<engine::GameObject>& lockGroup,
                 const engine::Ref<VelaUIView>& popup) {
  if (lockGroup) lockGroup->SetActive(true);
  if (popup) popup->HideView();
}

}  // namespace game
