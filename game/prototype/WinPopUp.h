#pragma once
// The prototype's small win screen: its button goes on to the next level.

#include "engine/core/Component.h"
#include "game/ui/kit/VelaUIButton.h"

namespace game::prototype {

class WinPopUp : public engine::Component {
 public:
  bool operator==(const WinPopUp&) const = default;

  engine::Ref<VelaUIButton> btnNext;

  /// Loads the next level.
  void Next();

 protected:
  void Start() override;
};

}  // namespace game::prototype
