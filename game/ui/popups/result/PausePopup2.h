#pragma once
// PausePopup2: the pause panel, opened by the HUD's pause button while the game plays (the
// controller sets PAUSE first). Continue and close hide it and resume play only once the hide
// has finished; home and restart leave at once. The sound and music switches save at once and
// their icons follow them. The time scale is set back to 1 whenever it closes or its scene
// ends. Main thread.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/session/PlayScreens.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace game {

class VelaUIButton;
class VelaUIView;

class PausePopup2 : public engine::Component, public PauseScreen {
 public:
  enum class STATE_CLOSEPOPUP : std::int32_t {
    CONTINNUE = 0,
    RESTART = 1,
    HOME = 2,
    LEVELSELECT = 3
  };

  PausePopup2() = default;
  bool operator==(const PausePopup2&) const = default;

  engine::Ref<VelaUIView> popup;
  engine::Ref<VelaUIButton> btnMusic;
  engine::Ref<VelaUIButton> btnSound;
  engine::Ref<engine::Image> iconSound;
  std::shared_ptr<engine::Sprite> soundOn;
  std::shared_ptr<engine::Sprite> soundOff;
  engine::Ref<engine::Image> iconMusic;
  std::shared_ptr<engine::Sprite> musicOn;
  std::shared_ptr<engine::Sprite> musicOff;
  engine::Ref<VelaUIButton> btnHome;
  engine::Ref<VelaUIButton> btnRestart;
  engine::Ref<VelaUIButton> btnContinue;
  /// Also carries a view.
  engine::Ref<VelaUIButton> btnClose;
  engine::Ref<engine::GameObject> lockGroup;
  /// What follows the panel's hide.
  engine::Runtime<STATE_CLOSEPOPUP> stateClosePopup{STATE_CLOSEPOPUP::CONTINNUE};
  /// The level passed in (stored only).
  engine::Runtime<int> level{1};

  void OpenPausePopup(int _level) override;
  /// Continue and close: hide, then play on.
  void TouchContinue();
  void TouchHome();
  /// Plays the same level again at once.
  void TouchRestart();
  void TouchSound();
  void TouchMusic();
  /// Both switch icons from the profile's switches.
  void ShowIcons();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Popup_ShowView_Finished();
  void Popup_HideView_Finished();
  engine::Coroutine ShowSequence();
};

}  // namespace game
