#pragma once
// QuitConfirm: the question Esc at the menu asks before quitting (see EscapeKey). "Quit" ends
// the game; "Stay", or Esc again, puts the question away.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {
class VelaUIButton;
class VelaUIView;
}  // namespace game

namespace game::menu {

class QuitConfirm : public engine::Component {
 public:
  bool operator==(const QuitConfirm&) const = default;

  static constexpr const char* Question = "Leave the orchard?";

  /// The question's popup, hidden until Esc, and its panel's view.
  engine::Ref<engine::GameObject> panel;
  engine::Ref<VelaUIView> view;
  engine::Ref<VelaUIButton> btnQuit;
  engine::Ref<VelaUIButton> btnStay;

  void Ask();
  void Dismiss();

 protected:
  void Start() override;
};

}  // namespace game::menu
