#pragma once
// EscapeKey: Esc on the desktop does what a finger would do with the top popup's own close,
// back or continue button, when that button is showing and takes taps. With no popup open it
// pauses the level in the game scene and asks before quitting at the menu. A popup without
// such a button (the win popup, whose coins are granted only through its own buttons) takes
// the key and does nothing, as does any popup while its input lock is up (its timeline runs).

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

namespace menu {
class QuitConfirm;
}  // namespace menu

class EscapeKey : public engine::Component {
 public:
  bool operator==(const EscapeKey&) const = default;

  /// The canvas whose children are the scene's popups, the last one on top.
  engine::Ref<engine::Transform> popupCanvas;
  /// The menu's quit question; empty in the game scene.
  engine::Ref<menu::QuitConfirm> quitConfirm;

 protected:
  void Update() override;

 private:
  /// Answers Esc for the top open popup; false when no popup is open.
  bool PressTopPopup();
  void NoPopupOpen();
};

}  // namespace game
