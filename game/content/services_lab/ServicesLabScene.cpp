#include "game/content/services_lab/ServicesLabScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SafeAreaFitter.h"
#include "game/content/MainCamera.h"
#include "game/content/SessionGate.h"
#include "game/content/UiElements.h"
#include "game/content/WallClockPacer.h"
#include "game/content/services_lab/ServicesLabBoard.h"
#include "game/display/VelaCanvasScaler.h"
#include "game/services/PurchaserManager.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kGreen{0.36f, 0.66f, 0.32f, 1};
constexpr Color kOrange{0.95f, 0.62f, 0.25f, 1};
constexpr Vec2 kLine{480, 40};  // reference pixels

Text* StatusLine(const std::string& name, Transform& root, float y) {
  GameObject* line = Element(name + "Line", root, {0.5f, 1}, {0, y}, kLine);
  return Label(name, line->transform(), "", 24);
}

InputField* CodeInput(Transform& root, const UiKit& kit) {
  GameObject* field = Element("inputCode", root, {0.5f, 1}, {-70, -560}, {320, 56});
  Panel(field, kit, {0.92f, 0.9f, 0.84f, 1}, 12);
  auto* input = field->AddComponent<InputField>();
  GameObject* area = Element("Text", field->transform(), {0.5f, 0.5f}, {0, 0}, {300, 48});
  input->textComponent = Label("txtCode", area->transform(), "", 24);
  input->textComponent->SetAlignment(TextAnchor::MiddleLeft);
  input->placeholder =
      Label("Placeholder", area->transform(), "gift code", 24, {0.6f, 0.6f, 0.55f, 1});
  input->placeholder->SetAlignment(TextAnchor::MiddleLeft);
  return input;
}

void BuildServicesLab() {
  CreateMainCamera({0.93f, 0.95f, 0.97f, 1});
  // The SDK answers on its own threads in wall-clock time.
  GameObject::Create("pacer")->AddComponent<WallClockPacer>();

  UiKit kit;
  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<CanvasScaler>()->referenceResolution = {540, 960};
  canvasObject->AddComponent<VelaCanvasScaler>();
  GameObject* safe = GameObject::CreateWith<RectTransform>("SafeArea", &canvasObject->transform());
  safe->AddComponent<SafeAreaFitter>();
  Transform& root = safe->transform();
  auto* board = safe->AddComponent<ServicesLabBoard>();

  GameObject* title = Element("title", root, {0.5f, 1}, {0, -44}, {500, 50});
  Label("txtTitle", title->transform(), "Services lab", 34);
  board->txtStatus = StatusLine("txtStatus", root, -100);
  board->txtUser = StatusLine("txtUser", root, -140);
  board->txtCoins = StatusLine("txtCoins", root, -180);
  board->txtNotice = StatusLine("txtNotice", root, -220);

  float y = -280;
  for (const CoinOffer& offer : PurchaserManager::Offers()) {
    std::string caption = "Buy " + std::to_string(offer.Coins()) + " coins (" + offer.Price() + ")";
    VelaUIButton* button = KitButton("btnBuy_" + offer.ProductId(), root, {0.5f, 1}, {0, y},
                                     {320, 48}, caption, kGreen, kit);
    button->gameObject().AddComponent<ServicesLabBuyButton>()->productId = offer.ProductId();
    y -= 56;
  }
  board->inputCode = CodeInput(root, kit);
  board->btnRedeem =
      KitButton("btnRedeem", root, {0.5f, 1}, {170, -560}, {140, 56}, "Redeem", kGreen, kit);
  board->btnLogout =
      KitButton("btnLogout", root, {0.5f, 1}, {0, -640}, {200, 56}, "Sign out", kOrange, kit);
}

}  // namespace

void RegisterServicesLabScene() { RegisterGameScene(kServicesLabScene, BuildServicesLab); }

}  // namespace game
