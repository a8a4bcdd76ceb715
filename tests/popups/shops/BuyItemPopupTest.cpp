// The game scene's buy-booster popup and the coin shop it opens, in the real "Play" scene: the
// card of each booster, the buy for 100 coins, too few coins opening the shop over the popup,
// and play resuming once the popup has hidden.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/shops/BuyItemPopup.h"
#include "game/ui/popups/shops/ItemShop.h"
#include "game/ui/popups/shops/ShopPopup2.h"
#include "tests/hud/PlaySceneFixture.h"
#include "tests/popups/shops/ShopScene.h"

namespace game::testing {
namespace {

// Plays the purchase of a booster in the real game scene, from the press of an empty booster
// button to the return to play. PlayWithout empties one booster, PressEmpty opens the popup
// through the controller, and taps on the popup's own buttons do the rest. The tests follow the
// coins, the booster count and Config::gameState, which stays at SHOP until the popup has hidden.
class BuyItemPopupTest : public PlaySceneFixture {
 protected:
  /// Level 5 (every booster open) at play, with no booster of `type` left.
  GamePlayManager& PlayWithout(ITEMHELP_TYPE type) {
    GamePlayManager& c = Open(5);
    UntilPlaying();
    // The count is zeroed before the controller updates its counts, since a press leads to the
    // popup when none is left.
    Config::SetCount_ItemHelp(type, 0);
    c.SetUpdate_CountItem();
    return c;
  }
  static BuyItemPopup& Popup() {
    return *GamePlayManager::instance->buyItemPopup->GetComponent<BuyItemPopup>();
  }
  static ShopPopup2& Shop() {
    return *GamePlayManager::instance->shopPopup->GetComponent<ShopPopup2>();
  }
  /// Opens the popup as a press of the empty booster does, and waits for its buttons.
  void PressEmpty(ITEMHELP_TYPE type) {
    GamePlayManager& c = Controller();
    // Picks one call by type; whatever is neither UNDO nor SUGGEST falls through to the shuffle
    // button.
    type == ITEMHELP_TYPE::UNDO      ? c.TouchUndo()
    : type == ITEMHELP_TYPE::SUGGEST ? c.TouchSuggest()
                                     : c.TouchShuffle();
    Seconds(1.5);
  }
};

TEST_F(BuyItemPopupTest, EachBoosterHasItsCard) {
  const struct {
    ITEMHELP_TYPE type;
    const char* text;
  } cards[] = {{ITEMHELP_TYPE::UNDO, BuyItemPopup::kDesUndo},
               {ITEMHELP_TYPE::SUGGEST, BuyItemPopup::kDesSuggest},
               {ITEMHELP_TYPE::SHUFFLE, BuyItemPopup::kDesShuffle}};
  Open(5);
  UntilPlaying();
  BuyItemPopup& popup = Popup();
  for (const auto& card : cards) {
    // The popup is opened three times without a close between, so each call has to replace the
    // text, picture and price left by the card before.
    popup.OpenBuyItemPopup(card.type);
    EXPECT_EQ(popup.txtDes->text(), card.text);
    // The trailing space is part of the expected text.
    EXPECT_EQ(popup.txtCount->text(), "x1 ");
    const auto& picture = card.type == ITEMHELP_TYPE::UNDO      ? popup.sprite_Undo
                          : card.type == ITEMHELP_TYPE::SUGGEST ? popup.sprite_Suggest
                                                                : popup.sprite_Shuffle;
    EXPECT_EQ(popup.icon->sprite, picture);
    EXPECT_EQ(popup.configItemShop.price, Config::COIN_PRICE_ITEM);
  }
}

TEST_F(BuyItemPopupTest, TooFewCoinsOpenTheCoinShopOverThePopup) {
  PlayWithout(ITEMHELP_TYPE::SHUFFLE);
  // One coin short of the price of 100, the nearest amount that must be refused.
  Config::SetCoin(99);
  PressEmpty(ITEMHELP_TYPE::SHUFFLE);
  BuyItemPopup& popup = Popup();
  ASSERT_TRUE(popup.btnBuy->gameObject().activeInHierarchy());
  EXPECT_EQ(Config::gameState, GAME_STATE::SHOP);

  TapOn(app, popup.btnBuy->gameObject());
  EXPECT_EQ(NoticeCount(kNotEnoughCoin), 1);
  EXPECT_EQ(Config::currCoin, 99);
  EXPECT_EQ(Count(ITEMHELP_TYPE::SHUFFLE), 0);
  ASSERT_TRUE(Shop().IsOpen());
  EXPECT_TRUE(popup.gameObject().activeInHierarchy()) << "the popup stays under the shop";
  // Later siblings draw over earlier ones, so the higher index puts the shop on top.
  EXPECT_GT(Shop().transform().GetSiblingIndex(), popup.transform().GetSiblingIndex());
  EXPECT_EQ(Config::gameState, GAME_STATE::SHOP) << "the shop leaves the state alone";
}

TEST_F(BuyItemPopupTest, AHundredCoinsBuyOneBoosterAndPlayResumesAfterTheHide) {
  GamePlayManager& c = PlayWithout(ITEMHELP_TYPE::UNDO);
  // Exactly the price: 100 - 100 leaves 0, so a balance equal to the price must be enough.
  Config::SetCoin(100);
  PressEmpty(ITEMHELP_TYPE::UNDO);
  BuyItemPopup& popup = Popup();
  TapOn(app, popup.btnBuy->gameObject());
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(Count(ITEMHELP_TYPE::UNDO), 1);
  EXPECT_EQ(c.txtUndoCount->text(), "1") << "the HUD shows the new count";
  EXPECT_EQ(NoticeCount(kBuySuccess), 1);
  EXPECT_FALSE(Shop().IsOpen());
  EXPECT_TRUE(popup.gameObject().activeInHierarchy()) << "the player may buy again";
  EXPECT_EQ(Config::gameState, GAME_STATE::SHOP);

  // The short wait of 0.05 seconds lands the next check in the middle of the hide; the 0.6 seconds
  // after it let the hide finish.
  TapOn(app, popup.btnClose->gameObject(), 0.05);
  EXPECT_EQ(Config::gameState, GAME_STATE::SHOP) << "still hiding";
  Seconds(0.6);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
}

}  // namespace
}  // namespace game::testing
