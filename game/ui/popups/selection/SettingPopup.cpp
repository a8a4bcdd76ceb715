/*
 * Runs the settings popup: sound, music and fair-deals switches, logout and close. Each switch
 * handler changes its setting first and then redraws the icons from the stored state, so the icons
 * follow the settings and not the taps. Closing starts the hide, and the callback wired in Start
 * deactivates the object when it ends.
 */
#include "game/ui/popups/selection/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "game/profile/Config.h"
#include "game/profile/DevicePrefs.h"
#include "game/services/LumenSdk.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSwitches.h"
#include "game/ui/popups/selection/PopupSteps.h"

namespace game {

namespace {

void ShowIcon(engine::Image* icon, bool on, const std::shared_ptr<engine::Sprite>& onSprite,
              const std::shared_ptr<engine::Sprite>& offSprite) {
  if (icon) icon->sprite = on ? onSprite : offSprite;
}

// Lets Start wire its buttons in one line each; a button missing from the scene is passed over.
void WhenClicked(const engine::Ref<VelaUIButton>& button, std::function<void()> action) {
  if (button) button->OnPointerClickCallBack_Completed.Add(std::move(action));
}

}  // namespace

void SettingPopup::Awake() { instance.Claim(this); }

void SettingPopup::OnDestroy() { instance.Release(this); }

void SettingPopup::Start() {
  if (logout) logout->onClick.Add([this] { TouchLogout(); });
  WhenClicked(btnClose, [this] { TouchClose(); });
  WhenClicked(btnSound, [this] { TouchSound(); });
  WhenClicked(btnMusic, [this] { TouchMusic(); });
  WhenClicked(btnFairDeals, [this] { TouchFairDeals(); });
  // Deactivation waits for the hide to complete, as switching the object off in TouchClose would
  // cut the animation short.
  if (popup)
    popup->HideBehavior.onCallback_Completed.Add([this] { gameObject().SetActive(false); });
}

void SettingPopup::OpenSettingPopup() {
  gameObject().SetActive(true);
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlaySound_Popup();
  for (const engine::Ref<VelaUIButton>* button : {&btnSound, &btnMusic, &btnFairDeals})
    if (*button) (*button)->gameObject().SetActive(true);
  // Redrawn at each opening, since the settings may have changed while the popup was closed.
  ShowIcons();
  // This also turns lockGroup off again, which TouchClose left on at the previous closing.
  ShowPopupSteps(*this, lockGroup, popup, btnClose);
}

void SettingPopup::TouchSound() {
  ToggleSound();
  ShowIcons();
}

void SettingPopup::TouchMusic() {
  ToggleMusic();
  ShowIcons();
}

void SettingPopup::TouchFairDeals() {
  SetFairDealsEnabled(!FairDealsEnabled());
  ShowIcons();
}

void SettingPopup::TouchLogout() {
  // Does nothing without a session service, and leaves the popup itself open.
  if (LumenSdk* session = LumenSdk::Instance.get()) session->Logout();
}

void SettingPopup::TouchClose() {
  // Raised before the hide begins, so the switches cannot be tapped while the popup leaves.
  if (lockGroup) lockGroup->SetActive(true);
  if (popup) popup->HideView();
}

void SettingPopup::ShowIcons() {
  ShowIcon(icon_Sound.get(), Config::isSound, sprite_SoundOn, sprite_SoundOff);
  ShowIcon(icon_Music.get(), Config::isMusic, sprite_MusicOn, sprite_MusicOff);
  ShowIcon(icon_FairDeals.get(), FairDealsEnabled(), sprite_FairDealsOn, sprite_FairDealsOff);
}

}  // namespace game
