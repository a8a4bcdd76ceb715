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

constexpr Color kInk = art::palette::kInk;
constexpr Color kWhite = art::palette::kWhite;
constexpr Color kDim{0.12f, 0.07f, 0.03f, 0.62f};
/// Canvas units of the list's entries.
constexpr Vec2 kEntrySize{420, 124};
/// One entry per pack picture, so that every icon of the catalogue has its picture.
constexpr int kPackPictures = 9;
constexpr int kBoosterLineCount = 3;
constexpr int kBoosterLinePrice = 250;
constexpr int kFreeCoins = 50;

struct Presets {
  std::shared_ptr<const UIAnimationData> show = UIAnimationData::Load("popup_show");
  std::shared_ptr<const UIAnimationData> hide = UIAnimationData::Load("popup_hide");
  std::shared_ptr<const UIAnimationData> punch = UIAnimationData::Load("button_punch");
  std::shared_ptr<const UIAnimationData> buttonShow = UIAnimationData::Load("shop_button_show");
  std::shared_ptr<const UIAnimationData> lineShow = UIAnimationData::Load("shop_line_show");
};

const Presets& SharedPresets() {
  static const Presets presets;  // data files, read once
  return presets;
}

GameObject* FullScreen(const std::string& name, Transform& parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  Rt(go).StretchToParent();
  return go;
}

Image* Picture(GameObject* go, const std::string& path, bool sliced = false) {
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(path);
  image->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

Text* Caption(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
              const std::string& text, int fontSize, Color color = kInk,
              TextAnchor alignment = TextAnchor::MiddleCenter) {
  GameObject* go = Element(name, parent, anchor, offset, size);
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(fontSize);
  t->SetAlignment(alignment);
  t->color = color;
  t->raycastTarget = false;
  return t;
}

void AddView(GameObject* go, std::shared_ptr<const UIAnimationData> show,
             std::shared_ptr<const UIAnimationData> hide = nullptr) {
  auto* view = go->AddComponent<VelaUIView>();
  view->UseShowBehavior = show != nullptr;
  view->ShowBehavior.uIAnimationData = std::move(show);
  view->UseHideBehavior = hide != nullptr;
  view->HideBehavior.uIAnimationData = std::move(hide);
}

/// A kit button on the picture `path` (sliced for pills) with its own show.
VelaUIButton* ShopButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                         Vec2 size, const std::string& path, bool sliced = true) {
  GameObject* go = Element(name, parent, anchor, offset, size);
  Picture(go, path, sliced)->raycastTarget = true;
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = SharedPresets().punch;
  AddView(go, SharedPresets().buttonShow);
  return button;
}

/// A green buy pill with a caption named `captionName` and an optional coin before it.
Text* BuyPill(VelaUIButton* button, const std::string& captionName, const std::string& caption,
              bool coin) {
  Transform& t = button->transform();
  const Vec2 size = Rt(&button->gameObject()).sizeDelta();
  if (coin) {
    GameObject* icon = Element("coin", t, {0, 0.5f}, {30, 2}, {34, 34});
    Picture(icon, "Sprite/Shop/coin");
  }
  return Caption(captionName, t, {0.5f, 0.5f}, {coin ? 14.0f : 0.0f, 2}, {size.x - 30, size.y},
                 caption, 26, kWhite);
}

/// The full-screen root of a popup: a dim that swallows taps, the input lock over everything,
/// and a panel with its title. Returns the panel.
struct PopupFrame {
  GameObject* root;
  GameObject* lockGroup;
  GameObject* panel;
};

PopupFrame Frame(const std::string& name, Transform& canvas, Vec2 panelSize,
                 const std::string& title) {
  GameObject* root = FullScreen(name, canvas);
  auto* dim = root->AddComponent<Image>();
  dim->color = kDim;
  GameObject* panel = Element("popup", root->transform(), {0.5f, 0.5f}, {0, 0}, panelSize);
  Picture(panel, "Sprite/Shop/panel", true);
  AddView(panel, SharedPresets().show, SharedPresets().hide);
  GameObject* ribbon = Element("title", panel->transform(), {0.5f, 1}, {0, 4}, {320, 78});
  Picture(ribbon, "Sprite/Shop/ribbon", true);
  Caption("txtTitle", ribbon->transform(), {0.5f, 0.5f}, {0, 3}, {280, 60}, title, 34, kWhite);
  GameObject* lock = FullScreen("lockGroup", root->transform());
  auto* blocker = lock->AddComponent<Image>();
  blocker->color = {0, 0, 0, 0};
  lock->SetActive(false);
  root->SetActive(false);
  return {root, lock, panel};
}

VelaUIButton* CloseButton(Transform& panel) {
  return ShopButton("btnClose", panel, {1, 1}, {-26, -22}, {76, 82}, "Sprite/Shop/btn_close",
                    false);
}

GameObject* Card(const std::string& name, Transform& parent, Vec2 size,
                 const char* path = "Sprite/Shop/card") {
  GameObject* go = Element(name, parent, {0.5f, 1}, {0, 0}, size);
  Picture(go, path, true);
  return go;
}

/// One coin-pack entry: its picture, its coins and the price on its buy button.
ItemShopIAP* PackEntry(Transform& list, int picture) {
  GameObject* card = Card("itemShopIAP" + std::to_string(picture), list, kEntrySize);
  auto* entry = card->AddComponent<ItemShopIAP>();
  GameObject* icon = Element("offerIcon", card->transform(), {0, 0.5f}, {70, 4}, {104, 104});
  entry->offerIcon = Picture(icon, "Sprite/Shop/coins" + std::to_string(picture));
  GameObject* coin = Element("coin", card->transform(), {0, 0.5f}, {148, 4}, {36, 36});
  Picture(coin, "Sprite/Shop/coin");
  entry->txtCoinCount = Caption("txtCoinCount", card->transform(), {0, 0.5f}, {222, 4}, {110, 50},
                                "0", 32, kInk, TextAnchor::MiddleLeft);
  entry->btnBuy = ShopButton("btnBuy", card->transform(), {1, 0.5f}, {-82, 4}, {140, 66},
                             "Sprite/Shop/btn_buy");
  entry->txtPrice = BuyPill(entry->btnBuy.get(), "txtPrice", "", false);
  return entry;
}

/// The scrolled list inside the shop's panel; returns its content.
Transform& ScrollList(ShopPopup2& shop, Transform& panel, Vec2 size) {
  GameObject* area = Element("scrollView", panel, {0.5f, 0.5f}, {0, -20}, size);
  auto* hit = area->AddComponent<Image>();
  hit->color = {0, 0, 0, 0};  // catches drags between the entries
  area->AddComponent<RectMask2D>();
  auto* scroll = area->AddComponent<ScrollRect>();
  scroll->movementType = ScrollRect::MovementType::Elastic;
  GameObject* content = GameObject::CreateWith<RectTransform>("content", &area->transform());
  RectTransform& rt = Rt(content);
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
  GameObject* group = Element(name, list, {0.5f, 1}, {0, 0}, {kEntrySize.x, 0});
  group->AddComponent<ShopListLayout>()->padding = 0;
  return group->transform();
}

void FreeCoinEntry(Transform& list) {
  GameObject* card = Card("itemShopFreeCoin", list, kEntrySize);
  auto* entry = card->AddComponent<ItemShop_FreeCoin>();
  entry->itemShopData = {SHOPITEM::COIN, kFreeCoins, 0};
  GameObject* gift = Element("gift", card->transform(), {0, 0.5f}, {70, 6}, {96, 96});
  Picture(gift, "Sprite/Shop/gift");
  Caption("txtFree", card->transform(), {0, 0.5f}, {200, 24}, {150, 40}, "Daily gift", 26, kInk,
          TextAnchor::MiddleLeft);
  GameObject* coin = Element("coin", card->transform(), {0, 0.5f}, {144, -18}, {30, 30});
  Picture(coin, "Sprite/Shop/coin");
  entry->txtCounItem = Caption("txtCounItem", card->transform(), {0, 0.5f}, {210, -18}, {100, 40},
                               "", 26, kInk, TextAnchor::MiddleLeft);
  entry->btnBuy = ShopButton("btnBuy", card->transform(), {1, 0.5f}, {-82, 4}, {140, 66},
                             "Sprite/Shop/btn_free");
  BuyPill(entry->btnBuy.get(), "txtClaim", "Free", false);

  // While today's coins are taken: the time until the next ones, under the button.
  GameObject* waiting =
      Element("countDownTimeGroup", card->transform(), {1, 0}, {-82, 18}, {150, 28});
  GameObject* clock = Element("clock", waiting->transform(), {0, 0.5f}, {12, 0}, {24, 24});
  Picture(clock, "Sprite/Shop/clock");
  auto* countDown = waiting->AddComponent<CountDownTimeGroup>();
  countDown->timeTxt = Caption("timeTxt", waiting->transform(), {0.5f, 0.5f}, {12, 0}, {120, 28},
                               "00:00:00", 20, kInk);
  auto* glue = card->AddComponent<FreeCoinCountdown>();
  glue->freeCoin = entry;
  glue->countDown = countDown;
  glue->objCountDown = waiting;
}

/// The starter offer: the pack's contents, for a purchase that is not available.
void StarterOfferEntry(Transform& list) {
  GameObject* group = Element("shopIAPGroup", list, {0.5f, 1}, {0, 0}, {kEntrySize.x, 170});
  auto* refresh = group->AddComponent<ShopIAPGroup>();
  GameObject* card =
      Card("itemShopIAP_Item", group->transform(), {kEntrySize.x, 170}, "Sprite/Shop/card_offer");
  Rt(card).SetAnchoredPosition({0, 0});
  auto* entry = card->AddComponent<ItemShopIAP_Item>();
  entry->configPackData = {Config::IAP_ID::tilematch_starter_pack,
                           {{SHOPITEM::COIN, 1000, 0},
                            {SHOPITEM::UNDO, 5, 0},
                            {SHOPITEM::SUGGEST, 5, 0},
                            {SHOPITEM::SHUFFLE, 5, 0}},
                           "tilematch_starter_pack",
                           ""};
  GameObject* ribbon = Element("ribbon", card->transform(), {0, 1}, {110, -26}, {200, 50});
  Picture(ribbon, "Sprite/Shop/ribbon", true);
  Caption("txtName", ribbon->transform(), {0.5f, 0.5f}, {0, 2}, {180, 40}, "Starter Pack", 22,
          kWhite);
  const struct {
    bool ItemShopIAP_Item::*has;
    Ref<Text> ItemShopIAP_Item::*text;
    const char* textName;
    const char* icon;
  } kinds[] = {{&ItemShopIAP_Item::HasItemCoin, &ItemShopIAP_Item::txtCount_ItemCoin,
                "txtCount_ItemCoin", "Sprite/Shop/coin"},
               {&ItemShopIAP_Item::HasItemUndo, &ItemShopIAP_Item::txtCount_ItemUndo,
                "txtCount_ItemUndo", "Sprite/HUD/icon_undo"},
               {&ItemShopIAP_Item::HasItemSuggest, &ItemShopIAP_Item::txtCount_ItemSuggest,
                "txtCount_ItemSuggest", "Sprite/HUD/icon_suggest"},
               {&ItemShopIAP_Item::HasItemShuffle, &ItemShopIAP_Item::txtCount_ItemShuffle,
                "txtCount_ItemShuffle", "Sprite/HUD/icon_shuffle"}};
  float x = 44;
  for (const auto& kind : kinds) {
    entry->*kind.has = true;
    GameObject* plate = Element("item", card->transform(), {0, 0.5f}, {x, -12}, {56, 56});
    Picture(plate, "Sprite/HUD/btn_booster");
    GameObject* icon = Element("icon", plate->transform(), {0.5f, 0.5f}, {0, 2}, {36, 36});
    Picture(icon, kind.icon);
    entry->*kind.text =
        Caption(kind.textName, card->transform(), {0, 0.5f}, {x, -56}, {70, 28}, "", 20, kInk);
    x += 66;
  }
  entry->btnBuy = ShopButton("btnBuy", card->transform(), {1, 0.5f}, {-74, -14}, {124, 62},
                             "Sprite/Shop/btn_buy");
  entry->txtPrice = BuyPill(entry->btnBuy.get(), "txtPrice", "", false);
  refresh->listItemShopIAPs = {entry};
}

void BoosterLine(Transform& list, SHOPITEM kind, const char* icon, const char* name) {
  GameObject* card = Card("itemShop", list, kEntrySize);
  auto* line = card->AddComponent<ItemShop>();
  line->itemShopData = {kind, kBoosterLineCount, kBoosterLinePrice};
  GameObject* plate = Element("plate", card->transform(), {0, 0.5f}, {70, 4}, {92, 92});
  Picture(plate, "Sprite/HUD/btn_booster");
  GameObject* picture = Element("icon", plate->transform(), {0.5f, 0.5f}, {0, 2}, {58, 58});
  Picture(picture, icon);
  Caption("txtName", card->transform(), {0, 0.5f}, {200, 22}, {140, 36}, name, 24, kInk,
          TextAnchor::MiddleLeft);
  line->txtCounItem = Caption("txtCounItem", card->transform(), {0, 0.5f}, {200, -18}, {140, 36},
                              "", 26, kInk, TextAnchor::MiddleLeft);
  line->btnBuy = ShopButton("btnBuy", card->transform(), {1, 0.5f}, {-82, 4}, {140, 66},
                            "Sprite/Shop/btn_buy");
  line->txtPrice = BuyPill(line->btnBuy.get(), "txtPrice", "", true);
}

BuyItemPopup* BuildBuyItemPopup(Transform& canvas) {
  PopupFrame frame = Frame("buyItemPopup", canvas, {460, 600}, "Need a hand?");
  auto* popup = frame.root->AddComponent<BuyItemPopup>();
  popup->lockGroup = frame.lockGroup;
  popup->popup = frame.panel->GetComponent<VelaUIView>();
  Transform& panel = frame.panel->transform();
  GameObject* card = Element("card", panel, {0.5f, 1}, {0, -190}, {220, 230});
  Picture(card, "Sprite/Shop/booster_card");
  GameObject* icon = Element("icon", card->transform(), {0.5f, 0.5f}, {0, 8}, {120, 120});
  popup->icon = Picture(icon, "Sprite/HUD/icon_undo");
  GameObject* badge = Element("badge", card->transform(), {1, 0}, {-36, 40}, {76, 50});
  Picture(badge, "Sprite/HUD/badge_count", true);
  popup->txtCount =
      Caption("txtCount", badge->transform(), {0.5f, 0.5f}, {2, 0}, {76, 50}, "", 26, kWhite);
  Text* des = Caption("txtDes", panel, {0.5f, 0.5f}, {0, -60}, {380, 90}, "", 24, kInk);
  des->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
  popup->txtDes = des;
  popup->btnBuy = ShopButton("btnBuy", panel, {0.5f, 0}, {0, 84}, {230, 84}, "Sprite/Shop/btn_buy");
  BuyPill(popup->btnBuy.get(), "txtPrice", std::to_string(Config::COIN_PRICE_ITEM), true);
  popup->btnClose = CloseButton(panel);
  popup->sprite_Undo = Resources::LoadSprite("Sprite/HUD/icon_undo");
  popup->sprite_Suggest = Resources::LoadSprite("Sprite/HUD/icon_suggest");
  popup->sprite_Shuffle = Resources::LoadSprite("Sprite/HUD/icon_shuffle");
  return popup;
}

}  // namespace

ShopPopup2* BuildShopPopup(Transform& canvas, bool boosterLines) {
  ConstructionScope scope;
  PopupFrame frame = Frame("shopPopup", canvas, {480, 780}, "Shop");
  auto* shop = frame.root->AddComponent<ShopPopup2>();
  shop->lockGroup = frame.lockGroup;
  shop->popup = frame.panel->GetComponent<VelaUIView>();
  Transform& list = ScrollList(*shop, frame.panel->transform(), {440, 660});
  if (boosterLines) {
    FreeCoinEntry(list);
    StarterOfferEntry(list);
  }
  Transform& packs = ListGroup("listItemShopIAPs", list);
  for (int picture = 1; picture <= kPackPictures; ++picture)
    shop->listItemShopIAPs.push_back(PackEntry(packs, picture));
  if (boosterLines) {
    BoosterLine(list, SHOPITEM::UNDO, "Sprite/HUD/icon_undo", "Undo");
    BoosterLine(list, SHOPITEM::SUGGEST, "Sprite/HUD/icon_suggest", "Hint");
    BoosterLine(list, SHOPITEM::SHUFFLE, "Sprite/HUD/icon_shuffle", "Shuffle");
  }
  shop->btnClose = CloseButton(frame.panel->transform());
  return shop;
}

StartPackPopup* BuildStartPackPopup(Transform& canvas) {
  ConstructionScope scope;
  PopupFrame frame = Frame("startPackPopup", canvas, {460, 620}, "Starter Pack");
  auto* popup = frame.root->AddComponent<StartPackPopup>();
  popup->lockGroup = frame.lockGroup;
  popup->popup = frame.panel->GetComponent<VelaUIView>();
  popup->configPackData = {Config::IAP_ID::tilematch_starter_pack,
                           {{SHOPITEM::COIN, 1000, 0},
                            {SHOPITEM::UNDO, 5, 0},
                            {SHOPITEM::SUGGEST, 5, 0},
                            {SHOPITEM::SHUFFLE, 5, 0}},
                           "tilematch_starter_pack",
                           ""};
  Transform& panel = frame.panel->transform();
  const char* icons[] = {"Sprite/Shop/coins3", "Sprite/HUD/icon_undo", "Sprite/HUD/icon_suggest",
                         "Sprite/HUD/icon_shuffle"};
  for (int i = 0; i < 4; ++i) {
    const Vec2 at{i % 2 == 0 ? -100.0f : 100.0f, i < 2 ? 120.0f : -40.0f};
    GameObject* line = Element("itemPack", panel, {0.5f, 0.5f}, at, {170, 150});
    Picture(line, "Sprite/Shop/card", true);
    AddView(line, SharedPresets().lineShow);
    auto* pack = line->AddComponent<ItemPack>();
    pack->itemPackView = line->GetComponent<VelaUIView>();
    GameObject* icon = Element("icon", line->transform(), {0.5f, 0.5f}, {0, 16}, {84, 84});
    Picture(icon, icons[i]);
    pack->txtCountItem =
        Caption("txtCountItem", line->transform(), {0.5f, 0}, {0, 28}, {150, 36}, "", 26, kInk);
    popup->listItemPack.push_back(pack);
  }
  popup->btnBuy = ShopButton("btnBuy", panel, {0.5f, 0}, {0, 78}, {230, 84}, "Sprite/Shop/btn_buy");
  popup->txtPrice = BuyPill(popup->btnBuy.get(), "txtPrice", "", false);
  popup->btnClose = CloseButton(panel);
  return popup;
}

void BuildShopPopups(GamePlayManager& controller, Transform& canvas) {
  ShopPopup2* shop = BuildShopPopup(canvas, false);
  controller.shopPopup = &shop->gameObject();
  ConstructionScope scope;
  BuyItemPopup* buy = BuildBuyItemPopup(canvas);
  controller.buyItemPopup = &buy->gameObject();
  // The coin shop opens over the buy-booster popup when coins run short.
  shop->transform().SetAsLastSibling();
}

}  // namespace game
