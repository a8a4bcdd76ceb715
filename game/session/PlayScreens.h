#pragma once
// The popups as the scene controllers open them. Each popup component implements its one
// screen, and a controller finds it on the popup object it is wired to. The popups sit above
// the controllers (they call back into them to resume, replay or go on), so the controllers
// know only these. They hold no state, so a component that implements one still compares
// by its own fields.

#include <vector>

#include "game/profile/ConfigItemShopData.h"
#include "game/profile/ConfigTypes.h"

namespace game {

class WinScreen {
 public:
  virtual ~WinScreen() = default;
  bool operator==(const WinScreen&) const = default;
  /// Shows the stars won; `coinValue` is the level's configured value.
  virtual void ShowWinPopup(int level, int countStar, int coinValue) = 0;
};

class LoseScreen {
 public:
  virtual ~LoseScreen() = default;
  bool operator==(const LoseScreen&) const = default;
  /// Offers the paid continue, or restart and home at once when the level was revived.
  virtual void ShowLosePopup(int level, bool isRevive) = 0;
};

class PauseScreen {
 public:
  virtual ~PauseScreen() = default;
  bool operator==(const PauseScreen&) const = default;
  virtual void OpenPausePopup(int level) = 0;
};

class BuyItemScreen {
 public:
  virtual ~BuyItemScreen() = default;
  bool operator==(const BuyItemScreen&) const = default;
  /// Offers one booster of `itemType` for coins.
  virtual void OpenBuyItemPopup(ConfigTypes::ITEMHELP_TYPE itemType) = 0;
};

class ShopScreen {
 public:
  virtual ~ShopScreen() = default;
  bool operator==(const ShopScreen&) const = default;
  /// Opens the coin shop.
  virtual void OpenPopup() = 0;
};

class ChestScreen {
 public:
  virtual ~ChestScreen() = default;
  bool operator==(const ChestScreen&) const = default;
  virtual void OpenChestPopup(bool isFullStar) = 0;
};

class RewardScreen {
 public:
  virtual ~RewardScreen() = default;
  bool operator==(const RewardScreen&) const = default;
  /// Shows `listDatas` and grants them when the player closes the popup.
  virtual void OpenRewardPopup(const std::vector<ConfigItemShopData>& listDatas) = 0;
};

class SettingScreen {
 public:
  virtual ~SettingScreen() = default;
  bool operator==(const SettingScreen&) const = default;
  virtual void OpenSettingPopup() = 0;
};

class LevelScreen {
 public:
  virtual ~LevelScreen() = default;
  bool operator==(const LevelScreen&) const = default;
  virtual void ShowLevelPopup() = 0;
};

}  // namespace game
