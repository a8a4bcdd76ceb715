#pragma once
// What the menu asks of the chest button it carries on btnChest: its pulse when the chest is
// full. The chest button component implements it and lives above the controllers.

namespace game {

class ChestButtonScreen {
 public:
  virtual ~ChestButtonScreen() = default;
  bool operator==(const ChestButtonScreen&) const = default;
  /// Starts the button's idle animation for the chest's current fill.
  virtual void SetAnimation() = 0;
};

}  // namespace game
