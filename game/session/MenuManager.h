#pragma once
// MenuManager: the controller of the menu. It wires the menu's buttons, writes the level
// caption, brings the buttons and the logo in on one timeline, opens the popups, the gift-code
// panel and the game scene, and counts the taps of the tester switch.
//
// Popups are opened through the screens of PlayScreens.h found on the wired popup objects;
// while a popup is missing, a call that would open it is skipped with a log line. Main thread.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/profile/ConfigItemShopData.h"

namespace engine {
class Button;
class CanvasScaler;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Menu_CoinGroup;
class VelaUIButton;

class MenuManager : public engine::Component {
 public:
  MenuManager() = default;
  bool operator==(const MenuManager&) const = default;

  /// Taps on btnParty that turn the tester switch on.
  static constexpr int HackTaps = 10;
  /// The template the gift-code panel is copied from.
  static constexpr const char* GiftCodeTemplate = "GiftCode/OrbitSdkGiftCode";

  /// The live controller; null when the menu is not loaded.
  static inline engine::InstanceHandle<MenuManager> instance;

  // Scene wiring.
  engine::Ref<engine::CanvasScaler> canvasScaler;
  engine::Ref<engine::Button> giftRedeem;
  /// The gift-code panel's parent.
  engine::Ref<engine::RectTransform> safeArea;
  engine::Ref<VelaUIButton> btnSetting;
  engine::Ref<VelaUIButton> btnGift;
  engine::Ref<VelaUIButton> btnShop;
  engine::Ref<VelaUIButton> btnPlay;
  engine::Ref<VelaUIButton> btnParty;
  engine::Ref<VelaUIButton> btnLevel;
  /// Carries the chest button (ChestButtonScreen).
  engine::Ref<VelaUIButton> btnChest;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<Menu_CoinGroup> coinGroup;
  engine::Ref<engine::Image> logo;
  /// Full-screen input blocker, on while the game scene loads.
  engine::Ref<engine::GameObject> lockGroup;
  /// Popups: each object carries the screen component it opens (see PlayScreens.h).
  engine::Ref<engine::GameObject> shopPopup;
  engine::Ref<engine::GameObject> settingPopup;
  engine::Ref<engine::GameObject> levelPopup;
  engine::Ref<engine::GameObject> rewardPopup;
  engine::Ref<engine::GameObject> chestPopup;

  // State of this scene life.
  /// The open gift-code panel's component; empty again once the panel closes itself.
  engine::Runtime<engine::Ref<engine::Component>> giftPanel;
  engine::Runtime<int> countHack{0};

  void TouchSetting() { OpenSettingPopup(); }
  void OpenSettingPopup();
  /// Copies the gift-code template under safeArea with its panel; nothing while one is open.
  void OpenGiftCode();
  void TouchGift() {}
  /// Shows btnGift only while the starter pack has not been bought.
  void SetBuyStarterPackSuccess();
  void TouchShop() { OpenShopCoin(); }
  void OpenShopCoin();
  void TouchPlay() { HideView(); }
  /// The hide sound, the input blocker on, and the game scene loading.
  void HideView();
  /// Plays `levelSelect` in the game scene.
  void SelectLevel(int levelSelect);
  /// The tester switch: on at the HackTaps-th tap, for the rest of the process.
  void TouchParty();
  void TouchLevel() { OpenPopupLevel(); }
  void OpenPopupLevel();
  void OpenRewardPopup(const std::vector<ConfigItemShopData>& listDatas);
  void SetRewardPpopup_Finished() {}
  void OpenChestPopup(bool isFullStar);
  void CloseChestPopup() {}
  /// Loads the active scene again.
  void TouchResetScene();

  /// Hides the elements the timeline brings in, then starts it.
  void InitViews();
  void InitViews_ShowView();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StartChestAnimation();
  void StartLogoFloat();
};

}  // namespace game
