/*
 * Maps points in a camera's world or in screen coordinates to viewport pixels with a scale and
 * offset per axis, then hands textured quads to the render device. The two factories choose that
 * mapping, and drawing goes through DrawQuad, which transforms, projects, culls and counts.
 * Sprites reduce to one DrawQuad call, sliced sprites to at most nine.
 */
#include "engine/render/DrawContext.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace engine {
DrawContext DrawContext::ForCamera(RenderDevice& device, const Camera& camera) {
  Rect view = device.viewport();
  // With a 600-pixel viewport and orthographicSize 5 this is 600 / 10 = 60 pixels per unit. The
  // offsets below put the camera's position at the viewport's middle, so a point one unit above it
  // lands at y = 300 - 60 = 240. Only height sets the scale; a wider viewport shows more world.
  float pixelsPerUnit = view.height / (2 * camera.orthographicSize);
  Vec3 center = camera.transform().position();
  return DrawContext(device, &camera, pixelsPerUnit, -pixelsPerUnit,
                     view.width / 2 - center.x * pixelsPerUnit,
                     view.height / 2 + center.y * pixelsPerUnit);
}

DrawContext DrawContext::ForScreen(RenderDevice& device) {
  Rect view = device.viewport();
  // A screen without a size falls back to scale 1 instead of dividing by zero.
  float sx = Screen::width() > 0 ? view.width / Screen::width() : 1;
  float sy = Screen::height() > 0 ? view.height / Screen::height() : 1;
  return DrawContext(device, nullptr, sx, -sy, 0, view.height);
}

// Tests the points' bounding box, so a rotated quad just outside a corner may still pass. Needs at
// least one point; a box that merely touches the viewport's edge counts as outside.
bool DrawContext::Visible(const Vec2* points, int count) const {
  float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
  for (int i = 1; i < count; ++i) {
    minX = std::min(minX, points[i].x);
    maxX = std::max(maxX, points[i].x);
    minY = std::min(minY, points[i].y);
    maxY = std::max(maxY, points[i].y);
  }
  Rect view = device_->viewport();
  return maxX > 0 && maxY > 0 && minX < view.width && minY < view.height;
}

void DrawContext::DrawQuad(const Texture* texture, const Mat4& model, Rect local, Rect uv,
                           Color color) {
  if (color.a <= 0 || local.width == 0 || local.height == 0) return;
  Vec2 corners[4] = {Project(model.MultiplyPoint({local.x, local.y, 0})),
                     Project(model.MultiplyPoint({local.xMax(), local.y, 0})),
                     Project(model.MultiplyPoint({local.xMax(), local.yMax(), 0})),
                     Project(model.MultiplyPoint({local.x, local.yMax(), 0}))};
  if (!Visible(corners, 4)) return;
  device_->DrawQuad(texture, corners, uv, color);
  ++quads_;
}

void DrawContext::DrawSprite(const Sprite& sprite, const Mat4& model, Rect local, Color color,
                             bool flipX, bool flipY) {
  Rect uv = sprite.uvRect();
  // Mirroring starts at the far edge and walks back: x 0.25 with width 0.5 becomes x 0.75 with
  // width -0.5.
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
  // Scaling both borders by one factor keeps their ratio and makes them meet exactly: 30 and 10 in
  // a width of 20 become 15 and 5, leaving no middle column.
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
  // Runs from the largest v to the smallest, because ys climbs from the bottom while v grows
  // downwards. The texture coordinates use the unshrunk borders, so a shrunk corner still shows
  // its whole picture.
  const float vs[4] = {uv.yMax(), uv.yMax() - b.bottom / th, uv.y + b.top / th, uv.y};

  // Cells of zero width or height, from a missing border or a squeezed-out middle, are dropped by
  // DrawQuad.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      DrawQuad(&texture, model, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
               {us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]}, color);
}

}  // namespace engine
