/*
 * Builds a scene that shows sprites, sorting layers, clicks, triggers, tweens and immediate-mode
 * GUI working together. Almost everything is drawn with one generated white tile, tinted by each
 * renderer. Clicks on the centre tile go to a counter that the overlay's button can also reset,
 * while a ball on an endless timeline crosses a gate whose watcher recolours it. The components
 * hold their state as plain counts and pass each change through Show, which keeps label and colour
 * in step with them.
 */
#include "game/content/demo/EngineDemo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/io/Paths.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Emoji.h"
#include "engine/render/GUI.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/content/MainCamera.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kRed{0.90f, 0.30f, 0.25f, 1};
constexpr Color kGreen{0.30f, 0.70f, 0.35f, 1};

// A rounded square with a darker rim, white so that renderers tint it.
std::shared_ptr<Sprite> RoundedTile(int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size * size * 4));
  // With size 96 the radius is 19.2 and the rim 5.76 pixels. Pixel (0, 48) has dx 18.7 and dy 0,
  // so it lies 0.5 inside the edge: opaque and dark. Pixel (0, 0) has 18.7 for both, lies about
  // 7.2 outside and is transparent.
  const float radius = size * 0.2f, rim = size * 0.06f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Distance from the pixel's centre to the inner square that the corner circles are centred
      // on; it is zero between the two sides, so only corners are rounded.
      float dx = std::max({radius - x - 0.5f, x + 0.5f - (size - radius), 0.0f});
      float dy = std::max({radius - y - 0.5f, y + 0.5f - (size - radius), 0.0f});
      float inside = radius - std::sqrt(dx * dx + dy * dy);  // distance from the rounded edge
      // The half-pixel shift spreads the edge over one pixel of partial alpha, which smooths it.
      float alpha = std::clamp(inside + 0.5f, 0.0f, 1.0f);
      float shade = inside < rim ? 0.7f : 1.0f;
      std::uint8_t* p = &pixels[static_cast<std::size_t>((y * size + x) * 4)];
      p[0] = p[1] = p[2] = static_cast<std::uint8_t>(255 * shade);
      p[3] = static_cast<std::uint8_t>(255 * alpha);
    }
  // Dividing by 1.2 makes the tile 1.2 world units wide at any pixel size (96 pixels give 80 per
  // unit), and the box colliders below rely on that width.
  return Sprite::Create(Texture::FromPixels(size, size, pixels), {0.5f, 0.5f}, size / 1.2f);
}

GameObject* SpriteObject(const std::string& name, std::shared_ptr<Sprite> sprite, Vec3 position,
                         const std::string& layer, int order, Color color = Color::White()) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetLocalPosition(position);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->sortingLayerName = layer;
  r->sortingOrder = order;
  r->color = color;
  return go;
}

TextMesh* Label(const std::string& name, const std::string& text, Vec3 position, int fontSize,
                Color color = Color::Black()) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetLocalPosition(position);
  auto* t = go->AddComponent<TextMesh>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->sortingLayerName = "TutUI";
  return t;
}

void BuildEngineDemo() {
  CreateMainCamera({0.96f, 0.93f, 0.84f, 1});

  auto tile = RoundedTile(96);
  Label("title", "Orchard Trio", {0, 8.5f, 0}, 72, {0.25f, 0.35f, 0.15f, 1});

  // Three layers stacked like a board: each later layer draws above the earlier ones.
  const Color floors[] = {{0.95f, 0.75f, 0.35f, 1}, {0.55f, 0.80f, 0.95f, 1}, {0.90f, 0.55f, 0.70f, 1}};
  // All three tiles use order 0, so the sorting layers alone decide which one covers the others
  // where they overlap.
  for (int i = 0; i < 3; ++i)
    SpriteObject("floor" + std::to_string(i + 1), tile, {-0.8f + 0.8f * i, 4.0f + 0.5f * i, 0},
                 "Floor" + std::to_string(i + 1), 0, floors[i]);
  SpriteObject("leaf", Sprite::Load(Paths::AssetsPath() + "/Sprite/demo/leaf.svg", 110),
               {-3.6f, 4.6f, 0}, "Floor3", 1);
  // The glyph is loaded before SpriteObject is entered, so a failure leaves no half-made object:
  // the scene goes on without the apple.
  try {
    SpriteObject("apple", Emoji::LoadSprite("🍎", 110), {1.2f, 5.2f, 0}, "Floor3", 1);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("EngineDemo: no picture glyph: ") + e.what());
  }

  // The clickable tile at the centre of the screen.
  GameObject* button = SpriteObject("btnTile", tile, {0, 0, 0}, "Floor1", 0, kGreen);
  button->transform().SetLocalScale({2, 2, 1});
  // The size is in local units, so the scale of 2 makes the clickable area 2.4 × 2.4 world units,
  // the same as the picture.
  button->AddComponent<BoxCollider2D>()->size = {1.2f, 1.2f};
  auto* counter = button->AddComponent<DemoClickCounter>();
  counter->label = Label("clickCounter", "", {0, -1.9f, 0}, 40);

  // The trigger pair: a gate and a ball that a looping timeline swings through it.
  GameObject* gate = SpriteObject("gate", tile, {0, -6, 0}, "Floor1", 0, kGreen);
  gate->transform().SetLocalScale({1, 2.5f, 1});
  auto* gateBox = gate->AddComponent<BoxCollider2D>();
  gateBox->size = {1.2f, 1.2f};
  gateBox->isTrigger = true;
  auto* watcher = gate->AddComponent<DemoTriggerWatcher>();
  watcher->body = gate->GetComponent<SpriteRenderer>();
  watcher->label = Label("contactLabel", "", {0, -8.4f, 0}, 40);

  GameObject* mover = SpriteObject("mover", tile, {-4.5f, -6, 0}, "Floor2", 0, {0.35f, 0.45f, 0.85f, 1});
  auto* ball = mover->AddComponent<CircleCollider2D>();
  ball->radius = 0.5f;
  ball->isTrigger = true;
  // The ball travels 9 units in 3 s, from -4.5 to 4.5, and then back. With a gate half-width of
  // 0.6 and a ball radius of 0.5, they touch between x = -1.1 and 1.1, or about 1.13 s to 1.87 s,
  // leaving aside the punch. The punch runs from 1.3 s to 1.7 s, while the ball is inside the
  // gate.
  Tweens::Sequence(mover)
      .Append(Tweens::LocalMoveX(mover->transform(), 4.5f, 3.0f).SetEase(Ease::Linear))
      .Insert(1.3f, Tweens::PunchScale(mover->transform(), {0.3f, 0.3f, 0}, 0.4f, 10, 1))
      .SetLoops(-1, LoopType::Yoyo);

  GameObject::Create("overlay")->AddComponent<DemoOverlay>()->counter = counter;
}

}  // namespace

void RegisterEngineDemoScene() { SceneManager::RegisterScene(kEngineDemoScene, BuildEngineDemo); }

void DemoClickCounter::Reset() {
  clicks = 0;
  Show();
}

void DemoClickCounter::OnMouseUpAsButton() {
  ++clicks;
  Show();
  Debug::Log("EngineDemo: clicked " + std::to_string(clicks));
}

// The label is optional: without one, clicks are still counted and logged.
void DemoClickCounter::Show() {
  if (label) label->text = "clicks: " + std::to_string(clicks);
}

// Contacts are counted rather than flagged, so with several colliders in the gate it stays
// "inside" until the last one leaves.
void DemoTriggerWatcher::OnTriggerEnter2D(Collider2D&) {
  ++contacts;
  Show();
}

void DemoTriggerWatcher::OnTriggerExit2D(Collider2D&) {
  // Stops at zero, because an exit without a matching enter would otherwise leave -1, and the next
  // enter would bring it only to 0 and still read as outside.
  contacts = std::max(0, contacts - 1);
  Show();
}

void DemoTriggerWatcher::Show() {
  if (body) body->color = contacts > 0 ? kRed : kGreen;
  if (label) label->text = contacts > 0 ? "inside" : "outside";
}

// Positions and font size are fractions of the current screen, recomputed on each call. At 1080 ×
// 1920 the font size is 48 and the button about 270 × 115 pixels.
void DemoOverlay::OnGUI() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  GUIStyle style;
  style.fontSize = static_cast<int>(h * 0.025f);
  GUI::Label({w * 0.03f, h * 0.05f, w * 0.6f, h * 0.04f}, "Engine demo", style);
  // Works on a copy, so the new font size does not spread to the shared skin's other buttons.
  GUIStyle buttonStyle = GUI::skin().button;
  buttonStyle.fontSize = style.fontSize;
  // The button call comes first in the condition because it also draws the button; testing the
  // counter first would make it vanish when there is none.
  if (GUI::Button({w * 0.72f, h * 0.04f, w * 0.25f, h * 0.06f}, "Reset", buttonStyle) && counter)
    counter->Reset();
}

}  // namespace game
