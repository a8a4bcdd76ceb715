/*
 * Draws the star counter on the chest button and turns a tap on a full chest into an opened popup.
 * Init_Button sets text, fill and tappability from the stored counter, and SetAnimation adds the
 * pulse separately. A tap changes only what is shown, so a later Init_Button reads the stored
 * count again.
 */
#include "game/ui/popups/rewards/StarChestButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/profile/Config.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/popups/rewards/ChestPopup.h"
#include "game/ui/popups/rewards/RewardGrants.h"

namespace game {

using engine::Tweens;

void StarChestButton::Start() {
  // Registered under this as owner, which is what lets OnDestroy remove the handler from a button
  // that may outlive the component.
  if (btnChest) btnChest->OnPointerClickCallBack_Completed.Add([this] { TouchChest(); }, this);
  Init_Button();
}

void StarChestButton::OnDestroy() {
  if (btnChest) btnChest->OnPointerClickCallBack_Completed.RemoveAll(this);
}

void StarChestButton::ShowStars(int stars) {
  if (txtChest) txtChest->SetText(ChestStarsText(stars));
  if (imgChest) imgChest->fillAmount = 0;
}

void StarChestButton::Init_Button() {
  const int stars = Config::GetChestCountStar();
  ShowStars(stars);
  // The fill grows from the 0 that ShowStars has just set: 6 stars of 15 end at 0.4 after 0.2 s.
  // The cast keeps the division from truncating to 0.
  if (engine::Image* fill = imgChest.get())
    Tweens::To<float>(
        fill, [fill] { return fill->fillAmount; }, [fill](float v) { fill->fillAmount = v; },
        static_cast<float>(stars) / Config::CHEST_STAR_MAX, 0.2f);
  if (!btnChest) return;
  if (stars < Config::CHEST_STAR_MAX) {
    Tweens::Kill(&btnChest->transform());
    // A killed pulse stops at whatever scale it had reached, so the resting size is put back by
    // hand.
    btnChest->transform().SetLocalScale({1, 1, 1});
    btnChest->SetInteractable(false);
  } else {
    btnChest->SetInteractable(true);
  }
}

void StarChestButton::SetAnimation() {
  if (!btnChest || Config::GetChestCountStar() < Config::CHEST_STAR_MAX) return;
  // Relative to the current scale: from 1 the button swings to 1.1 and back, 0.3 s each way.
  Tweens::Scale(btnChest->transform(), {0.1f, 0.1f, 0.1f}, 0.3f)
      .SetRelative()
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void StarChestButton::TouchChest() {
  if (btnChest) {
    // Switched off before the popup opens, so a second tap cannot open it again.
    btnChest->SetInteractable(false);
    Tweens::Kill(&btnChest->transform());
  }
  ShowStars(0);
  if (ChestPopup* chest = ChestPopup::instance.get())
    chest->OpenChestPopup(true);
  else
    engine::Debug::LogError("StarChestButton: there is no chest popup in this scene to open.");
}

}  // namespace game
