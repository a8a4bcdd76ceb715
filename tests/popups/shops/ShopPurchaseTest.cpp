// A coin pack bought in the game scene's shop, against the scripted SDK bridge: the shop opens
// at the top of its list, its buy button starts the purchase at the click, every buy button
// stays disabled while the purchase is in flight, and the verified purchase pays the pack once.
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/GameContent.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/popups/shops/ItemShopIAP.h"
#include "game/ui/popups/shops/ShopPopup2.h"
#include "tests/popups/shops/ShopScene.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

class ShopPurchaseTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    RegisterGameContent();
  }
  /// The ready session's game scene at play on level 5.
  GamePlayManager& Play() {
    StartReady();
    Config::isSelectLevel = true;
    Config::currSelectLevel = 5;
    engine::SceneManager::LoadScene("Play");
    EXPECT_TRUE(StepUntil([] { return Config::gameState == Config::GAME_STATE::PLAYING; }));
    return *GamePlayManager::instance.get();
  }
  static std::vector<bool> BuyButtons(const ShopPopup2& shop) {
    std::vector<bool> states;
    for (const auto& entry : shop.listItemShopIAPs)
      if (entry->gameObject().activeSelf()) states.push_back(testing::Interactable(entry->btnBuy));
    return states;
  }
};

TEST_F(ShopPurchaseTest, APackBoughtInTheGameScenesShopIsPaidOnceAndBuyingWaitsForIt) {
  GamePlayManager& c = Play();
  auto& shop = *c.shopPopup->GetComponent<ShopPopup2>();
  c.OpenShopPopup();  // as the lose popup's continue does with too few coins
  app.StepSeconds(0.6);
  ASSERT_TRUE(shop.IsOpen());
  engine::RectTransform& content = *shop.scrollView->content;
  content.SetAnchoredPosition({0, 200});
  shop.btnClose->OnPointerClickCallBack_Completed.Emit();
  app.StepSeconds(0.6);
  c.OpenShopPopup();
  app.StepSeconds(0.6);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01) << "back at the top";
  const std::size_t packs = PurchaserManager::Offers().size();
  ASSERT_EQ(BuyButtons(shop), std::vector<bool>(packs, true));

  ItemShopIAP& first = *shop.listItemShopIAPs.front();
  testing::TapOn(app, first.btnBuy->gameObject(), 1.0);
  auto starts = Calls("startConsumablePurchase");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0][0], first.offer->ProductId());
  EXPECT_EQ(BuyButtons(shop), std::vector<bool>(packs, false))
      << "disabled while the purchase is in flight, also after the click animation";

  const int before = Coins();
  SendJson("PurchaseVerified", {{"clientPurchaseId", starts[0][1]},
                                {"transactionKey", "txn-shop"},
                                {"productId", first.offer->ProductId()},
                                {"authorityMode", "DIRECT_GAMECENTER"},
                                {"rewardJson", "{}"}});
  SendJson("PurchaseVerified", {{"clientPurchaseId", starts[0][1]},
                                {"transactionKey", "txn-shop"},
                                {"productId", first.offer->ProductId()},
                                {"authorityMode", "DIRECT_GAMECENTER"},
                                {"rewardJson", "{}"}});
  EXPECT_EQ(Coins(), before + first.offer->Coins());
  EXPECT_EQ(Config::currCoin, Coins());
  EXPECT_EQ(BuyButtons(shop), std::vector<bool>(packs, true));
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::PLAYING) << "the shop leaves the state alone";
}

}  // namespace
}  // namespace game
