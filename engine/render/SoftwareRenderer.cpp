/*
 * Turns rectangles, quads and triangles given in viewport coordinates into pixels of one SDL
 * surface that the renderer owns. DrawQuad picks the path: a skewed quad is split by
 * DrawTriangles, an upright one is block-copied by DrawUpright, and the rest reach FillPolygon
 * through DrawPolygon. These paths share the canvas with its clip, and the texture cache, whose
 * references last only until the next cache call. The canvas is built on the surface's memory, so
 * the two have to be replaced together.
 */
#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/FillPolygon.h"
#include "engine/render/PixelMath.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// A 32-bit word with red in the lowest byte and alpha in the highest, on any byte order.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ABGR8888;
// Larger upright pictures are sampled in place instead of from a prepared copy.
constexpr std::int64_t kMaxCopyPixels = 2048 * 2048;

// Rounding here is done by hand: the library's rounding functions are calls (a few per quad).

std::uint8_t ToByte(float channel) {
  float c = channel >= 0 ? std::min(channel, 1.0f) : 0.0f;  // NaN too
  // Adding 0.5 before the cast rounds to the nearest byte: 0.5 becomes 127.5, then 128.
  return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
}

std::uint32_t Premultiplied(Color c) {
  return pixel::Premultiply(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

Pixel ToPixel(std::uint32_t p) {
  return {static_cast<std::uint8_t>(pixel::Red(p)), static_cast<std::uint8_t>(pixel::Green(p)),
          static_cast<std::uint8_t>(pixel::Blue(p)), static_cast<std::uint8_t>(pixel::Alpha(p))};
}

// floor(x + 0.5): the pixel edge nearest to x. Far-off values stop at ±2³⁰ pixels.
int RoundEdge(float x) {
  constexpr float kFar = 1 << 30;
  float v = x + 0.5f;
  v = v > -kFar ? std::min(v, kFar) : -kFar;  // NaN too
  // The cast cuts towards zero, so a negative fraction lands one too high and is corrected below:
  // x = -0.7 gives v = -0.2 and i = 0, and the result is -1.
  int i = static_cast<int>(v);
  return i - (static_cast<float>(i) > v);
}

// Owns the surface from the call on. The old one is freed even if the conversion fails, because a
// throw here stops the constructor and the destructor then never runs.
SDL_Surface* Adopt(SDL_Surface* target) {
  if (!target) throw std::invalid_argument("SoftwareRenderer needs a surface to draw into.");
  if (target->format->format == kPixelFormat) return target;
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(target, kPixelFormat, 0);
  SDL_FreeSurface(target);
  if (!converted)
    throw std::runtime_error(std::string("Couldn't convert the image to render into: ") +
                             SDL_GetError());
  return converted;
}

// SDL's pitch counts bytes and may include padding after a row, so the row step is pitch / 4
// pixels rather than the width.
SoftwareCanvas CanvasOf(SDL_Surface* surface) {
  return SoftwareCanvas(static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                        surface->pitch / 4);
}

}  // namespace

// Members are initialised in declaration order, and the canvas and viewport both read surface_, so
// it has to stay declared before them.
SoftwareRenderer::SoftwareRenderer(SDL_Surface* target)
    : surface_(Adopt(target)),
      canvas_(CanvasOf(surface_)),
      viewport_{0, 0, surface_->w, surface_->h} {}

SoftwareRenderer::~SoftwareRenderer() { SDL_FreeSurface(surface_); }

// The caller has to free the result or hand it to a renderer. A zero or negative side becomes 1.
SDL_Surface* SoftwareRenderer::CreateImage(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, kPixelFormat);
  if (!surface)
    throw std::runtime_error("Couldn't create a " + std::to_string(width) + "×" +
                             std::to_string(height) + " image to render into: " + SDL_GetError());
  return surface;
}

void SoftwareRenderer::Resize(int width, int height) {
  // The new image is made before the old one is freed: if this throws, the renderer still has its
  // surface and canvas.
  SDL_Surface* surface = CreateImage(width, height);
  SDL_FreeSurface(surface_);
  surface_ = surface;
  canvas_ = CanvasOf(surface_);
  SetViewport({0, 0, surface_->w, surface_->h});
}

void SoftwareRenderer::SetViewport(PixelRect area) {
  viewport_ = area.Intersect({0, 0, width(), height()});
  canvas_.SetClip(viewport_);
}

// The area is cut to the viewport, not to the previous clip, so calls replace each other instead
// of nesting.
void SoftwareRenderer::ClipTo(PixelRect area) {
  PixelRect shifted{area.x0 + viewport_.x0, area.y0 + viewport_.y0, area.x1 + viewport_.x0,
                    area.y1 + viewport_.y0};
  canvas_.SetClip(shifted.Intersect(viewport_));
}

void SoftwareRenderer::BeginFrame() {
  cache_.NextFrame();
  PixelRect all{0, 0, width(), height()};
  if (viewport_ == all) return;  // no bars; the cameras clear what they show
  // Only the bars: a frame redrawn in part keeps the viewport's pixels.
  const PixelRect v = viewport_;
  // Top and bottom bars span the full width, the side bars only the viewport's rows, so none
  // overlap. With a 100×100 image and a viewport of rows 10 to 90, the first two cover rows 0–10
  // and 90–100 and the side bars are empty.
  const PixelRect bars[4] = {{0, 0, all.x1, v.y0},
                             {0, v.y1, all.x1, all.y1},
                             {0, v.y0, v.x0, v.y1},
                             {v.x1, v.y0, all.x1, v.y1}};
  // The bars lie outside the viewport, so the clip is widened for them and then set back.
  canvas_.SetClip(all);
  for (const PixelRect& bar : bars) canvas_.Fill(bar, pixel::Pack(0, 0, 0, 255));
  canvas_.SetClip(viewport_);
}

// Each edge is rounded by itself, not the size, so rectangles that share an edge neither overlap
// nor leave a gap: one from 0.4 to 1.6 fills pixels 0 and 1, and its neighbour from 1.6 starts at
// pixel 2.
void SoftwareRenderer::FillRect(Rect pixels, Color color) {
  canvas_.Fill({viewport_.x0 + RoundEdge(pixels.x), viewport_.y0 + RoundEdge(pixels.y),
                viewport_.x0 + RoundEdge(pixels.xMax()), viewport_.y0 + RoundEdge(pixels.yMax())},
               Premultiplied(color));
}

void SoftwareRenderer::DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv,
                                Color color) {
  Vec2 e1 = corners[1] - corners[0], e2 = corners[3] - corners[0];
  float width = e1.Length(), height = e2.Length();
  if (width < 1e-6f || height < 1e-6f || ToByte(color.a) == 0) return;
  std::uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
  Vertex2D v[4] = {{corners[0], r, g, b, a, {uv.x, uv.yMax()}},
                   {corners[1], r, g, b, a, {uv.xMax(), uv.yMax()}},
                   {corners[2], r, g, b, a, {uv.xMax(), uv.y}},
                   {corners[3], r, g, b, a, {uv.x, uv.y}}};
  // Zero for a parallelogram, where both diagonals have the same midpoint. Beyond a small
  // tolerance (0.15 pixels for a 100×50 quad) one linear texture mapping no longer fits all four
  // corners, so the quad is drawn as two triangles sharing the diagonal 0–2.
  Vec2 skew = corners[0] + corners[2] - corners[1] - corners[3];
  if (skew.Length() > 1e-3f * (width + height)) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    return DrawTriangles(texture, v, 4, kIndices, 6);
  }
  // Mirrored and half-turned quads pass this test; a quarter turn does not, since its first edge
  // runs along y.
  bool upright = std::abs(e1.y) <= 1e-4f * width && std::abs(e2.x) <= 1e-4f * height;
  if (upright && DrawUpright(texture, corners, uv, color)) return;
  DrawPolygon(texture, v, 4);
}

// True means nothing is left to do, also when the quad is off the clip or rounds to nothing. On
// false nothing has been drawn yet, and DrawQuad falls back to DrawPolygon.
bool SoftwareRenderer::DrawUpright(const Texture* texture, const Vec2 corners[4], Rect uv,
                                   Color color) {
  // corners[0] → corners[1] runs along the picture's bottom, corners[0] → corners[3] up its
  // left side; either may point the other way on screen (a mirror or a half turn).
  bool rightward = corners[1].x > corners[0].x, upward = corners[3].y < corners[0].y;
  PixelRect dst{RoundEdge(std::min(corners[0].x, corners[1].x)) + viewport_.x0,
                RoundEdge(std::min(corners[0].y, corners[3].y)) + viewport_.y0,
                RoundEdge(std::max(corners[0].x, corners[1].x)) + viewport_.x0,
                RoundEdge(std::max(corners[0].y, corners[3].y)) + viewport_.y0};
  // Tested before the cache is touched, so a quad outside the clip builds no copy.
  if (dst.empty() || dst.Intersect(canvas_.clip()).empty()) return true;
  if (!texture) {
    canvas_.Fill(dst, Premultiplied(color));
    return true;
  }
  float left = rightward ? uv.x : uv.xMax(), right = rightward ? uv.xMax() : uv.x;
  float top = upward ? uv.y : uv.yMax(), bottom = upward ? uv.yMax() : uv.y;
  int tw = texture->width(), th = texture->height();
  // Texture coordinate to nearest texel edge, held to 0..size so that the source stays inside the
  // texture: 0.25 of 64 gives 16, 1.2 gives 64.
  auto texel = [](float at, int size) {
    float texels = at * static_cast<float>(size);
    return static_cast<int>((texels > 0 ? std::min(texels, static_cast<float>(size)) : 0) + 0.5f);
  };
  PixelRect src{texel(std::min(left, right), tw), texel(std::min(top, bottom), th),
                texel(std::max(left, right), tw), texel(std::max(top, bottom), th)};
  if (src.empty()) return true;
  // The tint is packed with alpha 255 and the real alpha goes to Blit. A sprite that fades
  // therefore keeps using one cached copy instead of needing a new one for each alpha.
  ScaleOptions options{texture->filterMode(), left > right, top > bottom,
                       pixel::Pack(ToByte(color.r), ToByte(color.g), ToByte(color.b), 255)};
  std::uint8_t alpha = ToByte(color.a);
  // At equal size, unmirrored and untinted, a scaled copy would add nothing, so the premultiplied
  // source is blitted directly.
  bool same = src.width() == dst.width() && src.height() == dst.height() && !options.mirrorX &&
              !options.mirrorY && options.tint == pixel::kOpaqueWhite;
  if (same) {
    canvas_.Blit(cache_.Source(*texture), src, dst.x0, dst.y0, alpha);
    return true;
  }
  // Multiplied in 64 bits, as two int sides such as 65536 × 65536 would overflow 32.
  if (static_cast<std::int64_t>(dst.width()) * dst.height() > kMaxCopyPixels) return false;
  const PremultipliedImage& copy = cache_.Scaled(*texture, src, dst.width(), dst.height(), options);
  canvas_.Blit(copy, {0, 0, dst.width(), dst.height()}, dst.x0, dst.y0, alpha);
  return true;
}

void SoftwareRenderer::DrawTriangles(const Texture* texture, const Vertex2D* vertices,
                                     int vertexCount, const int* indices, int indexCount) {
  int count = indices ? indexCount : vertexCount;
  // An incomplete triangle at the end of the list is ignored.
  for (int i = 0; i + 2 < count; i += 3) {
    Vertex2D corners[3];
    bool valid = true;
    for (int k = 0; k < 3; ++k) {
      int index = indices ? indices[i + k] : i + k;
      // One index out of range drops the whole triangle; after it no further vertex is read.
      valid &= index >= 0 && index < vertexCount;
      if (valid) corners[k] = vertices[index];
    }
    if (valid) DrawPolygon(texture, corners, 3);
  }
}

// Takes at most four corners, the size of `raster`. The image reference has to survive until
// FillPolygon, so no other cache call may come in between.
void SoftwareRenderer::DrawPolygon(const Texture* texture, const Vertex2D* corners, int count) {
  const PremultipliedImage* image = texture ? &cache_.Source(*texture) : nullptr;
  float tw = image ? static_cast<float>(image->width()) : 0;
  float th = image ? static_cast<float>(image->height()) : 0;
  RasterVertex raster[4];
  for (int i = 0; i < count; ++i) {
    const Vertex2D& c = corners[i];
    raster[i] = {c.position.x + static_cast<float>(viewport_.x0),
                 c.position.y + static_cast<float>(viewport_.y0), c.uv.x * tw, c.uv.y * th,
                 pixel::Premultiply(c.r, c.g, c.b, c.a)};
  }
  FillPolygon(canvas_, raster, count, image, texture ? texture->filterMode() : FilterMode::Point);
}

// Reads the whole viewport, whatever ClipTo has set.
std::vector<Pixel> SoftwareRenderer::ReadPixels() const {
  std::vector<Pixel> pixels;
  pixels.reserve(static_cast<std::size_t>(viewport_.width()) * viewport_.height());
  for (int y = viewport_.y0; y < viewport_.y1; ++y) {
    const std::uint32_t* row = canvas_.row(y);
    for (int x = viewport_.x0; x < viewport_.x1; ++x) pixels.push_back(ToPixel(row[x]));
  }
  return pixels;
}

Pixel SoftwareRenderer::ReadPixel(int x, int y) const {
  x += viewport_.x0;
  y += viewport_.y0;
  // Checked after the shift, so a negative x cannot reach into the bar left of the viewport.
  if (x < viewport_.x0 || y < viewport_.y0 || x >= viewport_.x1 || y >= viewport_.y1) return {};
  return ToPixel(canvas_.row(y)[x]);
}

}  // namespace engine
