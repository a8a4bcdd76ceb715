// The menu: its timeline, where its buttons lead, the tester switch, the gift-code panel, the
// coin displays and the quit question.

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/menu/QuitConfirm.h"
#include "game/services/LumenGiftPanel.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuManager.h"
#include "game/session/Menu_CoinGroup.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/screens/CoinGroup.h"
#include "tests/scenes/SceneFlowFixture.h"

namespace game::testing {
namespace {

class MenuSceneTest : public SceneFlowFixture {
 protected:
  void SetUp() override {
    SceneFlowFixture::SetUp();
    // The fixture's link reads this flag at the moment it is asked, so setting it after the base
    // set-up still makes the session ready before the menu loads.
    ready = true;
    Config::isHackMode = false;
  }
  void TearDown() override {
    // The tester switch is static and outlives the test, so it is cleared here as well as in SetUp
    // to keep it from leaking into later tests.
    Config::isHackMode = false;
    SceneFlowFixture::TearDown();
  }
  MenuManager& OpenMenu() {
    Open(kMenuScene);
    // ASSERT_TRUE returns without a value and so can't be used in a function that returns a
    // reference. The reference is good while the menu scene stays loaded.
    EXPECT_TRUE(MenuManager::instance);
    return *MenuManager::instance.get();
  }
  template <class T>
  static bool Shown(const engine::Ref<T>& element) {
    // An unset or destroyed element counts as hidden, and so does one whose own flag is on but
    // whose parent is inactive.
    return element && element->gameObject().activeInHierarchy();
  }
};

TEST_F(MenuSceneTest, TheTimelineBringsTheButtonsInAndPlayOpensTheGameSceneOnce) {
  MenuManager& menu = OpenMenu();
  EXPECT_FALSE(Shown(menu.btnPlay));
  EXPECT_FALSE(Shown(menu.logo));
  EXPECT_FALSE(menu.lockGroup->activeSelf());
  // The timeline is sampled at two moments: the settings button and the coins are in after 0.2 s
  // while the shop button is still out, and the others have followed by 1.2 s.
  app.StepSeconds(0.2);
  EXPECT_TRUE(Shown(menu.btnSetting));
  EXPECT_TRUE(Shown(menu.coinGroup));
  EXPECT_FALSE(Shown(menu.btnShop));
  app.StepSeconds(1);
  for (bool shown : {Shown(menu.btnShop), Shown(menu.btnChest), Shown(menu.logo),
                     Shown(menu.btnLevel), Shown(menu.btnPlay), Shown(menu.btnGift)})
    EXPECT_TRUE(shown);
  EXPECT_FALSE(Shown(menu.btnParty)) << "the tester switch stays hidden";
  const float logoY =
      static_cast<engine::RectTransform&>(menu.logo->transform()).anchoredPosition().y;
  // The float is proved by two samples half a second apart, with the later one lower. Changing its
  // speed or phase can turn this comparison round although the logo still moves.
  app.StepSeconds(0.5);
  EXPECT_LT(static_cast<engine::RectTransform&>(menu.logo->transform()).anchoredPosition().y, logoY)
      << "the logo floats";

  Click(menu.btnPlay->gameObject());
  app.StepSeconds(0.5);
  EXPECT_EQ(ActiveScene(), kPlayScene);
}

TEST_F(MenuSceneTest, SelectingALevelPlaysIt) {
  MenuManager& menu = OpenMenu();
  menu.SelectLevel(7);
  app.Step(3);
  EXPECT_EQ(ActiveScene(), kPlayScene);
  ASSERT_TRUE(GamePlayManager::instance);
  EXPECT_EQ(GamePlayManager::instance->level(), 7);
}

TEST_F(MenuSceneTest, TheTenthPartyTapTurnsTheTesterSwitchOn) {
  MenuManager& menu = OpenMenu();
  for (int tap = 1; tap <= 9; ++tap) menu.TouchParty();
  EXPECT_FALSE(Config::isHackMode) << "not at the ninth";
  menu.TouchParty();
  EXPECT_TRUE(Config::isHackMode) << "at the tenth";
  // The switch is cleared by hand so that an eleventh tap turning it on again would be noticed.
  // The tap count must match ten exactly, not ten or more.
  Config::isHackMode = false;
  menu.TouchParty();
  EXPECT_FALSE(Config::isHackMode) << "the eleventh changes nothing";
}

TEST_F(MenuSceneTest, TheGiftCodeButtonOpensOnePanelAtATime) {
  MenuManager& menu = OpenMenu();
  // The gift button comes in with the timeline, so it has to be on screen before a click can land
  // on it.
  app.StepSeconds(1.2);
  Click(menu.giftRedeem->gameObject());
  ASSERT_TRUE(menu.giftPanel);
  EXPECT_TRUE(dynamic_cast<LumenGiftPanel*>(menu.giftPanel.get()));
  EXPECT_EQ(&menu.giftPanel->transform().parent()->gameObject(), &menu.safeArea->gameObject());
  // The first panel's address is kept so that the second call can be shown to return the same
  // panel and not a replacement.
  engine::Component* first = menu.giftPanel.get();
  menu.OpenGiftCode();
  EXPECT_EQ(menu.giftPanel.get(), first);
  EXPECT_EQ(engine::FindObjectsOfType<LumenGiftPanel>().size(), 1u);

  static_cast<LumenGiftPanel*>(first)->Close();
  // The step lets the closed panel's destruction take effect. After it giftPanel reads as empty,
  // which is what allows a new one to open.
  app.Step();
  EXPECT_FALSE(menu.giftPanel);
  menu.OpenGiftCode();
  EXPECT_TRUE(menu.giftPanel) << "a closed panel can be opened again";
}

// Calling an opener whose popup is absent must neither fail nor leave the scene. The game state
// still ends as WIN after the five calls.
TEST_F(MenuSceneTest, PopupsThatAreNotThereAreSkipped) {
  MenuManager& menu = OpenMenu();
  menu.OpenShopCoin();
  menu.OpenSettingPopup();
  menu.OpenPopupLevel();
  menu.OpenChestPopup(true);
  menu.OpenRewardPopup({});
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::WIN);
  EXPECT_EQ(ActiveScene(), kMenuScene);
}

TEST_F(MenuSceneTest, EscAsksBeforeQuitting) {
  OpenMenu();
  auto* confirm = engine::FindObjectOfType<menu::QuitConfirm>();
  ASSERT_TRUE(confirm);
  EXPECT_FALSE(confirm->panel->activeSelf());
  // Press and release go out in separate frames, so the next call arrives as a new key press.
  auto escape = [this] {
    engine::Input::QueueKey({"escape", true});
    app.Step();
    engine::Input::QueueKey({"escape", false});
    app.Step();
  };
  escape();
  EXPECT_TRUE(confirm->panel->activeSelf());
  escape();
  EXPECT_FALSE(confirm->panel->activeSelf()) << "a second Esc stays";
  EXPECT_FALSE(engine::Application::isQuitRequested());
  // The second Esc closed the question, so a third is needed to bring it back before its quit
  // button can be clicked.
  escape();
  app.StepSeconds(0.5);
  Click(confirm->btnQuit->gameObject());
  app.StepSeconds(0.5);
  EXPECT_TRUE(engine::Application::isQuitRequested());
}

// Both coin displays show the coins, follow every change and stop listening when destroyed.
TEST_F(MenuSceneTest, CoinDisplaysFollowTheCoinsAndUnsubscribeWhenDestroyed) {
  MenuManager& menu = OpenMenu();
  engine::GameObject* other = engine::GameObject::CreateWith<engine::RectTransform>("coins");
  auto* plain = other->AddComponent<CoinGroup>();
  plain->txtCoin =
      engine::GameObject::CreateWith<engine::RectTransform>("txtCoin", &other->transform())
          ->AddComponent<engine::Text>();
  // The new display gets a frame to subscribe before the listeners are counted. Without it the
  // count would be taken too early and the checks below would be off by one.
  app.Step();
  const std::size_t listening = Config::OnChangeCoin.Count();
  // The change is relative because the starting amount comes from the profile. The second that
  // follows leaves time for the text and the punch to finish.
  Config::SetCoin(Config::currCoin + 40);
  app.StepSeconds(1);
  const std::string shown = std::to_string(Config::currCoin);
  EXPECT_EQ(menu.coinGroup->txtCoin->text(), shown);
  EXPECT_EQ(plain->txtCoin->text(), shown);
  EXPECT_FLOAT_EQ(plain->txtCoin->transform().localScale().x, 1) << "the punch ends at scale 1";

  engine::Destroy(other);
  app.Step();
  EXPECT_EQ(Config::OnChangeCoin.Count(), listening - 1);
  // Leaving the menu scene destroys its own display, which takes the count from one below the
  // starting figure to two below.
  engine::SceneManager::LoadScene(kLoadScene);
  app.Step(2);
  EXPECT_EQ(Config::OnChangeCoin.Count(), listening - 2) << "the menu's display went with it";
  // Raises the event once more after both displays are gone, so a handler left behind would run
  // here.
  Config::SetCoin(Config::currCoin + 1);
}

}  // namespace
}  // namespace game::testing
