#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

Vertex2D MakeVertex(Vec2 position, Color c, Vec2 uv) {
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
  return {position, byte(c.r), byte(c.g), byte(c.b), byte(c.a), uv};
}

}  // namespace

DrawContext DrawContext::ForCamera(RenderDevice& device, const Camera& camera) {
  Rect view = device.viewport();
  float pixelsPerUnit = view.height / (2 * camera.orthographicSize);
  Vec3 center = camera.transform().position();
  return DrawContext(device, &camera, pixelsPerUnit, -pixelsPerUnit,
                     view.width / 2 - center.x * pixelsPerUnit,
                     view.height / 2 + center.y * pixelsPerUnit);
}

DrawContext DrawContext::ForScreen(RenderDevice& device) {
  Rect view = device.viewport();
  float sx = Screen::width() > 0 ? view.width / Screen::width() : 1;
  float sy = Screen::height() > 0 ? view.height / Screen::height() : 1;
  return DrawContext(device, nullptr, sx, -sy, 0, view.height);
}

bool DrawContext::Visible(const Vertex2D* v, int count) const {
  float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, v[i].position.x);
    maxX = std::max(maxX, v[i].position.x);
    minY = std::min(minY, v[i].position.y);
    maxY = std::max(maxY, v[i].position.y);
  }
  Rect view = device_->viewport();
  return maxX > 0 && maxY > 0 && minX < view.width && minY < view.height;
}

void DrawContext::DrawQuad(const Texture* texture, const Mat4& model, Rect local, Rect uv,
                           Color color) {
  if (color.a <= 0 || local.width == 0 || local.height == 0) return;
  auto corner = [&](float x, float y, float u, float v) {
    return MakeVertex(Project(model.MultiplyPoint({x, y, 0})), color, {u, v});
  };
  // Bottom-left, bottom-right, top-right, top-left; v grows downwards in the texture.
  Vertex2D v[4] = {corner(local.x, local.y, uv.x, uv.yMax()),
                   corner(local.xMax(), local.y, uv.xMax(), uv.yMax()),
                   corner(local.xMax(), local.yMax(), uv.xMax(), uv.y),
                   corner(local.x, local.yMax(), uv.x, uv.y)};
  if (!Visible(v, 4)) return;
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  device_->DrawTriangles(texture, v, 4, kIndices, 6);
  ++quads_;
}

void DrawContext::DrawSprite(const Sprite& sprite, const Mat4& model, Rect local, Color color,
                             bool flipX, bool flipY) {
  Rect uv = sprite.uvRect();
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  DrawQuad(sprite.texture().get(), model, local, uv, color);
}

void DrawContext::DrawSliced(const Sprite& sprite, const Mat4& model, Rect local, Color color,
                             float unitsPerBorderPixel) {
  SpriteBorder b = sprite.border();
  if (b.isEmpty()) return DrawSprite(sprite, model, local, color);
  if (color.a <= 0) return;
  const Texture& texture = *sprite.texture();
  float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  Rect uv = sprite.uvRect();

  // Border widths in local units, shrunk together when the rectangle is too small for them.
  float left = b.left * unitsPerBorderPixel, right = b.right * unitsPerBorderPixel;
  float bottom = b.bottom * unitsPerBorderPixel, top = b.top * unitsPerBorderPixel;
  float w = std::abs(local.width), h = std::abs(local.height);
  if (left + right > w && left + right > 0) {
    float k = w / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > h && bottom + top > 0) {
    float k = h / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {local.x, local.x + left, local.xMax() - right, local.xMax()};
  const float ys[4] = {local.y, local.y + bottom, local.yMax() - top, local.yMax()};
  const float us[4] = {uv.x, uv.x + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
  const float vs[4] = {uv.yMax(), uv.yMax() - b.bottom / th, uv.y + b.top / th, uv.y};

  Vertex2D v[16];
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col)
      v[row * 4 + col] =
          MakeVertex(Project(model.MultiplyPoint({xs[col], ys[row], 0})), color, {us[col], vs[row]});
  if (!Visible(v, 16)) return;
  int indices[54];
  int n = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      int bl = row * 4 + col, br = bl + 1, tl = bl + 4, tr = tl + 1;
      for (int i : {bl, br, tr, bl, tr, tl}) indices[n++] = i;
    }
  device_->DrawTriangles(&texture, v, 16, indices, n);
  ++quads_;
}

}  // namespace engine
