/*
 * Plays the timed entrance of a selection popup, with the owner as the timeline's target so that
 * it can be found and dropped.
 */
#include "game/ui/popups/selection/PopupSteps.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/kit/WiredElements.h"

namespace game {

void ShowPopupSteps(engine::Component& owner, const engine::Ref<engine::GameObject>& lockGroup,
                    const engine::Ref<VelaUIView>& popup,
                    const engine::Ref<VelaUIButton>& btnClose) {
  Deactivate({ObjectOf(lockGroup), ObjectOf(popup), ObjectOf(btnClose)});
  // Without this, reopening within 0.4 s would let the old timeline show the close button early.
  engine::Tweens::Kill(&owner);
  engine::Tweens::Sequence(&owner)
      .SetTarget(&owner)
      .InsertCallback(0.01f,
                      [popup] {
                        // The callbacks hold their own copies of the references, since they run
                        // after this function has returned.
                        if (popup) popup->ShowView();
                      })
      .InsertCallback(0.4f, [btnClose] { ShowElement(btnClose); });
}

}  // namespace game
