#pragma once
// A small headless frame for render tests: a camera at the origin that shows one world unit
// as one pixel, solid-colour sprites, and pixel reads (origin top left, y down).

#include <memory>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

inline Pixel ToPixel(Color c) {
  auto b = [](float v) { return static_cast<std::uint8_t>(v * 255.0f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

inline std::shared_ptr<Sprite> SolidSprite(Color color, int width = 1, int height = 1) {
  Pixel p = ToPixel(color);
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
  // One texel per world unit, so sizes below are in pixels of the 1:1 camera.
  return Sprite::Create(Texture::FromPixels(width, height, rgba), {0.5f, 0.5f}, 1);
}

class PixelScene {
 public:
  explicit PixelScene(int width = 64, int height = 64)
      : app_(HeadlessApp::Options{width, height}) {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera_ = go->AddComponent<Camera>();
    camera_->orthographicSize = height / 2.0f;
    camera_->backgroundColor = Color::Black();
  }

  HeadlessApp& app() { return app_; }
  Camera& camera() { return *camera_; }

  /// A width × height solid quad centred at `position` (world units = pixels).
  SpriteRenderer* Quad(std::string name, Color color, Vec3 position, Vec2 size = {10, 10},
                       Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    go->transform().SetLocalPosition(position);
    go->transform().SetLocalScale({size.x, size.y, 1});
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = SolidSprite(Color::White());
    renderer->color = color;
    return renderer;
  }

  /// Renders one frame and reads the pixel at (x, y) from the top left.
  Pixel RenderAndRead(int x, int y) {
    app_.Step();
    return app_.device().ReadPixel(x, y);
  }
  Pixel Read(int x, int y) { return app_.device().ReadPixel(x, y); }

 private:
  HeadlessApp app_;
  Camera* camera_;
};

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

}  // namespace engine::test

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
  return out << "rgba(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}
}  // namespace engine
