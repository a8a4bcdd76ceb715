#include "game/ui/popups/selection/PopupSteps.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

void ShowPopupSteps(engine::Component& owner, const engine::Ref<engine::GameObject>& lockGroup,
                    const engine::Ref<VelaUIView>& popup,
                    const engine::Ref<VelaUIButton>& btnClose) {
  if (lockGroup) lockGroup->SetActive(false);
  if (popup) popup->gameObject().SetActive(false);
  if (btnClose) btnClose->gameObject().SetActive(false);
  engine::Tweens::Kill(&owner);
  engine::Tweens::Sequence(&owner)
      .SetTarget(&owner)
      .InsertCallback(0.01f,
                      [popup] {
                        if (popup) popup->ShowView();
                      })
      .InsertCallback(0.4f, [btnClose] {
        if (!btnClose) return;
        if (auto* view = btnClose->GetComponent<VelaUIView>())
          view->ShowView();
        else
          btnClose->gameObject().SetActive(true);
      });
}

}  // namespace game
