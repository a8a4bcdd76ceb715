/*
 * Builds the shops' object trees and fills the fields of the components that run them.
 * BuildShopPopup lays a scrolled list into a panel and adds one entry per coin pack; in the menu's
 * form the daily gift and the starter offer go before the packs and the booster lines after them.
 * The starter pack's lines serve both its shop entry and its own popup. A construction scope has
 * to be open while components are added, so that their references are set before they wake, and
 * the builders leave the popups inactive.
 */
#include "game/content/popups/ShopPopups.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/art/ArtStyle.h"
#include "game/content/UiElements.h"
#include "game/content/popups/PopupParts.h"
#include "game/profile/Config.h"
#include "game/profile/ConfigPackData.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/shops/BuyItemPopup.h"
#include "game/ui/popups/shops/CountDownTimeGroup.h"
#include "game/ui/popups/shops/FreeCoinCountdown.h"
#include "game/ui/popups/shops/ItemPack.h"
#include "game/ui/popups/shops/ItemShop.h"
#include "game/ui/popups/shops/ItemShopIAP.h"
#include "game/ui/popups/shops/ItemShopIAP_Item.h"
#include "game/ui/popups/shops/ItemShop_FreeCoin.h"
#include "game/ui/popups/shops/ShopIAPGroup.h"
#include "game/ui/popups/shops/ShopListLayout.h"
#include "game/ui/popups/shops/ShopPopup2.h"
#include "game/ui/popups/shops/StartPackPopup.h"

namespace game {

using namespace engine;
using SHOPITEM = Config::SHOPITEM;

namespace {

constexpr Color kWhite = art::palette::kWhite;
/// Canvas units of the list's entries; offsets inside an entry are from its centre.
constexpr Vec2 kEntrySize{420, 124};
// Equals -210: entry parts are placed from the left edge by adding to it, so kEntryLeft + 70 lies
// at x = -140.
constexpr float kEntryLeft = -kEntrySize.x / 2;
/// One entry per pack picture, so that every icon of the catalogue has its picture.
constexpr int kPackPictures = 9;
constexpr int kBoosterLineCount = 3;
constexpr int kBoosterLinePrice = 250;
constexpr int kFreeCoins = 50;

/// A kit button on the picture `path` (sliced for pills) with the popups' show.
VelaUIButton* ShopButton(const std::string& name, Transform& parent, Vec2 offset, Vec2 size,
                         const std::string& path, const PopupKit& kit) {
  GameObject* go = Element(name, parent, {0.5f, 0.5f}, offset, size);
  auto* face = go->AddComponent<Image>();
  face->sprite = Resources::LoadSprite(path);
  face->type = Image::Type::Sliced;
  return MakeButton(go, kit);
}

/// A price pill at the right of an entry: its caption `captionName`, after a coin when the
/// price is in coins.
Text* PricePill(VelaUIButton*& button, Transform& entry, const std::string& path,
                const std::string& captionName, const std::string& caption, bool coin,
                const PopupKit& kit) {
  // The pill goes out through `button` and its caption through the return value, so that the
  // caller can wire both. Its x is 420 / 2 - 82 = 128 from the entry's centre, whatever the size
  // of the card it is put on.
  button = ShopButton("btnBuy", entry, {kEntrySize.x / 2 - 82, 4}, {140, 66}, path, kit);
  Transform& t = button->transform();
  if (coin) BuildPicture("coin", t, {-40, 2}, {34, 34}, "Sprite/Popup/coin");
  // With a coin at x = -40 the caption moves 14 to the right and narrows from 120 to 80 to make
  // room for it.
  return BuildLabel(captionName, t, {coin ? 14.0f : 0.0f, 2}, {coin ? 80.0f : 120.0f, 50}, caption,
                    26, kWhite);
}

/// A list entry `name` on a card of `size`, placed by the list's layout.
GameObject* Card(const std::string& name, Transform& parent, Vec2 size,
                 const char* path = "Sprite/Shop/card") {
  // The zero offset does not last: a list's ShopListLayout places the card, and the starter popup
  // sets its own anchors and position afterwards.
  GameObject* go = Element(name, parent, {0.5f, 1}, {0, 0}, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(path);
  image->type = Image::Type::Sliced;
  // Cards let presses through, so a drag that starts on one reaches the scroll area's clear image.
  image->raycastTarget = false;
  return go;
}

/// A booster's icon on the HUD's orange plate.
void BoosterPlate(Transform& parent, Vec2 offset, float side, const std::string& icon) {
  Image* plate = BuildPicture("plate", parent, offset, {side, side}, "Sprite/HUD/btn_booster");
  // The icon is a child of the plate at 62 % of its side: a plate of 92 gets an icon of about 57,
  // one of 56 about 35.
  BuildPicture("icon", plate->transform(), {0, 2}, {side * 0.62f, side * 0.62f}, icon);
}

/// One coin-pack entry: its picture, its coins and the price on its buy button.
ItemShopIAP* PackEntry(Transform& list, int picture, const PopupKit& kit) {
  // `picture` counts from 1 and picks both the object's name and its sprite: 3 gives itemShopIAP3
  // and Sprite/Shop/coins3.
  GameObject* card = Card("itemShopIAP" + std::to_string(picture), list, kEntrySize);
  Transform& t = card->transform();
  auto* entry = card->AddComponent<ItemShopIAP>();
  entry->offerIcon = BuildPicture("offerIcon", t, {kEntryLeft + 70, 4}, {104, 104},
                                  "Sprite/Shop/coins" + std::to_string(picture));
  BuildPicture("coin", t, {kEntryLeft + 148, 4}, {36, 36}, "Sprite/Popup/coin");
  entry->txtCoinCount = BuildLabel("txtCoinCount", t, {kEntryLeft + 222, 4}, {120, 50}, "0", 28);
  VelaUIButton* buy = nullptr;
  entry->txtPrice = PricePill(buy, t, "Sprite/Shop/btn_buy", "txtPrice", "", false, kit);
  entry->btnBuy = buy;
  return entry;
}

/// The scrolled list inside the shop's panel; returns its content.
Transform& ScrollList(ShopPopup2& shop, Transform& panel, Vec2 size) {
  GameObject* area = Element("scrollView", panel, {0.5f, 0.5f}, {0, -20}, size);
  area->AddComponent<Image>()->color = {0, 0, 0, 0};  // catches drags between the entries
  area->AddComponent<RectMask2D>();
  auto* scroll = area->AddComponent<ScrollRect>();
  GameObject* content = GameObject::CreateWith<RectTransform>("content", &area->transform());
  RectTransform& rt = Rt(content);
  // Anchored along the area's top edge with a top pivot: the content is as wide as the area, and
  // extra height extends it downwards. A size delta of 0 in x means no difference from the area's
  // width, while y is the real height.
  rt.SetAnchors({0, 1}, {1, 1});
  rt.SetPivot({0.5f, 1});
  rt.SetSizeDelta({0, size.y});
  rt.SetAnchoredPosition({0, 0});
  content->AddComponent<ShopListLayout>();
  scroll->content = &rt;
  shop.scrollView = scroll;
  return content->transform();
}

/// A group inside the list that stacks its own entries (the coin packs, which the shop copies).
Transform& ListGroup(const std::string& name, Transform& list) {
  // Has no height to start with, as its entries come later and its own ShopListLayout stacks them;
  // zero padding keeps the group from adding a margin inside the outer list.
  GameObject* group = Element(name, list, {0.5f, 1}, {0, 0}, {kEntrySize.x, 0});
  group->AddComponent<ShopListLayout>()->padding = 0;
  return group->transform();
}

void FreeCoinEntry(Transform& list, const PopupKit& kit) {
  GameObject* card = Card("itemShopFreeCoin", list, kEntrySize);
  Transform& t = card->transform();
  auto* entry = card->AddComponent<ItemShop_FreeCoin>();
  entry->itemShopData = {SHOPITEM::COIN, kFreeCoins, 0};
  BuildPicture("gift", t, {kEntryLeft + 70, 6}, {96, 96}, "Sprite/Shop/gift");
  BuildLabel("txtFree", t, {kEntryLeft + 200, 24}, {150, 40}, "Daily gift", 26);
  BuildPicture("coin", t, {kEntryLeft + 160, -18}, {30, 30}, "Sprite/Popup/coin");
  entry->txtCounItem = BuildLabel("txtCounItem", t, {kEntryLeft + 210, -18}, {70, 40}, "", 26);
  VelaUIButton* claim = nullptr;
  PricePill(claim, t, "Sprite/Shop/btn_free", "txtClaim", "Free", false, kit);
  entry->btnBuy = claim;

  // While today's coins are taken: the time until the next ones, under the button.
  GameObject* waiting =
      Element("countDownTimeGroup", t, {0.5f, 0.5f}, {kEntrySize.x / 2 - 82, -44}, {150, 28});
  BuildPicture("clock", waiting->transform(), {-60, 0}, {24, 24}, "Sprite/Shop/clock");
  auto* countDown = waiting->AddComponent<CountDownTimeGroup>();
  countDown->timeTxt =
      BuildLabel("timeTxt", waiting->transform(), {12, 0}, {120, 28}, "00:00:00", 20);
  // Sits on the card rather than on the waiting group, so that it keeps running when that group is
  // inactive.
  auto* glue = card->AddComponent<FreeCoinCountdown>();
  glue->freeCoin = entry;
  glue->countDown = countDown;
  glue->objCountDown = waiting;
}

/// The starter pack's lines; the offer shows them and cannot be bought.
ConfigPackData StarterPack() {
  // The order of these lines matters: kStarterIcons, the `kinds` table of the shop entry and the
  // popup's cards go by index, with the coins first. A new or moved line has to be changed in
  // those places and in the loops that count to 4.
  return {Config::IAP_ID::tilematch_starter_pack,
          {{SHOPITEM::COIN, 1000, 0},
           {SHOPITEM::UNDO, 5, 0},
           {SHOPITEM::SUGGEST, 5, 0},
           {SHOPITEM::SHUFFLE, 5, 0}},
          "tilematch_starter_pack",
          ""};
}

/// The picture of each line of the starter pack, in its order.
constexpr const char* kStarterIcons[] = {"Sprite/Shop/coins3", "Sprite/HUD/icon_undo",
                                         "Sprite/HUD/icon_suggest", "Sprite/HUD/icon_shuffle"};

/// The picture of the starter pack's line `i`: the coins as they are, a booster on its plate.
void StarterLineIcon(Transform& parent, Vec2 offset, float side, int i) {
  if (i == 0)
    BuildPicture("item", parent, offset, {side, side}, kStarterIcons[0]);
  else
    BoosterPlate(parent, offset, side, kStarterIcons[i]);
}

void StarterOfferEntry(Transform& list, const PopupKit& kit) {
  constexpr Vec2 kSize{kEntrySize.x, 170};
  GameObject* group = Element("shopIAPGroup", list, {0.5f, 1}, {0, 0}, kSize);
  auto* refresh = group->AddComponent<ShopIAPGroup>();
  GameObject* card = Card("itemShopIAP_Item", group->transform(), kSize, "Sprite/Shop/card_offer");
  Rt(card).StretchToParent();
  Transform& t = card->transform();
  auto* entry = card->AddComponent<ItemShopIAP_Item>();
  entry->configPackData = StarterPack();
  BuildLabel("txtName", t, {-70, 56}, {240, 40}, "Starter Pack", 28);
  // Pointers to members let one loop set the flag and the text field of each kind; row i belongs
  // to line i of the pack.
  const struct {
    bool ItemShopIAP_Item::*has;
    Ref<Text> ItemShopIAP_Item::*text;
    const char* textName;
  } kinds[] = {
      {&ItemShopIAP_Item::HasItemCoin, &ItemShopIAP_Item::txtCount_ItemCoin, "txtCount_ItemCoin"},
      {&ItemShopIAP_Item::HasItemUndo, &ItemShopIAP_Item::txtCount_ItemUndo, "txtCount_ItemUndo"},
      {&ItemShopIAP_Item::HasItemSuggest, &ItemShopIAP_Item::txtCount_ItemSuggest,
       "txtCount_ItemSuggest"},
      {&ItemShopIAP_Item::HasItemShuffle, &ItemShopIAP_Item::txtCount_ItemShuffle,
       "txtCount_ItemShuffle"}};
  for (int i = 0; i < 4; ++i) {
    // Steps of 66 put the four icons at x = -166, -100, -34 and 32, left of the buy pill at 128.
    const float x = kEntryLeft + 44 + 66 * i;
    entry->*kinds[i].has = true;
    StarterLineIcon(t, {x, 0}, 56, i);
    entry->*kinds[i].text = BuildLabel(kinds[i].textName, t, {x, -44}, {70, 28}, "", 20);
  }
  VelaUIButton* buy = nullptr;
  entry->txtPrice = PricePill(buy, t, "Sprite/Shop/btn_buy", "txtPrice", "", false, kit);
  entry->btnBuy = buy;
  // The refreshing component sits on the group, one level above the card, and reaches the entry
  // through this list.
  refresh->listItemShopIAPs = {entry};
}

// Laid out like PackEntry, but the price pill carries a coin and the goods are fixed here as kind,
// count and price: 3 pieces for 250 coins.
void BoosterLine(Transform& list, SHOPITEM kind, const char* icon, const char* name,
                 const PopupKit& kit) {
  GameObject* card = Card("itemShop", list, kEntrySize);
  Transform& t = card->transform();
  auto* line = card->AddComponent<ItemShop>();
  line->itemShopData = {kind, kBoosterLineCount, kBoosterLinePrice};
  BoosterPlate(t, {kEntryLeft + 70, 4}, 92, icon);
  BuildLabel("txtName", t, {kEntryLeft + 200, 22}, {140, 36}, name, 24);
  line->txtCounItem = BuildLabel("txtCounItem", t, {kEntryLeft + 200, -18}, {140, 36}, "", 26);
  VelaUIButton* buy = nullptr;
  line->txtPrice = PricePill(buy, t, "Sprite/Shop/btn_buy", "txtPrice", "", true, kit);
  line->btnBuy = buy;
}

// Opens no construction scope itself, so the caller must hold one, as BuildShopPopups does.
BuyItemPopup* BuildBuyItemPopup(Transform& canvas, const PopupKit& kit) {
  PopupRoot root = BuildPopupRoot("buyItemPopup", canvas);
  PopupPanel panel = BuildPanel("popup", *root.content, {0, 0}, {460, 600}, "Need a hand?", kit);
  auto* popup = root.root->AddComponent<BuyItemPopup>();
  popup->lockGroup = root.lockGroup;
  popup->popup = panel.view;
  Transform& t = panel.transform();
  Image* card = BuildPicture("card", t, {0, 95}, {220, 230}, "Sprite/Shop/booster_card");
  popup->icon = BuildPicture("icon", card->transform(), {0, 8}, {120, 120}, "Sprite/HUD/icon_undo");
  GameObject* badge = Element("badge", card->transform(), {1, 0}, {-36, 40}, {76, 50});
  auto* badgeFace = badge->AddComponent<Image>();
  badgeFace->sprite = Resources::LoadSprite("Sprite/HUD/badge_count");
  badgeFace->type = Image::Type::Sliced;
  popup->txtCount = BuildLabel("txtCount", badge->transform(), {2, 0}, {76, 50}, "", 26, kWhite);
  Text* des = BuildLabel("txtDes", t, {0, -60}, {380, 90}, "", 24);
  des->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
  popup->txtDes = des;
  // The caption comes from Config, so a new price there needs no change here.
  popup->btnBuy =
      BuildWideButton("btnBuy", t, {0, -200}, 250, std::to_string(Config::COIN_PRICE_ITEM),
                      ButtonColour::Green, kit, "coin");
  popup->btnClose = BuildCloseButton("btnClose", t, kit);
  popup->sprite_Undo = Resources::LoadSprite("Sprite/HUD/icon_undo");
  popup->sprite_Suggest = Resources::LoadSprite("Sprite/HUD/icon_suggest");
  popup->sprite_Shuffle = Resources::LoadSprite("Sprite/HUD/icon_shuffle");
  root.root->SetActive(false);
  return popup;
}

}  // namespace

ShopPopup2* BuildShopPopup(Transform& canvas, bool boosterLines) {
  // Holds back the components' waking until the function returns, when the references are set and
  // the root is already inactive.
  ConstructionScope scope;
  PopupKit kit;
  PopupRoot root = BuildPopupRoot("shopPopup", canvas);
  PopupPanel panel = BuildPanel("popup", *root.content, {0, 0}, {480, 780}, "Shop", kit);
  auto* shop = root.root->AddComponent<ShopPopup2>();
  shop->lockGroup = root.lockGroup;
  shop->popup = panel.view;
  Transform& list = ScrollList(*shop, panel.transform(), {440, 660});
  // Entries are added in list order, so the menu gets gift, offer, packs and then boosters;
  // without the flag the list holds the packs alone.
  if (boosterLines) {
    FreeCoinEntry(list, kit);
    StarterOfferEntry(list, kit);
  }
  Transform& packs = ListGroup("listItemShopIAPs", list);
  // Counts from 1 to 9 to match the picture numbers, so listItemShopIAPs[0] is the entry with
  // coins1.
  for (int picture = 1; picture <= kPackPictures; ++picture)
    shop->listItemShopIAPs.push_back(PackEntry(packs, picture, kit));
  if (boosterLines) {
    BoosterLine(list, SHOPITEM::UNDO, "Sprite/HUD/icon_undo", "Undo", kit);
    BoosterLine(list, SHOPITEM::SUGGEST, "Sprite/HUD/icon_suggest", "Hint", kit);
    BoosterLine(list, SHOPITEM::SHUFFLE, "Sprite/HUD/icon_shuffle", "Shuffle", kit);
  }
  shop->btnClose = BuildCloseButton("btnClose", panel.transform(), kit);
  root.root->SetActive(false);
  return shop;
}

StartPackPopup* BuildStartPackPopup(Transform& canvas) {
  ConstructionScope scope;
  PopupKit kit;
  const auto lineShow = UIAnimationData::Load("shop_line_show");
  PopupRoot root = BuildPopupRoot("startPackPopup", canvas);
  PopupPanel panel = BuildPanel("popup", *root.content, {0, 0}, {460, 620}, "Starter Pack", kit);
  auto* popup = root.root->AddComponent<StartPackPopup>();
  popup->lockGroup = root.lockGroup;
  popup->popup = panel.view;
  popup->configPackData = StarterPack();
  Transform& t = panel.transform();
  for (int i = 0; i < 4; ++i) {
    const Vec2 at{i % 2 == 0 ? -100.0f : 100.0f, i < 2 ? 120.0f : -40.0f};
    GameObject* line = Card("itemPack", t, {170, 150});
    // Card anchors to the top for a list; this popup has none, so the card is anchored and pivoted
    // at the centre instead.
    Rt(line).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rt(line).SetPivot({0.5f, 0.5f});
    Rt(line).SetAnchoredPosition(at);
    auto* pack = line->AddComponent<ItemPack>();
    pack->itemPackView = AddShowView(*line, lineShow);
    StarterLineIcon(line->transform(), {0, 16}, 84, i);
    pack->txtCountItem = BuildLabel("txtCountItem", line->transform(), {0, -47}, {150, 36}, "", 26);
    popup->listItemPack.push_back(pack);
  }
  popup->btnBuy = BuildWideButton("btnBuy", t, {0, -210}, 250, "", ButtonColour::Green, kit);
  // The wide button makes its label itself, so the label is looked up among the children. If none
  // is found, txtPrice stays null and the renaming is skipped.
  popup->txtPrice = popup->btnBuy->gameObject().GetComponentInChildren<Text>();
  if (popup->txtPrice) popup->txtPrice->gameObject().SetName("txtPrice");
  popup->btnClose = BuildCloseButton("btnClose", t, kit);
  root.root->SetActive(false);
  return popup;
}

void BuildShopPopups(GamePlayManager& controller, Transform& canvas) {
  // The game scene's shop has the coin packs but no gift, offer or boosters. BuildShopPopup opens
  // and ends its own scope, so the one below covers the buy-booster popup.
  ShopPopup2* shop = BuildShopPopup(canvas, false);
  controller.shopPopup = &shop->gameObject();
  ConstructionScope scope;
  PopupKit kit;
  controller.buyItemPopup = &BuildBuyItemPopup(canvas, kit)->gameObject();
  // The coin shop opens over the buy-booster popup when coins run short.
  shop->transform().SetAsLastSibling();
}

}  // namespace game
