/*
 * Lays out the lab's screen from top to bottom: status lines, one buy button per offer, the
 * gift-code row and the sign-out button. The board component sits on the screen's root and
 * receives references to the widgets it drives, while each buy button gets a component of its own.
 * The offers are read once during the build, so a pack that joins the catalogue later has no
 * button until the scene is built again.
 */
#include "game/content/services_lab/ServicesLabScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/content/MainCamera.h"
#include "game/content/SessionGate.h"
#include "game/content/UiElements.h"
#include "game/content/WallClockPacer.h"
#include "game/content/services_lab/ServicesLabBoard.h"
#include "game/services/PurchaserManager.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kLine{480, 40};  // reference pixels

Text* StatusLine(const std::string& name, Transform& root, float y, int fontSize = 24) {
  // The holder gets the suffix "Line" so that the plain name belongs to the text alone and a
  // search by name finds the label.
  GameObject* line = Element(name + "Line", root, {0.5f, 1}, {0, y}, kLine);
  return Label(name, line->transform(), "", fontSize);
}

void BuildServicesLab() {
  CreateMainCamera({0.93f, 0.95f, 0.97f, 1});
  // The SDK answers on its own threads in wall-clock time.
  GameObject::Create("pacer")->AddComponent<WallClockPacer>();

  UiKit kit;
  Transform& root = TitledScreen("Services lab");
  auto* board = root.gameObject().AddComponent<ServicesLabBoard>();
  board->txtStatus = StatusLine("txtStatus", root, -100);
  board->txtUser = StatusLine("txtUser", root, -140, 16);  // a guest id is long
  board->txtCoins = StatusLine("txtCoins", root, -180);
  board->txtNotice = StatusLine("txtNotice", root, -220);

  // Rows step down by 56 from -280, so the fifth button is at -504 and the next step, -560, is the
  // gift-code row: there is room for five packs.
  float y = -280;
  for (const CoinOffer& offer : PurchaserManager::Offers()) {
    VelaUIButton* button =
        KitButton("btnBuy_" + offer.ProductId(), root, {0.5f, 1}, {0, y}, {320, 48},
                  ServicesLabBuyButton::Caption(offer), kUiGreen, kit);
    auto* buy = button->gameObject().AddComponent<ServicesLabBuyButton>();
    buy->productId = offer.ProductId();
    // The component rewrites this caption when the offer changes or is withdrawn.
    buy->txtCaption = button->gameObject().GetComponentInChildren<Text>();
    y -= 56;
  }
  board->inputCode =
      TextInput("inputCode", root, {0.5f, 1}, {-70, -560}, {320, 56}, "gift code", 24, kit);
  // The board's Start subscribes to btnRedeem and btnLogout directly, so both must be set before
  // it runs.
  board->btnRedeem =
      KitButton("btnRedeem", root, {0.5f, 1}, {170, -560}, {140, 56}, "Redeem", kUiGreen, kit);
  board->btnLogout =
      KitButton("btnLogout", root, {0.5f, 1}, {0, -640}, {200, 56}, "Sign out", kUiOrange, kit);
}

}  // namespace

void RegisterServicesLabScene() { RegisterGameScene(kServicesLabScene, BuildServicesLab); }

}  // namespace game
