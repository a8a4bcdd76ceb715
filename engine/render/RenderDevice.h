#pragma once
// RenderDevice: the one drawing interface of the engine, over an SDL renderer. The headless
// back end gives it a software renderer that draws into an image in memory; the SDL back end
// gives it the window's renderer. Render modules draw through it; game code never sees it.
//
// Coordinates are target pixels relative to the viewport, origin at the top left, y down.
// The viewport is the part of the output that shows the game (the letterboxed area).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Texture;

/// One corner of a triangle: a position in target pixels, a colour that multiplies the texture,
/// and texture coordinates in [0, 1] with v = 0 at the top row. Laid out like SDL_Vertex.
struct Vertex2D {
  Vec2 position;
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  Vec2 uv;
};

/// An 8-bit RGBA pixel.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Pixel&) const = default;
};

class RenderDevice {
 public:
  /// Draws through `renderer`. With `target` set, the device owns both and draws into that
  /// surface (software rendering); otherwise the caller owns the renderer (a window's).
  RenderDevice(SDL_Renderer* renderer, SDL_Surface* target);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  /// A device that renders in software into a width × height RGBA image. Deterministic: the
  /// same calls give the same bytes. Throws std::runtime_error if SDL cannot create it.
  static std::unique_ptr<RenderDevice> CreateSoftware(int width, int height);

  /// The whole output in pixels (the window's drawable size, or the image's size).
  int outputWidth() const;
  int outputHeight() const;
  /// The area that shows the game, in output pixels. Drawing is relative to it.
  Rect viewport() const { return viewport_; }
  void SetViewport(Rect outputPixels);

  /// For software devices: resizes the image to the screen size when they differ (tests and
  /// display fitting change the screen size). Window devices follow their window instead.
  void MatchScreen(int width, int height);

  /// Starts a frame: fills the letterbox bars (if any) with black.
  void BeginFrame();
  /// Fills a rectangle of the viewport with a colour (blended when alpha < 1).
  void FillRect(Rect pixels, Color color);
  /// Fills the whole viewport with an opaque colour, replacing what was there.
  void Clear(Color color);
  /// Draws the part `uv` of `texture` (null: a solid colour) over a quadrilateral given by the
  /// target positions of the picture's bottom-left, bottom-right, top-right and top-left
  /// corners, tinted by `color`. Rectangles at any angle are copied texel-exact (mirrored when
  /// the corners say so); other shapes are drawn as two triangles.
  void DrawQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color);
  /// Draws indexed triangles; `texture` may be null for solid colours. Blends by alpha.
  void DrawTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                     const int* indices, int indexCount);
  /// Sends queued drawing to the target (SDL batches calls).
  void Flush();

  /// The viewport's pixels, rows from the top. Valid between BeginFrame and the back end's
  /// present (always valid for software devices).
  std::vector<Pixel> ReadPixels();
  /// One pixel of the viewport, (0, 0) at the top left.
  Pixel ReadPixel(int x, int y);
  /// Writes the viewport as a PNG file. Throws std::runtime_error naming the path on failure.
  void SavePng(const std::string& path);

  /// Called by a Texture that dies while uploaded here.
  void Forget(const Texture* texture);

 private:
  SDL_Texture* Upload(const Texture& texture);
  /// Software targets only: `src` of the texture resized to w × h and tinted, kept while used.
  SDL_Texture* Resized(const Texture& texture, Rect src, int w, int h, Pixel tint);
  /// Makes the texture tell this device when it dies.
  void Track(const Texture& texture);
  void ForgetAll();

  struct Uploaded {
    SDL_Texture* handle = nullptr;
    std::uint64_t version = 0;
  };
  SDL_Renderer* renderer_;
  SDL_Surface* target_;
  Rect viewport_;
  std::unordered_set<const Texture*> known_;  // every texture that knows this device
  std::unordered_map<const Texture*, Uploaded> textures_;

  // SDL's software blitter is several times faster for unscaled, untinted copies, so software
  // targets draw resized and tinted pictures from copies prepared once.
  struct ResizedKey {
    const Texture* texture;
    int x, y, sw, sh, w, h;
    std::uint32_t tint;
    bool operator==(const ResizedKey&) const = default;
  };
  struct ResizedKeyHash {
    std::size_t operator()(const ResizedKey& k) const;
  };
  struct ResizedCopy {
    SDL_Texture* handle = nullptr;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };
  std::unordered_map<ResizedKey, ResizedCopy, ResizedKeyHash> resized_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
