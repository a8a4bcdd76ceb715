/*
 * Builds the quads or the triangle fan that show a sprite in the graphic's rectangle. GetMesh
 * clears the single mesh_ and hands the rectangle to the builder for the current type, which
 * appends positions with matching texture coordinates. Local y grows upwards while v grows
 * downwards, so the builders that cut the sprite vertically flip v.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect WholeTexture() { return {0, 0, 1, 1}; }

/// Shrinks two opposite borders by the same factor when together they exceed `space`.
void FitBorders(float& a, float& b, float space) {
  // Borders of 30 and 10 in a space of 20 are halved to 15 and 5, so the slices meet without
  // overlapping.
  if (a + b > space) {
    float k = space / (a + b);
    a *= k;
    b *= k;
  }
}

}  // namespace

float Image::pixelsPerUnit() const {
  float sprite_ppu = sprite ? sprite->pixelsPerUnit() : kReferencePixelsPerUnit;
  // The lower limit keeps a zero or negative multiplier out of the divisions by this value. A
  // sprite at 200 pixels per unit with multiplier 1 gives 2, so 64 pixels cover 32 units.
  return sprite_ppu / kReferencePixelsPerUnit * std::max(pixelsPerUnitMultiplier, 1e-4f);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  Rect r = sprite->rect();
  float ppu = pixelsPerUnit();
  rectTransform().SetSizeDelta({r.width / ppu, r.height / ppu});
}

const Texture* Image::mainTexture() const { return sprite ? sprite->texture().get() : nullptr; }

const UIMesh& Image::GetMesh() {
  // The mesh is refilled on each call, so a reference from an earlier call shows the new contents.
  // An empty rectangle leaves it empty.
  mesh_.Clear();
  Rect r = rectTransform().rect();
  if (r.width <= 0 || r.height <= 0) return mesh_;
  switch (type) {
    case Type::Simple:
      AddSimple(r);
      break;
    case Type::Sliced:
      // AddSliced dereferences the sprite, so an image without one has to take the simple path.
      if (sprite && !sprite->border().isEmpty())
        AddSliced(r);
      else
        AddSimple(r);
      break;
    case Type::Filled:
      AddFilled(r);
      break;
  }
  return mesh_;
}

void Image::AddSimple(Rect r) {
  Rect uv = sprite ? sprite->uvRect() : WholeTexture();
  if (preserveAspect && sprite && sprite->rect().height > 0 && r.height > 0) {
    float aspect = sprite->rect().width / sprite->rect().height;
    // A 2:1 sprite in a 300 × 100 rectangle is limited by the height: it becomes 200 wide with 50
    // free on each side.
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r = {r.x + (r.width - w) / 2, r.y, w, r.height};
    } else {
      float h = r.width / aspect;
      r = {r.x, r.y + (r.height - h) / 2, r.width, h};
    }
  }
  mesh_.AddQuad(r, uv);
}

void Image::AddSliced(Rect r) {
  SpriteBorder b = sprite->border();
  const Texture& texture = *sprite->texture();
  float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  Rect uv = sprite->uvRect();
  float unitsPerPixel = 1 / pixelsPerUnit();
  float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
  float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
  FitBorders(left, right, r.width);
  FitBorders(bottom, top, r.height);
  const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
  // The texture cuts use the full border even when FitBorders shrank it on screen, so squeezed
  // corners show the whole border art, scaled down.
  const float us[4] = {uv.x, uv.x + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
  // Texture rows run from the top: the bottom of the rectangle samples the largest v.
  const float vs[4] = {uv.yMax(), uv.yMax() - b.bottom / th, uv.y + b.top / th, uv.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect local{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      // A border of zero, or borders that fill the whole space, leave slices without area.
      if (local.width <= 0 || local.height <= 0) continue;
      // The v values fall as the row rises, so the upper edge gives the start and the height stays
      // positive.
      Rect part{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      mesh_.AddQuad(local, part);
    }
}

void Image::AddFilled(Rect r) {
  float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  Rect uv = sprite ? sprite->uvRect() : WholeTexture();
  switch (fillMethod) {
    case FillMethod::Horizontal: {
      // Rectangle and texture are cut by the same fraction, so the sprite is uncovered, not
      // stretched: 0.25 of a 200 wide image draws 50 units with a quarter of the texture.
      float w = r.width * amount, du = uv.width * amount;
      if (fillOrigin == 1)
        mesh_.AddQuad({r.xMax() - w, r.y, w, r.height}, {uv.xMax() - du, uv.y, du, uv.height});
      else
        mesh_.AddQuad({r.x, r.y, w, r.height}, {uv.x, uv.y, du, uv.height});
      break;
    }
    case FillMethod::Vertical: {
      // Filling from the top keeps the first rows of the texture; filling from the bottom takes
      // the last dv of them.
      float h = r.height * amount, dv = uv.height * amount;
      if (fillOrigin == 1)
        mesh_.AddQuad({r.x, r.yMax() - h, r.width, h}, {uv.x, uv.y, uv.width, dv});
      else
        mesh_.AddQuad({r.x, r.y, r.width, h}, {uv.x, uv.yMax() - dv, uv.width, dv});
      break;
    }
    case FillMethod::Radial360:
      if (amount >= 1)
        mesh_.AddQuad(r, uv);
      else
        AddRadial(r, uv);
      break;
  }
}

void Image::AddRadial(Rect r, Rect uv) {
  // A fan from the centre, starting at the origin's edge midpoint and sweeping the amount of a
  // full turn; the rim follows the rectangle's outline.
  static constexpr float kStartAngle[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  float start = kStartAngle[std::clamp(fillOrigin, 0, 3)] * kDeg2Rad;
  // Angles grow anticlockwise, so clockwise is a negative sweep: origin 2 with amount 0.25 runs
  // from 90° at the top to 0° at the right.
  float sweep = Clamp01(fillAmount) * 2 * kPi * (fillClockwise ? -1.0f : 1.0f);
  Vec2 centre = r.center();
  auto vertexAt = [&](Vec2 p) {
    float u = uv.x + (p.x - r.x) / r.width * uv.width;
    float v = uv.yMax() - (p.y - r.y) / r.height * uv.height;
    mesh_.vertices.push_back({p, {u, v}, Color::White()});
  };
  auto rimPoint = [&](float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    float hx = r.width / 2, hy = r.height / 2;
    // The nearer of the two edge crossings lies on the outline. A direction almost parallel to an
    // edge pair gets a huge distance instead of a division by nearly zero, so the other pair
    // decides.
    float t = std::min(std::abs(dx) > 1e-6f ? hx / std::abs(dx) : 1e30f,
                       std::abs(dy) > 1e-6f ? hy / std::abs(dy) : 1e30f);
    return Vec2{centre.x + dx * t, centre.y + dy * t};
  };
  int first = static_cast<int>(mesh_.vertices.size());
  vertexAt(centre);
  constexpr int kSteps = 48;
  // The steps follow the amount: 0.25 gives 12 steps, thus 13 rim points, and with the centre the
  // 14 vertices that steps + 2 passes to the fan.
  int steps = std::max(1, static_cast<int>(std::ceil(kSteps * Clamp01(fillAmount))));
  for (int i = 0; i <= steps; ++i) vertexAt(rimPoint(start + sweep * i / steps));
  mesh_.AddFan(first, steps + 2);
}

}  // namespace engine
