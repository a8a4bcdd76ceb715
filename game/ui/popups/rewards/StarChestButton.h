#pragma once
// StarChestButton: the menu's chest button. It shows the chest counter as "{stars}/15" and as
// a fill, and is tappable only with a full counter, when it also pulses. A tap opens the chest
// popup for a full chest; the counter itself is emptied by the claim (ChestPopup), so the
// button only shows it empty. Main thread.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/session/MenuScreens.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class VelaUIButton;

class StarChestButton : public engine::Component, public ChestButtonScreen {
 public:
  StarChestButton() = default;
  bool operator==(const StarChestButton&) const = default;

  engine::Ref<VelaUIButton> btnChest;
  engine::Ref<engine::Text> txtChest;
  engine::Ref<engine::Image> imgChest;

  /// Shows the counter; tappable only when the chest is full (a pulse from before is stopped
  /// otherwise).
  void Init_Button();
  /// Starts the pulse when the chest is full (the menu calls it as its elements appear).
  void SetAnimation() override;
  /// The button's action: shows the chest emptied and opens the chest popup for a full chest.
  void TouchChest();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowStars(int stars);
};

}  // namespace game
