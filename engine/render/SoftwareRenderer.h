#pragma once
// SoftwareRenderer: what a software RenderDevice draws with — an RGBA image in memory and the
// engine's own rasteriser. Upright rectangles are copied row by row from prepared pictures
// (resized and tinted once, then reused), everything else goes through FillPolygon. All maths on
// pixels is integer, so the same calls give the same bytes.
//
// Coordinates are relative to the viewport (origin top left, y down); drawing is clipped to it.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/SoftwareTextureCache.h"

struct SDL_Surface;

namespace engine {

class Texture;

class SoftwareRenderer {
 public:
  /// Draws into `target`, which it takes over (converted to its pixel format if needed).
  /// Throws std::runtime_error if SDL cannot convert it.
  explicit SoftwareRenderer(SDL_Surface* target);
  ~SoftwareRenderer();
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  /// A width × height transparent image. Throws std::runtime_error if SDL cannot make it.
  static SDL_Surface* CreateImage(int width, int height);

  int width() const { return canvas_.width(); }
  int height() const { return canvas_.height(); }
  /// Replaces the image by a transparent one of another size; the viewport becomes all of it.
  void Resize(int width, int height);
  /// Where the game is shown, in image pixels (rounded; clipped to the image).
  void SetViewport(PixelRect area);
  PixelRect viewport() const { return viewport_; }
  /// Limits drawing to `area` (viewport pixels) until the next SetViewport or ClipTo.
  void ClipTo(PixelRect area);

  /// Starts a frame: ages the picture cache and blacks out the image outside the viewport.
  void BeginFrame();
  /// See RenderDevice for these.
  void FillRect(Rect pixels, Color color);
  void DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);
  void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                     const int* indices, int indexCount);
  /// The viewport's pixels, rows from the top. Where the image is not opaque its colours are
  /// premultiplied by alpha, as blending leaves them.
  std::vector<Pixel> ReadPixels() const;
  /// One pixel of the viewport; outside it, transparent black.
  Pixel ReadPixel(int x, int y) const;

  /// Drops the prepared pictures of a texture that dies.
  void Forget(const Texture* texture) { cache_.Forget(texture); }

 private:
  // False when the rectangle is too large for a prepared copy.
  bool DrawUpright(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);
  void DrawPolygon(const Texture* texture, const Vertex2D* corners, int count);

  SDL_Surface* surface_ = nullptr;
  SoftwareCanvas canvas_;
  PixelRect viewport_;
  SoftwareTextureCache cache_;
};

}  // namespace engine
