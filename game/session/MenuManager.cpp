/*
 * Drives the menu from button taps. Start attaches the handlers, then hides the elements and lets
 * a timed sequence show them again. After that a tap either looks up a screen interface on a wired
 * popup object and calls it, or loads a scene. The level picked here reaches the game scene
 * through static Config fields, so they must be written before the load starts.
 */
#include "game/session/MenuManager.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/Config.h"
#include "game/session/MenuScreens.h"
#include "game/session/Menu_CoinGroup.h"
#include "game/session/PlayScreens.h"
#include "game/session/SceneElements.h"
#include "game/session/SceneNames.h"
#include "game/session/ServicesLink.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/WiredElements.h"

namespace game {

using engine::GameObject;

namespace {

SoundManager* Sounds() { return SoundManager::instance.get(); }

}  // namespace

void MenuManager::Awake() { instance.Claim(this); }

void MenuManager::OnDestroy() { instance.Release(this); }

void MenuManager::Start() {
  // Pairs each button field with its handler so that one loop can attach them all. The pairs refer
  // to the fields themselves, and an unwired button is skipped. The lambda copies the member
  // pointer, because this array is gone by the time a tap arrives.
  const std::pair<engine::Ref<VelaUIButton>&, void (MenuManager::*)()> touches[] = {
      {btnSetting, &MenuManager::TouchSetting},
      {btnShop, &MenuManager::TouchShop},
      {btnPlay, &MenuManager::TouchPlay},
      {btnParty, &MenuManager::TouchParty},
      {btnLevel, &MenuManager::TouchLevel}};
  for (const auto& [button, touch] : touches)
    if (button) button->OnPointerClickCallBack_Completed.Add([this, touch] { (this->*touch)(); });
  if (giftRedeem) giftRedeem->onClick.Add([this] { OpenGiftCode(); });

  if (txtLevel) txtLevel->SetText("Level: " + std::to_string(Config::currLevel));
  InitViews();
}

void MenuManager::InitViews() {
  Deactivate({ObjectOf(lockGroup), ObjectOf(btnSetting), ObjectOf(btnShop), ObjectOf(coinGroup),
              ObjectOf(btnPlay), ObjectOf(btnParty), ObjectOf(btnLevel), ObjectOf(btnChest),
              ObjectOf(logo)});
  InitViews_ShowView();
}

void MenuManager::InitViews_ShowView() {
  // The times are positions counted from the start of the sequence, not gaps between steps: the
  // logo comes at 0.45 s and the level button 0.05 s later. The idle animations wait until 1.0 s,
  // 0.25 s after the play button, when their targets have already been shown.
  engine::Tweens::Sequence(this)
      .InsertCallback(0.1f,
                      [this] {
                        if (SoundManager* sounds = Sounds()) sounds->PlaySound_ShowView();
                        ShowElement(ObjectOf(btnSetting));
                        ShowElement(ObjectOf(coinGroup));
                      })
      .InsertCallback(0.3f,
                      [this] {
                        ShowElement(ObjectOf(btnShop));
                        ShowElement(ObjectOf(btnChest));
                      })
      .InsertCallback(0.45f, [this] { ShowElement(ObjectOf(logo)); })
      .InsertCallback(0.5f, [this] { ShowElement(ObjectOf(btnLevel)); })
      .InsertCallback(0.75f, [this] { ShowElement(ObjectOf(btnPlay)); })
      .InsertCallback(1.0f, [this] {
        StartChestAnimation();
        StartLogoFloat();
      });
}

void MenuManager::StartChestAnimation() {
  auto* chest = btnChest ? btnChest->GetComponent<ChestButtonScreen>() : nullptr;
  if (chest)
    chest->SetAnimation();
  else
    engine::Debug::Log("btnChest carries no chest button: SetAnimation() skipped");
}

void MenuManager::StartLogoFloat() {
  if (!logo) return;
  // The float moves an anchored position, which only a RectTransform has, so a logo with another
  // transform stays still.
  auto* rt = dynamic_cast<engine::RectTransform*>(&logo->transform());
  if (!rt) return;
  // With SetRelative, -30 is an offset and not a target: a logo resting at y = 200 glides to 170
  // in one second, returns to 200 in the next, and repeats without end. The setter reads x afresh
  // on each step, so only y is driven.
  engine::Tweens::To<float>(
      rt, [rt] { return rt->anchoredPosition().y; },
      [rt](float y) {
        rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
      },
      -30, 1)
      .SetEase(engine::Ease::Linear)
      .SetRelative()
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void MenuManager::OpenSettingPopup() {
  if (auto* popup =
          ScreenOnPopup<SettingScreen>(settingPopup, "settingPopup", "OpenSettingPopup()"))
    popup->OpenSettingPopup();
}

void MenuManager::OpenGiftCode() {
  // Checked before anything is loaded or copied, so repeated taps cannot stack panels.
  if (giftPanel) return;
  const engine::Template panel = engine::Resources::LoadTemplate(GiftCodeTemplate);
  const ServicesLink& link = InstalledServicesLink();
  // All three needs are checked before the copy is made, so a failure leaves no empty panel under
  // safeArea. The message names just the first one missing, in the order template, safeArea, link.
  if (!panel || !safeArea || !link.addGiftPanel) {
    engine::Debug::LogError(std::string("The gift-code panel cannot open: ") +
                            (!panel ? "no template at \"" + std::string(GiftCodeTemplate) + "\""
                             : !safeArea ? std::string("the menu has no safeArea")
                                         : std::string("no services session is linked")));
    return;
  }
  GameObject* copy = engine::Instantiate(panel, safeArea.get());
  // The stored component is what the guard at the top tests on the next tap.
  giftPanel = link.addGiftPanel(*copy);
}

void MenuManager::SetBuyStarterPackSuccess() {
  if (btnGift)
    btnGift->gameObject().SetActive(!Config::GetBuyIAP(Config::IAP_ID::tilematch_starter_pack));
}

void MenuManager::OpenShopCoin() {
  if (auto* popup = ScreenOnPopup<ShopScreen>(shopPopup, "shopPopup", "OpenPopup()"))
    popup->OpenPopup();
}

void MenuManager::HideView() {
  if (SoundManager* sounds = Sounds()) sounds->PlaySound_HideView();
  // Raised before the load is requested, because an asynchronous load leaves the menu on screen
  // for a while and further taps could otherwise start other actions.
  if (lockGroup) lockGroup->SetActive(true);
  engine::SceneManager::LoadSceneAsync(kPlayScene);
}

void MenuManager::SelectLevel(int levelSelect) {
  // Both fields are set before HideView(), which starts the load. TouchPlay() calls HideView()
  // directly and leaves them as they are.
  Config::currSelectLevel = levelSelect;
  Config::isSelectLevel = true;
  HideView();
}

void MenuManager::TouchParty() {
  countHack += 1;
  // Equality makes the switch fire once: the tenth tap sets it, and later taps only raise the
  // count. The count belongs to this component and starts at 0 with each new menu, while the
  // switch is static and stays on.
  if (countHack == HackTaps) Config::isHackMode = true;
}

void MenuManager::OpenPopupLevel() {
  engine::Debug::Log("OpenPopupLevel");
  if (auto* popup = ScreenOnPopup<LevelScreen>(levelPopup, "levelPopup", "ShowLevelPopup()"))
    popup->ShowLevelPopup();
}

void MenuManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& listDatas) {
  Config::gameState = Config::GAME_STATE::WIN;
  if (auto* popup =
          ScreenOnPopup<RewardScreen>(rewardPopup, "rewardPopup", "OpenRewardPopup(list)"))
    popup->OpenRewardPopup(listDatas);
}

void MenuManager::OpenChestPopup(bool isFullStar) {
  if (auto* popup = ScreenOnPopup<ChestScreen>(
          chestPopup, "chestPopup",
          std::string("OpenChestPopup(") + (isFullStar ? "true" : "false") + ")"))
    popup->OpenChestPopup(isFullStar);
}

void MenuManager::TouchResetScene() {
  engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}

}  // namespace game
