// The coin shop as the menu builds it (packs, daily free coins with their countdown, the
// starter offer, boosters for coins) and the starter-pack popup, on a headless engine with a
// bound profile and no services session.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/GameContent.h"
#include "game/content/MainCamera.h"
#include "game/content/UiElements.h"
#include "game/content/popups/ShopPopups.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/services/PurchaserManager.h"
#include "game/ui/popups/shops/CountDownTimeGroup.h"
#include "game/ui/popups/shops/ItemPack.h"
#include "game/ui/popups/shops/ItemShop.h"
#include "game/ui/popups/shops/ItemShopIAP.h"
#include "game/ui/popups/shops/ItemShopIAP_Item.h"
#include "game/ui/popups/shops/ItemShop_FreeCoin.h"
#include "game/ui/popups/shops/ShopPopup2.h"
#include "game/ui/popups/shops/StartPackPopup.h"
#include "tests/popups/shops/ShopScene.h"
#include "tests/support/FreshProfileFixture.h"

namespace game::testing {
namespace {

using engine::Clock;
using SHOPITEM = Config::SHOPITEM;
using ITEMHELP_TYPE = Config::ITEMHELP_TYPE;

// Checks the coin shop and the starter popup against offers, dates and times that the tests set
// themselves. Offers makes numbered packs, the third being "coins_3" at "$3.99" for 300 coins.
// SetUp binds a profile, publishes five packs and fixes the date before it loads a scene that
// builds both popups, and the tests then open the shop and tap its buttons. Offers and clock
// overrides are shared static state, so TearDown clears them for the next test.
std::vector<CoinOffer> Offers(int count) {
  std::vector<CoinOffer> offers;
  for (int i = 1; i <= count; ++i)
    offers.emplace_back("coins_" + std::to_string(i), "$" + std::to_string(i) + ".99",
                        "coins" + std::to_string(i), 100 * i);
  return offers;
}

class MenuShopTest : public FreshProfileFixture {
 protected:
  void SetUp() override {
    FreshProfileFixture::SetUp();
    BindPlayer();
    // Brings the running coin total in line with the player just bound; the tests compare against
    // currCoin.
    Config::currCoin = Config::GetCoin();
    PurchaserManager::Publish(Offers(5), -1);
    // A fixed last day of the year keeps the daily coins independent of the real date and lets a
    // test cross into the new year.
    Clock::SetDateOverride(Clock::MakeDate(2024, 12, 31));
    RegisterGameContent();
    // The callback fills shop and starter when the scene is loaded, so both stay null until
    // LoadScene below. They are plain pointers to objects of that scene.
    engine::SceneManager::RegisterScene("ShopTest", [this] {
      CreateMainCamera({1, 1, 1, 1});
      engine::Transform& canvas = CameraCanvas("canvas", "Popup", 0, {540, 960})->transform();
      shop = BuildShopPopup(canvas, true);
      starter = BuildStartPackPopup(canvas);
    });
    engine::SceneManager::LoadScene("ShopTest");
    app.Step(2);
  }
  void TearDown() override {
    Clock::SetDateOverride(std::nullopt);
    Clock::SetUtcOverride(std::nullopt);
    PurchaserManager::Publish({}, -1);
    FreshProfileFixture::TearDown();
  }

  void Open() {
    shop->OpenPopup();
    app.StepSeconds(0.6);
  }
  void Close() {
    TapOn(app, shop->btnClose->gameObject(), 0.6);
    ASSERT_FALSE(shop->IsOpen());
  }
  /// Shows the end of the list, where the booster lines are.
  void ScrollToTheEnd() {
    engine::RectTransform& content = *shop->scrollView->content;
    // Moves the content up by the part that does not fit: a list 900 high in a view 660 high goes
    // to y = 240, which brings its last line to the bottom edge.
    content.SetAnchoredPosition({0, content.sizeDelta().y - shop->scrollView->ViewBounds().height});
    app.Step();
  }
  /// The shop's one part of type T, active or not.
  template <class T>
  T* Find() const {
    // Passing true includes inactive objects, such as a hidden countdown. The result can be null,
    // so callers assert it before use.
    return shop->gameObject().GetComponentInChildren<T>(true);
  }
  std::vector<ItemShop*> BoosterLines() const {
    return shop->gameObject().GetComponentsInChildren<ItemShop>(true);
  }

  engine::HeadlessApp app;
  ShopPopup2* shop = nullptr;
  StartPackPopup* starter = nullptr;
};

TEST_F(MenuShopTest, EntriesGrowByCopiesOfTheFirstAndNeverShrink) {
  // A scene list of three entries, whose pictures are the only ones the shop knows.
  for (std::size_t i = 3; i < shop->listItemShopIAPs.size(); ++i)
    engine::Destroy(&shop->listItemShopIAPs[i]->gameObject());
  shop->listItemShopIAPs.resize(3);
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  // Noted before the opening, which fills the entries and may change their pictures.
  for (const auto& entry : shop->listItemShopIAPs) pictures.push_back(entry->offerIcon->sprite);

  Open();
  // Five offers meet three entries, so two copies are added.
  ASSERT_EQ(shop->listItemShopIAPs.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ItemShopIAP& entry = *shop->listItemShopIAPs[i];
    EXPECT_TRUE(entry.gameObject().activeSelf());
    EXPECT_EQ(entry.transform().parent(), shop->listItemShopIAPs[0]->transform().parent());
    // Entry 0 shows 100 coins at $1.99 and entry 4 shows 500 coins at $5.99.
    EXPECT_EQ(entry.txtCoinCount->text(), std::to_string(100 * (i + 1)));
    EXPECT_EQ(entry.txtPrice->text(), "$" + std::to_string(i + 1) + ".99");
    EXPECT_FALSE(Interactable(entry.btnBuy)) << "no services session";
    if (i < 3) {
      EXPECT_EQ(entry.offerIcon->sprite, pictures[i]);
      EXPECT_TRUE(entry.offerIcon->enabled());
    } else {
      // The fourth and fifth packs name pictures that none of the three original entries has.
      // Their image is switched off, so the copies do not show the first entry's picture.
      EXPECT_FALSE(entry.offerIcon->enabled()) << "coins" << i + 1 << " has no picture";
    }
  }

  PurchaserManager::Publish(Offers(2), 2);  // while the shop is open
  // With two offers the list still holds five entries; the last three are merely inactive and can
  // be used again.
  ASSERT_EQ(shop->listItemShopIAPs.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(shop->listItemShopIAPs[i]->gameObject().activeSelf(), i < 2) << i;

  Close();
  PurchaserManager::Publish(Offers(4), 3);  // followed while closed
  // activeSelf reads the entry's own flag, so the check works although the closed shop above it is
  // hidden.
  EXPECT_TRUE(shop->listItemShopIAPs[3]->gameObject().activeSelf());
}

TEST_F(MenuShopTest, EveryOpeningScrollsBackToTheTop) {
  Open();
  engine::RectTransform& content = *shop->scrollView->content;
  ASSERT_GT(content.sizeDelta().y, 660) << "the list is longer than its view";
  // Leaves the list scrolled when the shop closes, so that the next opening has a position to
  // reset.
  content.SetAnchoredPosition({0, 300});
  Close();
  Open();
  EXPECT_NEAR(content.anchoredPosition().y, 0, 0.01);
  EXPECT_FALSE(shop->lockGroup->activeSelf()) << "lowered once the panel has shown";
}

TEST_F(MenuShopTest, TheFreeCoinsComeOncePerLocalCalendarDay) {
  auto* free = Find<ItemShop_FreeCoin>();
  auto* countDown = Find<CountDownTimeGroup>();
  ASSERT_TRUE(free && countDown);
  const int before = Config::currCoin;
  Open();
  ASSERT_TRUE(Interactable(free->btnBuy));
  EXPECT_FALSE(countDown->gameObject().activeSelf()) << "nothing to wait for";
  TapOn(app, free->btnBuy->gameObject());
  EXPECT_EQ(Config::currCoin, before + free->itemShopData.countItem);
  EXPECT_FALSE(Interactable(free->btnBuy));
  EXPECT_TRUE(countDown->gameObject().activeSelf());

  // The same day: disabled at the next opening, and a claim that gets through anyway is ignored.
  Close();
  Open();
  EXPECT_FALSE(Interactable(free->btnBuy));
  // Called directly, past the disabled button, so the rule of one claim a day has to hold inside
  // Claim as well.
  free->Claim();
  EXPECT_EQ(Config::currCoin, before + free->itemShopData.countItem);

  // New Year's Day is a new day, though its number is lower.
  Close();
  // Day of the month falls from 31 to 1 and day of the year from 366 to 1, so the dates must be
  // compared for being different; asking for a greater number would withhold the coins.
  Clock::SetDateOverride(Clock::MakeDate(2025, 1, 1));
  Open();
  EXPECT_TRUE(Interactable(free->btnBuy));
  TapOn(app, free->btnBuy->gameObject());
  EXPECT_EQ(Config::currCoin, before + 2 * free->itemShopData.countItem);
}

TEST_F(MenuShopTest, TheCountdownRunsToTheNextLocalMidnightAndThenOffersTheCoins) {
  // Makes local time equal UTC, so the next local midnight is exactly kMidnight on whatever
  // machine runs the test.
  LocalZone utc("UTC");
  constexpr std::int64_t kMidnight = 1735689600000;  // 1 January 2025, 00:00 UTC
  Clock::SetUtcOverride(kMidnight - 10'000);
  auto* free = Find<ItemShop_FreeCoin>();
  auto* countDown = Find<CountDownTimeGroup>();
  Open();
  TapOn(app, free->btnBuy->gameObject());
  ASSERT_FALSE(Interactable(free->btnBuy));
  // Ten seconds were left when the shop opened; the frames run since then bring the text down to
  // nine.
  EXPECT_EQ(countDown->timeTxt->text(), "00:00:09");

  // Frames stop in the background: the count is taken from the clock again on resume.
  app.engine().QueuePause(true);
  // The pause is only queued above; this step delivers it before the clock is moved.
  app.Step();
  // The clock jumps 7.5 seconds with no frames run. A count kept by frames would still stand near
  // nine, while the clock gives 2.5 seconds, shown as 2 and not rounded up.
  Clock::SetUtcOverride(kMidnight - 2'500);
  app.engine().QueuePause(false);
  app.Step();
  EXPECT_EQ(countDown->timeTxt->text(), "00:00:02");

  // Capturing starts before the steps below, because the expected line is logged while they run.
  engine::ScopedLogCapture log;
  // Date and UTC time have separate overrides, so both are moved to the new day.
  Clock::SetDateOverride(Clock::MakeDate(2025, 1, 1));
  Clock::SetUtcOverride(kMidnight);
  // Three seconds outlast the 2.5 that were left on the countdown.
  app.StepSeconds(3);
  EXPECT_TRUE(Interactable(free->btnBuy)) << "offered again at midnight, without reopening";
  EXPECT_FALSE(countDown->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains("AAAAAAAAAAAAAAAAAA:False"));
}

TEST_F(MenuShopTest, ABoosterLineChargesItsPriceOrSaysThereAreTooFewCoins) {
  ItemShop* undo = nullptr;
  for (ItemShop* line : BoosterLines())
    if (line->itemShopData.shopItemType == SHOPITEM::UNDO) undo = line;
  ASSERT_TRUE(undo);
  // Price and count are read from the line's own data, so the test holds whatever the shop
  // charges.
  const int price = undo->itemShopData.price;
  const int owned = Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO);
  // One coin below the price, the nearest amount that must be refused.
  Config::SetCoin(price - 1);
  Open();
  EXPECT_EQ(undo->txtPrice->text(), std::to_string(price));
  EXPECT_EQ(undo->txtCounItem->text(), "x" + std::to_string(undo->itemShopData.countItem));

  // Brings the line into view before its button is tapped; it stays there for the second tap.
  ScrollToTheEnd();
  TapOn(app, undo->btnBuy->gameObject());
  EXPECT_EQ(NoticeCount(kNotEnoughCoin), 1);
  EXPECT_EQ(Config::currCoin, price - 1);
  EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), owned);

  // Exactly the price, so the purchase must pass and leave 0 coins.
  Config::SetCoin(price);
  TapOn(app, undo->btnBuy->gameObject());
  EXPECT_EQ(Config::currCoin, 0);
  EXPECT_EQ(Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO), owned + undo->itemShopData.countItem);
  EXPECT_EQ(NoticeCount(kBuySuccess), 1);
}

TEST_F(MenuShopTest, TheStarterOfferListsItsPackAndCannotBeBought) {
  Open();
  auto* card = Find<ItemShopIAP_Item>();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->txtCount_ItemCoin->text(), "x1000");
  EXPECT_EQ(card->txtCount_ItemShuffle->text(), "x5");
  EXPECT_FALSE(Interactable(card->btnBuy));

  starter->ShowStartPack();
  app.StepSeconds(1.5);
  EXPECT_TRUE(starter->btnClose->gameObject().activeInHierarchy());
  EXPECT_EQ(starter->txtPrice->text(), "");
  EXPECT_FALSE(Interactable(starter->btnBuy));
  std::vector<std::string> lines;
  for (const auto& pack : starter->listItemPack) {
    EXPECT_TRUE(pack->gameObject().activeInHierarchy());
    lines.push_back(pack->txtCountItem->text());
  }
  // The order counts too: the coins come first, then the three boosters with five each.
  EXPECT_EQ(lines, (std::vector<std::string>{"x1000", "x5", "x5", "x5"}));
  // Called past the disabled button: the player gets a notice that payment is unavailable.
  starter->Buy();
  EXPECT_EQ(NoticeCount(StartPackPopup::kPaymentUnavailable), 1);
}

}  // namespace
}  // namespace game::testing
