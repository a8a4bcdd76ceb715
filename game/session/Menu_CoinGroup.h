#pragma once
// Menu_CoinGroup: the menu's coin display, a CoinGroup with an add button that opens the
// menu's coin shop.

#include "engine/core/Object.h"
#include "game/ui/screens/CoinGroup.h"

namespace game {

class VelaUIButton;

class Menu_CoinGroup : public CoinGroup {
 public:
  Menu_CoinGroup() = default;
  bool operator==(const Menu_CoinGroup&) const = default;

  engine::Ref<VelaUIButton> btnAddCoin;

  /// Opens the menu's coin shop.
  void TouchAddCoin();

 protected:
  void Start() override;
};

}  // namespace game
