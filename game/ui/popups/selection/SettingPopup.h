#pragma once
// SettingPopup: the menu's settings — the sound and music switches, the fair-deals switch and
// the sign-out. Switches take effect and are saved at once; music off stops the music at once.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/session/PlayScreens.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

class SettingPopup : public engine::Component, public SettingScreen {
 public:
  SettingPopup() = default;
  bool operator==(const SettingPopup&) const = default;

  /// The settings popup of the scene, or null.
  static inline engine::InstanceHandle<SettingPopup> instance;

  engine::Ref<VelaUIView> popup;
  /// A kit button that also has a VelaUIView.
  engine::Ref<VelaUIButton> btnClose;
  /// The sign-out: a standard button, without the kit's click filter.
  engine::Ref<engine::Button> logout;
  engine::Ref<VelaUIButton> btnSound;
  engine::Ref<engine::Image> icon_Sound;
  std::shared_ptr<engine::Sprite> sprite_SoundOn, sprite_SoundOff;
  engine::Ref<VelaUIButton> btnMusic;
  engine::Ref<engine::Image> icon_Music;
  std::shared_ptr<engine::Sprite> sprite_MusicOn, sprite_MusicOff;
  /// Swallows every touch while the popup leaves.
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<VelaUIButton> btnFairDeals;
  engine::Ref<engine::Image> icon_FairDeals;
  std::shared_ptr<engine::Sprite> sprite_FairDealsOn, sprite_FairDealsOff;

  /// Opens the settings with the switches as they stand.
  void OpenSettingPopup() override;
  void TouchSound();
  void TouchMusic();
  void TouchFairDeals();
  void TouchLogout();
  void TouchClose();
  /// Draws the switches' icons for the stored settings.
  void ShowIcons();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace game
