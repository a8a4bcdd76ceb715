/*
 * Builds a fixed mock-up of a game screen out of engine objects and saves a screenshot of it.
 * BuildStill places a camera, then adds pictures and labels through Still, which gives each one
 * the next sorting order; the order of the calls is therefore the drawing order, from the back to
 * the front. WriteArtPreview builds the scene, steps the app and takes the picture, in that
 * sequence. Positions and texts are constants here, so the layout is changed by editing the calls.
 */
#include "tools/iconcheck/ArtPreview.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace tools {

using engine::GameObject;
using engine::Vec2;

namespace {

// Sprites placed in world units on one layer, each drawn above the ones placed before it.
class Still {
 public:
  // Returns the renderer so that a caller can adjust it further, as PutSliced does.
  engine::SpriteRenderer* Put(const std::string& picture, Vec2 at, float scale = 1) {
    GameObject* go = GameObject::Create(picture);
    go->transform().SetPosition({at.x, at.y, 0});
    go->transform().SetLocalScale({scale, scale, 1});
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Resources::LoadSprite(picture);
    r->sortingOrder = order_++;
    return r;
  }
  void PutSliced(const std::string& picture, Vec2 at, Vec2 size) {
    auto* r = Put(picture, at);
    r->drawMode = engine::SpriteDrawMode::Sliced;
    r->size = size;
  }
  // Uses two sorting orders, or three when covered: background, item, then the shadow over both.
  void Tile(const std::string& item, Vec2 at, bool covered = false) {
    Put("Sprite/Tile/tile_bg", at);
    Put(item, at);
    if (covered) Put("Sprite/Tile/tile_shadow", at);
  }
  // Shares the counter with the sprites, so a label lies above what was placed before it, such as
  // its own panel.
  void Label(const std::string& text, Vec2 at, int size, engine::Color colour) {
    GameObject* go = GameObject::Create("label " + text);
    go->transform().SetPosition({at.x, at.y, 0});
    auto* t = go->AddComponent<engine::TextMesh>();
    t->text = text;
    t->fontSize = size;
    t->fontStyle = engine::FontStyle::Bold;
    t->color = colour;
    t->sortingOrder = order_++;
  }

 private:
  // The only state of a Still. The objects are not released with it, so they remain for the
  // screenshot after BuildStill returns.
  int order_ = 0;
};

std::string Fruit(int n) { return "Sprite/fruits/" + std::to_string(n); }
std::string Test(int n) { return "Sprite/test/" + std::to_string(n); }

void BuildStill() {
  GameObject* cam = GameObject::Create("Main Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<engine::Camera>()->orthographicSize = 11.04f;
  Still s;
  s.Put("Sprite/Board/play_bg", {0, 0});

  // The header: pause, level caption, star meter with its stars.
  s.Put("Sprite/HUD/btn_pause", {-5.1f, 10.0f}, 0.9f);
  s.PutSliced("Sprite/HUD/level_caption", {0, 10.0f}, {3.4f, 1.0f});
  s.Label("Level: 12", {0, 10.05f}, 44, engine::Color::White());
  s.PutSliced("Sprite/HUD/star_bar_bg", {0, 8.7f}, {5.0f, 0.56f});
  // 3.4 of 5.0 is a meter 68% full. With centred pictures the left edges meet: -0.8 - 1.7 and 0 -
  // 2.5 are both -2.5.
  s.PutSliced("Sprite/HUD/star_bar_fill", {-0.8f, 8.7f}, {3.4f, 0.56f});
  for (int i = 0; i < 3; ++i)
    s.Put(i < 2 ? "Sprite/HUD/star_on" : "Sprite/HUD/star_off", {-1.2f + 1.6f * i, 8.7f}, 0.8f);

  // Two layers of fruit tiles; the lower tiles under the upper ones are dimmed.
  for (int n = 1; n <= 20; ++n) {
    const int col = (n - 1) % 5, row = (n - 1) / 5;
    // Picks tiles 1, 2, 6 and 7 at the top left and 14, 15, 19 and 20 at the bottom right, the two
    // blocks of four that the upper tiles overlap.
    const bool covered = (col <= 1 && row <= 1) || (col >= 3 && row >= 2);
    s.Tile(Fruit(n), {-2.4f + 1.2f * col, 6.6f - 1.2f * row}, covered);
  }
  // Each upper tile sits at the middle of its block: -1.8 is halfway between columns at -2.4 and
  // -1.2, and 6.0 between rows at 6.6 and 5.4. Placed after the loop so that both lie on top.
  s.Tile(Fruit(3), {-1.8f, 6.0f});
  s.Tile(Fruit(9), {1.8f, 3.6f});
  for (int n = 1; n <= 10; ++n)
    s.Tile(Test(n), {-2.4f + 1.2f * ((n - 1) % 5), 1.4f - 1.2f * ((n - 1) / 5)});
  // These ten have no tile behind them and stand in one row, from x = -4.95 to 4.95.
  for (int n = 11; n <= 20; ++n) s.Put(Test(n), {-4.95f + 1.1f * (n - 11), -1.5f}, 0.9f);

  // A tutorial message with the hand pointing at a tile.
  s.PutSliced("Sprite/HUD/tut_panel", {0, -3.4f}, {7.6f, 1.5f});
  s.Label("Tap a tile to send it to the bar", {0, -3.4f}, 34, {0.36f, 0.23f, 0.13f, 1});
  s.Put("Sprite/Hand/hand", {1.2f, 3.0f});

  // The bar with a pair, a single and a pair.
  s.Put("Sprite/Board/slot_bg", {0, -6.0f});
  const int bar[] = {1, 1, 5, 7, 7};
  for (int k = 0; k < 5; ++k) s.Tile(Fruit(bar[k]), {1.2f * k - 3.6f, -6.0f});

  // The footer with the three boosters: counts, an add badge, and a locked one.
  s.PutSliced("Sprite/HUD/footer", {0, -9.6f}, {12.42f, 3.4f});
  const char* icons[] = {"Sprite/HUD/icon_undo", "Sprite/HUD/icon_suggest",
                         "Sprite/HUD/icon_shuffle"};
  // Button, icon and then badge or lock, so that the last lies on top; the index alone decides
  // which state is shown.
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{-3.2f + 3.2f * i, -9.4f};
    s.Put("Sprite/HUD/btn_booster", at);
    s.Put(icons[i], {at.x, at.y + 0.04f});
    if (i == 0) {
      s.PutSliced("Sprite/HUD/badge_count", {at.x + 0.62f, at.y + 0.56f}, {0.64f, 0.64f});
      s.Label("3", {at.x + 0.62f, at.y + 0.56f}, 34, engine::Color::White());
    } else if (i == 1) {
      s.Put("Sprite/HUD/badge_add", {at.x + 0.62f, at.y + 0.56f});
    } else {
      s.Put("Sprite/HUD/lock", {at.x, at.y});
    }
  }
}

}  // namespace

// Each call adds a full set of objects and removes none.
void WriteArtPreview(engine::HeadlessApp& app, const std::string& path) {
  BuildStill();
  app.Step(2);
  app.Screenshot(path);
}

}  // namespace tools
