/*
 * Builds a world-space scene around one status component: text meshes show its state, and a sprite
 * with a collider passes taps to it. The Java VM is started in the background before anything else
 * is built. The board, its texts and its button are then created and linked, and the sample host's
 * object comes last. From there SDK events reach the board, which rewrites the texts and decides
 * when the button is visible.
 */
#include "game/content/sdk_sample/SdkSampleScene.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/java/JavaVm.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "game/content/MainCamera.h"
#include "game/content/sdk_sample/SdkSampleBuyButton.h"
#include "game/content/sdk_sample/SdkSampleStatus.h"
#include "game/content/WallClockPacer.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/sample/SampleBootstrap.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kInk{0.15f, 0.20f, 0.25f, 1};
constexpr Color kButton{0.25f, 0.55f, 0.35f, 1};
constexpr Vec2 kButtonSize{5.0f, 1.4f};  // world units

TextMesh* Label(const std::string& name, Vec3 position, int fontSize, Transform* parent = nullptr,
                Color color = kInk) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(position);
  auto* text = go->AddComponent<TextMesh>();
  text->fontSize = fontSize;
  text->color = color;
  text->sortingLayerName = "TutUI";
  return text;
}

// A plain white rectangle of the given world size, for renderers to tint.
std::shared_ptr<Sprite> Rectangle(Vec2 size) {
  // At 20 pixels per unit the 5.0 × 1.4 button becomes a texture of 100 × 28 pixels.
  constexpr float kPixelsPerUnit = 20;
  int width = static_cast<int>(size.x * kPixelsPerUnit);
  int height = static_cast<int>(size.y * kPixelsPerUnit);
  // Four channels of 255 per pixel give opaque white, so a renderer's colour shows unchanged when
  // it tints the sprite.
  std::vector<std::uint8_t> white(static_cast<std::size_t>(width * height * 4), 255);
  return Sprite::Create(Texture::FromPixels(width, height, white), {0.5f, 0.5f}, kPixelsPerUnit);
}

GameObject* BuyButton(Ref<SdkSampleStatus> status) {
  GameObject* button = GameObject::Create("btnBuyCoins");
  button->transform().SetLocalPosition({0, -3, 0});
  auto* body = button->AddComponent<SpriteRenderer>();
  body->sprite = Rectangle(kButtonSize);
  body->color = kButton;
  // The same size as the sprite, so the area that takes taps matches the visible rectangle.
  button->AddComponent<BoxCollider2D>()->size = kButtonSize;
  button->AddComponent<SdkSampleBuyButton>()->status = status;
  // A child of the button, so it moves, appears and disappears with it.
  Label("label", {0, 0, 0}, 40, &button->transform(), Color::White())->text =
      std::string("Buy ") + SdkSampleStatus::kProductId;
  button->SetActive(false);  // shown once signed in
  return button;
}

void BuildSdkSample() {
  // The JVM starts while the scene loads its configuration and draws its first frames, and then
  // prepares the bridge's classes while the SDK's first calls run; those wait for what is left.
  const std::string& bridge = sdk_bridge::OrbitSdkBridge::BridgeClass();
  JavaVmOptions jvm = JavaVm::DefaultOptions();
  // A "$" separates a nested class from its outer class in the names the JVM uses.
  jvm.prepare = {bridge, bridge + "$HostEventListener", bridge + "$HostSnapshotProvider"};
  JavaVm::StartInBackground(jvm);
  CreateMainCamera({0.93f, 0.95f, 0.97f, 1});

  GameObject::Create("pacer")->AddComponent<WallClockPacer>();

  Label("title", {0, 8.5f, 0}, 64)->text = "SDK sample";
  auto* status = GameObject::Create("SdkStatus")->AddComponent<SdkSampleStatus>();
  status->txtSdkStatus = Label("txtSdkStatus", {0, 5.5f, 0}, 56);
  status->txtSdkUser = Label("txtSdkUser", {0, 4, 0}, 28);
  status->txtSdkLastEvent = Label("txtSdkLastEvent", {0, 3, 0}, 32);
  status->txtSdkCoins = Label("txtSdkCoins", {0, 1.5f, 0}, 40);
  status->txtSdkPurchases = Label("txtSdkPurchases", {0, 0.5f, 0}, 40);
  // The board and the button refer to each other: the button gets the board to start a purchase,
  // and the board gets the button to show or hide it. The board must therefore exist first.
  status->btnBuyCoins = BuyButton(status);

  // Added after the board has its texts and button, so the board is fully linked before the sample
  // host exists.
  GameObject::Create("SampleBootstrap")->AddComponent<sdk_bridge::SampleBootstrap>();
}

}  // namespace

void RegisterSdkSampleScene() { SceneManager::RegisterScene(kSdkSampleScene, BuildSdkSample); }

}  // namespace game
